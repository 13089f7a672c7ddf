#pragma once

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class RaziduzoUpdateInterface;

// One section of a RaziduzoAccordion: a header (caption, optional icon, colours) and the
// container shown below it while the section is open. Every change of a visible property
// is reported to the accordion the section belongs to.
class RaziduzoAccordionItem
{
public:
    // The container is required (std::invalid_argument otherwise). Its current height
    // becomes ExpandedHeight, and as a new section is closed, its height becomes 0.
    RaziduzoAccordionItem(const QIcon& icon, const QString& caption, QWidget* container);
    RaziduzoAccordionItem(const QString& caption, QWidget* container);

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    QIcon Icon() const { return mIcon; }
    void setIcon(const QIcon& icon);
    // Replacing the container changes neither ExpandedHeight nor the new container.
    QWidget* ChildContainer() const { return mChildContainer; }
    void setChildContainer(QWidget* container) { mChildContainer = container; }
    bool Expanded() const { return mExpanded; }
    // Reported also when the value does not change: the accordion animates towards it.
    void setExpanded(bool expanded);

    // Use the six colours below for this header instead of the accordion's.
    bool CustomColors() const { return mCustomColors; }
    void setCustomColors(bool custom);
    QColor BackgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QColor& color);
    QColor BackgroundColorOver() const { return mBackgroundColorOver; }
    void setBackgroundColorOver(const QColor& color);
    QColor BackgroundColorExpanded() const { return mBackgroundColorExpanded; }
    void setBackgroundColorExpanded(const QColor& color);
    QColor TextColor() const { return mTextColor; }
    void setTextColor(const QColor& color);
    QColor TextColorOver() const { return mTextColorOver; }
    void setTextColorOver(const QColor& color);
    QColor TextColorExpanded() const { return mTextColorExpanded; }
    void setTextColorExpanded(const QColor& color);

    // The container's full height in points while the section is open.
    int ExpandedHeight = 0;
    // Free for the window code.
    QVariant Tag;
    // Where the accordion last drew the section (header plus open content), in device
    // pixels of its off-screen picture; written by every paint, read for hit-testing.
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    // The accordion the section belongs to; set and cleared by the accordion.
    RaziduzoUpdateInterface* mObserver = nullptr;

private:
    void setupContainer();
    void notify(const QString& name);

    QString mCaption;
    QIcon mIcon;
    QPointer<QWidget> mChildContainer;
    bool mExpanded = false;
    bool mCustomColors = false;
    QColor mBackgroundColor{0, 0, 0};
    QColor mBackgroundColorOver{0, 0, 0};
    QColor mBackgroundColorExpanded{0, 0, 0};
    QColor mTextColor{0, 0, 0};
    QColor mTextColorOver{0, 0, 0};
    QColor mTextColorExpanded{0, 0, 0};
};

using RaziduzoAccordionItemPtr = std::shared_ptr<RaziduzoAccordionItem>;
