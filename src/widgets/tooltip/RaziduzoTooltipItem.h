#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <optional>

class QFont;
class QFontMetricsF;
class QPainter;
class QTimer;
class RaziduzoTooltip;
class RaziduzoTooltipWindow;

// One tooltip of one control, shown beside the pointer in a tool window of its own: either
// a text, wrapped to a maximum width and painted by the item, or a content container that
// draws itself. Items are shared between the window that creates them and the controller
// that lists them; create them with std::make_shared.
class RaziduzoTooltipItem : public QObject
{
    Q_OBJECT

public:
    // A container tooltip: the window is exactly the container's size.
    RaziduzoTooltipItem(QWidget* control, QWidget* container);
    // A text tooltip, wrapped so that its window is at most maximumWidth wide.
    RaziduzoTooltipItem(QWidget* control, const QString& text, int maximumWidth);
    ~RaziduzoTooltipItem() override;

    // After measuring, the wrapped text, its lines joined with CR LF.
    QString Text() const { return mContent; }
    void setText(const QString& text);
    QString FontName() const { return mFontName; }
    void setFontName(const QString& name);
    // In the unit of the coordinates; 0 reads as 10 once the text has been measured.
    int FontSize() const { return mFontSize; }
    void setFontSize(int size);
    bool Bold() const { return mBold; }
    void setBold(bool on);
    bool Italic() const { return mItalic; }
    void setItalic(bool on);
    bool Underline() const { return mUnderline; }
    void setUnderline(bool on);
    QColor TextColor() const { return mTextColor; }
    void setTextColor(const QColor& color);
    bool HasTextColor() const { return mHasTextColor; }
    void setHasTextColor(bool on);
    QColor BackgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QColor& color);
    bool HasBackgroundColor() const { return mHasBackgroundColor; }
    void setHasBackgroundColor(bool on);
    // 0 and 1: lines start at padding; 2: centred; 3: lines end padding before the edge.
    int TextAlignment() const { return mTextAlignment; }
    void setTextAlignment(int alignment);
    // The content of a container tooltip; fixed by the constructor.
    QWidget* Container() const { return mContainer; }
    void setContainer(QWidget*) {}

    bool IsShown = false;
    // When true, the window hides the item when it stops being the active window.
    bool IsStatic = false;
    // Inner margin on all four sides of a text tooltip.
    int padding = 5;
    QVariant Tag;

    // Places the window at the pointer, shows it and reports "show" to the controller.
    // A menu or list that pops up while the tooltip is on show hides it: the pointer has
    // gone to the popup, and the control below never hears that it left.
    void Show();
    // Hides the window and reports "hide" to the controller.
    void Hide();
    // Hides the item, closes its content and window and detaches it from its control and
    // controller.
    void Close();

    // The control the tooltip belongs to; none after Close.
    QWidget* ParentControl() const { return parentControl; }
    RaziduzoTooltipWindow* Window() const;
    // The measured size of the text, whole numbers; none for a container tooltip.
    std::optional<QSizeF> TextDimensions() const { return textDimensions; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class RaziduzoTooltip;

    void buildWindow();
    QSizeF getTextDimensions(double maxWidth);
    void onWindowPaint(QPainter& g);
    void updateContent();
    void updateDimensions(QSizeF size);

    QFont font() const;
    // Breaks the text into lines: paragraphs wider than paragraphLimit are wrapped at
    // lineLimit; widest is capped at widthCap.
    struct Layout
    {
        QStringList lines;
        double widest = -1;
        double height = 0;
    };
    Layout wrap(const QFontMetricsF& metrics, double paragraphLimit, double lineLimit, double widthCap) const;
    // Forgets the sizes asked for since the last change of text or font.
    void contentChanged();

    QString mContent;
    QString mFontName = QStringLiteral("System");
    int mFontSize = 0;
    bool mBold = false;
    bool mItalic = false;
    bool mUnderline = false;
    QColor mTextColor;
    bool mHasTextColor = false;
    QColor mBackgroundColor;
    bool mHasBackgroundColor = false;
    int mTextAlignment = 0;
    QPointer<QWidget> mContainer;

    int maximumWidth = 200;
    QPointer<RaziduzoTooltipWindow> menuWindow;
    RaziduzoTooltip* mParent = nullptr;
    QPointer<QWidget> parentControl;
    std::optional<QSizeF> textDimensions;

    // The deferred size correction after a paint, and the sizes it has asked for since the
    // text or font last changed: a size is never asked for twice, so painting and
    // correcting cannot alternate.
    QTimer* sizeCorrection = nullptr;
    QSizeF pendingSize;
    QSet<QPair<int, int>> requestedSizes;
    bool watchingPopups = false;
};
