#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <memory>

#include "widgets/RaziduzoAccordionItem.h"
#include "widgets/RaziduzoUpdateInterface.h"

class QPainter;
class QTimer;
class RaziduzoAccordionHeader;

// A column of collapsible sections. The accordion paints the headers itself (in an
// off-screen picture at device resolution) and places each open section's container,
// which becomes its child, right under the header. A click on a header opens or closes the
// section, gradually (20 ms timer, AnimationTime ms, linear) or at the next paint.
//
// ScrollPosition and ScrollMax are in device pixels of the off-screen picture (points x
// scale factor); an outside scroll bar copies both on ScrollUpdate.
//
// Each header is a Tab stop as well (RaziduzoAccordionHeader), in the Tab order before its
// section's controls, and the accordion scrolls a focused control of its sections into view.
class RaziduzoAccordion : public QWidget, public RaziduzoUpdateInterface
{
    Q_OBJECT

public:
    explicit RaziduzoAccordion(QWidget* parent = nullptr);
    ~RaziduzoAccordion() override;

    bool Animated() const { return mAnimated; }
    void setAnimated(bool animated) { mAnimated = animated; }
    int AnimationTime() const { return mAnimationTime; }
    void setAnimationTime(int milliseconds) { mAnimationTime = milliseconds; }
    QColor BackColor() const { return mBackColor; }
    void setBackColor(const QColor& color);
    QColor BorderColor() const { return mBorderColor; }
    void setBorderColor(const QColor& color);
    bool Bold() const { return mBold; }
    void setBold(bool bold);
    bool Italic() const { return mItalic; }
    void setItalic(bool italic);
    bool Underline() const { return mUnderline; }
    void setUnderline(bool underline);
    QString TextFont() const { return mFontName; }
    void setTextFont(const QString& name);
    // 0 draws the captions at 14.
    int TextSize() const { return mFontSize; }
    void setTextSize(int size);
    int HeaderHeight() const { return mHeaderHeight; }
    void setHeaderHeight(int points) { mHeaderHeight = points; }
    bool UseCustomColors() const { return mUseCustomColors; }
    void setUseCustomColors(bool custom);
    QColor ItemBackColor() const { return mItemBackColor; }
    void setItemBackColor(const QColor& color);
    QColor ItemBackColorOver() const { return mItemBackColorOver; }
    void setItemBackColorOver(const QColor& color);
    QColor ItemBackColorExpanded() const { return mItemBackColorExpanded; }
    void setItemBackColorExpanded(const QColor& color);
    QColor TextColor() const { return mTextColor; }
    void setTextColor(const QColor& color);
    QColor TextColorOver() const { return mTextColorOver; }
    void setTextColorOver(const QColor& color);
    QColor TextColorExpanded() const { return mTextColorExpanded; }
    void setTextColorExpanded(const QColor& color);
    int ScrollPosition() const { return mScrollPosition; }
    // Clamped to 0 .. ScrollMax; places the containers at once.
    void setScrollPosition(int position);
    // Written by the placement only; negative while everything fits.
    int ScrollMax() const { return mScrollMax; }

    // The sections, top to bottom.
    QVector<RaziduzoAccordionItemPtr> Items;

    // Appends a section and takes its container in; a section without one is ignored.
    void AddItem(const RaziduzoAccordionItemPtr& item);
    // The same at a position; an index past the end appends, a negative one inserts first.
    void InsertItem(int index, const RaziduzoAccordionItemPtr& item);
    void CollapseAll();
    void ExpandAll();
    // nullptr outside 0 .. ItemCount() - 1.
    RaziduzoAccordionItem* Item(int index) const;
    int ItemCount() const { return int(Items.size()); }
    // The removed sections' containers are hidden; they stay children of the accordion.
    void RemoveAll();
    void RemoveItem(int index);
    // Repaint at once or at the next paint cycle; ignored while an animation runs.
    void Refresh(bool immediately);

