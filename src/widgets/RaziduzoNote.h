#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>

class QPainter;
class QTimer;

// A self-drawn notification card: a coloured bar, a title, a content text, an optional
// button and an optional close box, in one of five colour sets and five layouts. It can
// roll itself shut (Rollup) and open again (Rolldown).
class RaziduzoNote : public QWidget
{
    Q_OBJECT

public:
    enum NoteTypes { Blue = 0, Green = 1, Yellow = 2, Red = 3, Custom = 4 };
    enum NoteStyles { BarLeft = 0, BarRight = 1, BarTop = 2, BarBottom = 3, NoBar = 4 };

    explicit RaziduzoNote(QWidget* parent = nullptr);

    // Length of one roll in ms; never negative.
    int AnimationTime() const { return manimTime; }
    void setAnimationTime(int ms);
    // When true, the card gives itself the height its texts need.
    bool AutoHeight() const { return mAutoHeight; }
    void setAutoHeight(bool on);
    // The four colours of a Custom card (an unset one draws in the Blue card's colour).
    QColor BackgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QColor& color);
    QColor BarColor() const { return mBarColor; }
    void setBarColor(const QColor& color);
    QColor ContentColor() const { return mContentColor; }
    void setContentColor(const QColor& color);
    QColor TitleColor() const { return mTitleColor; }
    void setTitleColor(const QColor& color);
    int BarSize() const { return mBarSize; }
    void setBarSize(int size);
    // Width of the border line; 0 or less draws none.
    int BorderSize() const { return mBorderSize; }
    void setBorderSize(int size);
    bool ButtonFontBold() const { return mButtonFontBold; }
    void setButtonFontBold(bool on);
    bool ButtonFontItalic() const { return mButtonFontItalic; }
    void setButtonFontItalic(bool on);
    QString ButtonFontName() const { return mButtonFont; }
    void setButtonFontName(const QString& name);
    int ButtonFontSize() const { return mButtonFontSize; }
    void setButtonFontSize(int size);
    bool ButtonFontUnderline() const { return mButtonFontUnderline; }
    void setButtonFontUnderline(bool on);
    // The button's caption; empty means no button.
    QString ButtonText() const { return mButtonText; }
    void setButtonText(const QString& text);
    bool CloseButton() const { return mCloseButton; }
    void setCloseButton(bool on);
    // True: title and content side by side; false: content below the title.
    bool Compact() const { return mCompact; }
    void setCompact(bool on);
    QString Content() const { return mContent; }
    void setContent(const QString& text);
    bool ContentBold() const { return mContentBold; }
    void setContentBold(bool on);
    QString ContentFont() const { return mContentFont; }
    void setContentFont(const QString& name);
    bool ContentItalic() const { return mContentItalic; }
    void setContentItalic(bool on);
    // In the unit of the coordinates; 0 or less is stored as 12.
    int ContentSize() const { return mContentSize; }
    void setContentSize(int size);
    bool ContentUnderline() const { return mContentUnderline; }
    void setContentUnderline(bool on);
    int Margin() const { return mMargin; }
    void setMargin(int margin);
    // Upper bound of the height the card works out for itself: 10 to 10000.
    int MaxHeight() const { return mMaxHeight; }
    void setMaxHeight(int height);
    int Style() const { return mStyle; }
    void setStyle(int style);
    QString Title() const { return mTitle; }
    void setTitle(const QString& text);
    bool TitleBold() const { return mTitleBold; }
    void setTitleBold(bool on);
    QString TitleFont() const { return mTitleFont; }
    void setTitleFont(const QString& name);
    bool TitleItalic() const { return mTitleItalic; }
    void setTitleItalic(bool on);
    // In the unit of the coordinates; 0 or less is stored as 12.
    int TitleSize() const { return mTitleSize; }
    void setTitleSize(int size);
    bool TitleUnderline() const { return mTitleUnderline; }
    void setTitleUnderline(bool on);
    int Type() const { return mType; }
    void setType(int type);

    QVariant Tag;

    // Rolls the card open to its full height, or shut to height 0.
    void Rolldown();
    void Rollup();

    // Linear interpolation, t not clamped.
    static double lerp(double a, double b, double t);

    // The card's bar colour, darkened where needed to stand out from its background; for
    // marks drawn on the card (close cross, countdown).
    QColor AccentColor() const;

    // Where the last paint put the close box and the button, in card units.
    QRectF CloseRect() const { return closeRect.value_or(QRectF()); }
    std::optional<QRectF> ButtonBounds() const { return buttonBounds; }
    // The card's full height: its height when it opened or last fitted its texts.
    int CurrentHeight() const { return currentHeight; }

signals:
    void Open();
    void Click(int x, int y);
    void ButtonPressed();
    // Set handled to true to keep the card open; otherwise it rolls itself up.
    void CloseClick(bool& handled);
    void HeightChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Colors
    {
        QColor bar = Qt::black;
        QColor background = Qt::black;
        QColor title = Qt::black;
        QColor content = Qt::black;
    };
    // A roll in progress: its length, start time, start and target heights.
    struct RollOperation
    {
        qint64 l = 0;
        double t = 0;
        qint64 s = 0;
        qint64 e = 0;
    };

    QImage Repaint(int w, int h, int& needed);
    void GetColors(Colors& colors) const;
    QImage drawButton();
    QImage DrawClose(const QColor& fill, const QColor& ink);
    // A picture for a size in card units at the card's scale factor.
    QImage cachePicture(double w, double h) const;
    void ensureTimer();
    void animQueue_Add(const RollOperation& op);
    void animTimer_Action();
    void refresh();

    int manimTime = 250;
    bool mAutoHeight = false;
    QColor mBackgroundColor;
    QColor mBarColor;
    int mBarSize = 10;
    int mBorderSize = 1;
    bool mButtonFontBold = false;
    bool mButtonFontItalic = false;
    QString mButtonFont;
    int mButtonFontSize = 0;
    bool mButtonFontUnderline = false;
    QString mButtonText;
    bool mCloseButton = false;
    bool mCompact = true;
    QString mContent;
    bool mContentBold = false;
    QColor mContentColor;
    QString mContentFont = QStringLiteral("System");
    bool mContentItalic = true;
    int mContentSize = 0;
    bool mContentUnderline = false;
    int mMargin = 10;
    int mMaxHeight = 10000;
    int mStyle = BarLeft;
    QString mTitle;
    bool mTitleBold = true;
    QColor mTitleColor;
    QString mTitleFont = QStringLiteral("System");
    bool mTitleItalic = false;
    int mTitleSize = 0;
    bool mTitleUnderline = false;
    int mType = Blue;

    std::optional<RollOperation> animQueue;
    QTimer* animTimer = nullptr;
    std::optional<QRectF> buttonBounds;
    bool buttonHover = false;
    std::optional<QRectF> closeRect;
    int currentHeight = 0;
    bool hoverClose = false;
    bool m_opened = false;
};
