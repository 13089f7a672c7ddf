#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QTimer;

// A rating from 0 to 5 in half steps, given by pointing into a row of five stars (or
// hearts) and clicking. At rest it is a caption button, a narrow icon button that widens
// into the row while hovered, or the row itself (View). Value is -1 until rated.
//
// From the keyboard the arrow keys set it in half steps (Left and Down lower it, Right and
// Up raise it) and Home and End set 0 and 5; a screen reader reads and sets its value, and
// hears it by the control's accessible name, which its window keeps.
class RaziduzoRating : public QWidget
{
    Q_OBJECT

public:
    enum Views : int { Button = 0, ButtonIcon = 1, Rating = 2 };
    Q_ENUM(Views)
    enum Styles : int { Stars = 0, Hearts = 1 };
    Q_ENUM(Styles)

    explicit RaziduzoRating(QWidget* parent = nullptr);

    QColor BackgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QColor& color);
    QColor BorderColor() const { return mBorderColor; }
    void setBorderColor(const QColor& color);
    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    QColor IconBackground() const { return mIconBackground; }
    void setIconBackground(const QColor& color);
    QColor IconBorder() const { return mIconBorder; }
    void setIconBorder(const QColor& color);
    QColor IconColor() const { return mIconColor; }
    void setIconColor(const QColor& color);
    // A value outside Styles keeps the icons as they are.
    int Style() const { return mStyle; }
    void setStyle(int style);
    QColor TextColor() const { return mTextColor; }
    void setTextColor(const QColor& color);
    QString TextFont() const { return mTextFont; }
    void setTextFont(const QString& name);
    // 0 takes the widget's own font size.
    int TextSize() const { return mTextSize; }
    void setTextSize(int size);
    double Value() const { return mValue; }
    // Kept within -1 .. 5; ValueChange follows whenever the given value differs.
    void setValue(double value);
    // The caption button's text once rated; every "%1" becomes the value.
    QString ValueFormat() const { return mValueFormat; }
    void setValueFormat(const QString& format);
    // A value outside Views draws nothing.
    int View() const { return mView; }
    void setView(int view);

    // The width animation's tick. Public so that tests can step it by hand.
    void AnimateWidthStep();

    // Gives screen readers the rating's own interface; once, when the first control is made.
    static void installAccessibility();

signals:
    void ValueChange();
    // After each intermediate step of the icon button's width animation.
    void Resizing();
    // Once at the end of a width animation.
    void Resized();

protected:
    // Device pixels per point; tests override it to draw at other densities.
    virtual double ScaleFactor() const;

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // An icon in the two pixel sizes, 16 for single density and 32 for double.
    struct IconPicture
    {
        QImage px16;
        QImage px32;
        bool isNull() const { return px16.isNull(); }
        const QImage& Best(double sf) const { return sf < 1.5 ? px16 : px32; }
    };

    void AnimateWidth();
    double ValueFromX(int x) const;
    void BuildIcons();
    QImage DrawButton();
    QImage DrawButtonIcon();
    QImage DrawRating();
    QImage NewPicture() const;
    // A new picture holding the button's rounded shape filled with the colour.
    QImage NewButtonPicture(const QColor& fill) const;
    void FinishPicture(QImage& picture) const;
    QFont TextFontFor(double sf) const;
    void DrawIcon(QPainter& g, const IconPicture& icon, int x, int y, double sf) const;

    QColor mBackgroundColor{0, 0, 0};
    QColor mBorderColor{0, 0, 0};
    QString mCaption = QStringLiteral("Rate Me!");
    QColor mIconBackground{0, 0, 0};
    QColor mIconBorder{137, 137, 137};
    QColor mIconColor{255, 242, 66};
    int mStyle = Stars;
    QColor mTextColor{0, 0, 0};
    QString mTextFont;
    int mTextSize = 0;
    double mValue = -1;
    QString mValueFormat = QStringLiteral("%1 Stars");
    int mView = Button;

    bool MouseOver = false;
    bool HasFocus = false;
    double ValueMouse = 0;
    int iconAreaWidth = 0;
    int animationStep = 0;
    QTimer* animTimer = nullptr;
    IconPicture StarFull;
    IconPicture StarHalf;
    IconPicture StarEmpty;
};