    void UpdateProperty(RaziduzoAccordionItem* item, const QString& name) override;
    void UpdatePropertyMultiple(const QString& name, const QVariant& value1, const QVariant& value2) override;

    // Opens or closes the section as a click on its header does (the keyboard, a screen
    // reader); x, y as ItemClick gives them.
    void pressHeader(RaziduzoAccordionItem* item);
    void pressHeader(RaziduzoAccordionItem* item, int x, int y);
    // The Tab stop of the section's header; nullptr for a section that is not listed.
    RaziduzoAccordionHeader* Header(const RaziduzoAccordionItem* item) const;
    // Scrolls until the control, which lies in a section or is a header, shows whole (as far
    // as it fits), and tells the scroll bar.
    void ensureVisible(QWidget* control);

    // The animation timer's tick. Public so that tests can step the animation by hand.
    void animAction();
    bool isAnimating() const;

signals:
    // Return true when the handler drew the element itself; r may be changed in place to
    // move the default drawing.
    bool DrawItemBackground(QPainter* g, RaziduzoAccordionItem* item, QRect* r);
    bool DrawItemExpander(QPainter* g, RaziduzoAccordionItem* item, QRect* r);
    bool DrawItemText(QPainter* g, RaziduzoAccordionItem* item, QRect* r);
    // x, y in points, y from the top of the section's header; true leaves it unchanged.
    bool ItemClick(RaziduzoAccordionItem* item, int x, int y);
    void ItemCollapsed(RaziduzoAccordionItem* item);
    void ItemExpanded(RaziduzoAccordionItem* item);
    void ItemMouseEnter(RaziduzoAccordionItem* item);
    void ItemMouseExit(RaziduzoAccordionItem* item);
    // Once, when the accordion is first shown, before the first placement.
    void Opening();
    void ScrollUpdate();

protected:
    // Device pixels per point; tests override it to draw at other densities.
    virtual double ScaleFactor() const;

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct AnimEntry
    {
        RaziduzoAccordionItemPtr item; // "i"
        double start = 0;              // "t": clock when made, microseconds
        int length = 0;                // "l": milliseconds
        int from = 0;                  // "s": container height when made
        int to = 0;                    // "e": ExpandedHeight when opening, else 0
    };

    void HostItem(const RaziduzoAccordionItemPtr& item);
    void Forget(RaziduzoAccordionItem* item);
    void Repaint();
    QImage DrawItem(RaziduzoAccordionItem* item);
    static QImage Icon_Draw(const QImage& glyph, const QColor& color);
    RaziduzoAccordionItem* GetItemFromY(int y) const;
    void PositionPanels();
    void placeHeaders();
    void orderHeaders();
    QColor captionColor(const RaziduzoAccordionItem* item) const;
    void animQueue_Add(RaziduzoAccordionItem* item);
    static double lerp(double a, double b, double t);

    bool mAnimated = true;
    int mAnimationTime = 250;
    QColor mBackColor{0, 0, 0};
    QColor mBorderColor{0, 0, 0};
    bool mBold = false;
    bool mItalic = false;
    bool mUnderline = false;
    QString mFontName;
    int mFontSize = 0;
    int mHeaderHeight = 20;
    bool mUseCustomColors = false;
    QColor mItemBackColor{0, 0, 0};
    QColor mItemBackColorOver{0, 0, 0};
    QColor mItemBackColorExpanded{0, 0, 0};
    QColor mTextColor{0, 0, 0};
    QColor mTextColorOver{0, 0, 0};
    QColor mTextColorExpanded{0, 0, 0};
    int mScrollPosition = 0;
    int mScrollMax = 0;

    RaziduzoAccordionItem* hoverItem = nullptr;
    bool isDirty = false;
    bool opened = false;
    QTimer* animTimer = nullptr;
    QVector<std::shared_ptr<AnimEntry>> animQueue;
    QImage picBuffer;
    QMap<const RaziduzoAccordionItem*, QPointer<RaziduzoAccordionHeader>> headers;
};
