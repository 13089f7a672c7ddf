#include "widgets/LinkLabel.h"

#include <QImage>
#include <QMouseEvent>
#include <QUrl>

#include <cmath>

#include "platform/Platform.h"

namespace {
// The pointer's position in whole pixels, truncated toward zero like every coordinate the
// label reports.
QPoint Truncated(const QPointF& position)
{
    return QPoint(int(std::trunc(position.x())), int(std::trunc(position.y())));
}
} // namespace

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void LinkLabel::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void LinkLabel::setUnderline(bool underline)
{
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

void LinkLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (opened)
        return;
    opened = true;

    // Measured in the plain face of the label's font, whatever its weight and slant.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QFont plain(font().family());
    plain.setPointSizeF(font().pointSizeF());
    const QFontMetricsF metrics(plain, &scratch);

    if (!LineMouseover)
        setUnderline(UnderlineLink);
    setTextColor(LinkColor);
    const double textWidth = metrics.horizontalAdvance(text());
    const double textHeight = metrics.boundingRect(QRectF(0, 0, 2000, 1e6), Qt::TextWordWrap, text()).height();
    resize(int(std::trunc(textWidth + 10)), int(std::trunc(textHeight + 10)));
    emit Open();
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    setTextColor(HighlightColor);
    if (MousePointer)
        setCursor(Qt::PointingHandCursor);
    if (ShowTooltipURL)
        setToolTip(URL);
    if (LineMouseover)
        setUnderline(UnderlineLink);
    emit MouseEnter();
}

void LinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    setTextColor(LinkColor);
    if (LineMouseover)
        setUnderline(false);
    emit MouseExit();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    setTextColor(HighlightColor);
    const QPoint p = Truncated(event->position());
    emit MouseDown(p.x(), p.y());
    // Taking the press is what delivers the release.
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = Truncated(event->position());
    const int x = p.x();
    const int y = p.y();
    // Only a release inside the label (its edge rows and columns excluded) opens the link.
    if (x > 0 && y > 0 && x < width() && y < height())
        Platform::openLink(QUrl(URL));
    setTextColor(LinkColor);
    emit MouseUp(x, y);
}
