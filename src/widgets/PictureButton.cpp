/*
 * Paints a push button either as the base class does or, once a side layout is set, with the
 * style's frame and its own placing of icon and caption. setSideLayout turns that mode on and
 * stores the offsets that paintEvent reads at each repaint. Both paths draw the focus ring last,
 * so it lies over the rest.
 */
#include "widgets/PictureButton.h"

#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "widgets/FocusRing.h"

PictureButton::PictureButton(QWidget* parent)
    : QPushButton(parent)
{
    FocusRing::takeTabFocusOnly(this);
}

void PictureButton::setIconImage(const QImage& picture)
{
    if (picture.isNull()) {
        setIcon(QIcon());
        return;
    }
    setIcon(QIcon(QPixmap::fromImage(picture)));
    // In device-independent pixels: a 64 x 64 picture with ratio 2 gives a 32 x 32 icon.
    setIconSize((QSizeF(picture.size()) / picture.devicePixelRatio()).toSize());
}

void PictureButton::setSideLayout(int iconOffset, int captionOffset, Qt::Alignment captionAlignment)
{
    m_side = true;
    m_iconOffset = iconOffset;
    m_captionOffset = captionOffset;
    m_captionAlignment = captionAlignment & Qt::AlignHorizontal_Mask;
    update();
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    if (!m_side) {
        QPushButton::paintEvent(event);
        if (hasFocus()) {
            QPainter ring(this);
            FocusRing::draw(ring, QRectF(rect()).adjusted(2, 2, -2, -2), 2, palette().color(QPalette::Highlight));
        }
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The frame in the system's look; icon and caption are placed here.
    const QString caption = option.text;
    const QIcon icon = option.icon;
    // Left in the option, both would be drawn twice: by the style and again below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect inside = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    int left = rect().left() + m_iconOffset;
    if (!icon.isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QPixmap picture = icon.pixmap(iconSize(), devicePixelRatio(), mode);
        const QSize shown = iconSize();
        // QRect::center rounds down, hence the + 1: 20 rows from 0 have centre 9, so an icon 16
        // high starts at 2 and leaves 2 rows below.
        painter.drawPixmap(QRect(QPoint(left, inside.center().y() - shown.height() / 2 + 1), shown), picture);
        left += shown.width();
    }
    left += m_captionOffset;
    // The caption's offset is kept free at the right edge too; a button too narrow gives width 0,
    // never a negative one.
    const QRect room(left, inside.top(), qMax(0, rect().right() - m_captionOffset - left + 1), inside.height());
    style()->drawItemText(&painter, room, int(m_captionAlignment | Qt::AlignVCenter | Qt::TextShowMnemonic),
                          option.palette, isEnabled(), caption, QPalette::ButtonText);
    if (hasFocus())
        FocusRing::draw(painter, QRectF(rect()).adjusted(2, 2, -2, -2), 2, palette().color(QPalette::Highlight));
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (!FocusRing::pressOnReturn(this, event))
        QPushButton::keyPressEvent(event);
}
