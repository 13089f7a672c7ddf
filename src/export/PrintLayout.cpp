#include "export/PrintLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

// Font sizes below are in points; with the painter scaled to points, a pixel size of n
// is n points.
QFont helvetica(int points, bool bold)
{
    // Where Helvetica is missing, a face with its metrics, so the texts keep their widths.
    QFont font;
    font.setFamilies({QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

// Where the rules begin and end, and where a short web address begins.
constexpr qreal RuleStart = 50;
constexpr qreal RuleEnd = 540;
constexpr qreal AddressStart = 485;

void rule(QPainter& painter, qreal y)
{
    painter.setPen(QPen(Qt::black, 5));
    painter.drawLine(QPointF(RuleStart, y), QPointF(RuleEnd, y));
}

} // namespace

QString PrintLayout::stampText(const QDateTime& printedAt)
{
    const QDate date = printedAt.date();
    const QTime time = printedAt.time();
    return QStringLiteral("Ausgedruckt am: %1.%2.%3 um %4:%5 Uhr")
        .arg(date.day())
        .arg(date.month())
        .arg(date.year())
        .arg(time.hour())
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QString PrintLayout::copyrightText(const QDateTime& printedAt)
{
    return QStringLiteral("© %1 Veltrano").arg(printedAt.date().year());
}

QString PrintLayout::failureMessage(const QString& reason)
{
    // Like the page itself, this message stays German in every language.
    return QStringLiteral("Bitte zuerst die Seite einrichten!\n\n") + reason;
}

qreal PrintLayout::footerShift(qreal pageHeight)
{
    return qMin<qreal>(0, pageHeight - FullHeight);
}

QRectF PrintLayout::pictureArea(qreal pageHeight)
{
    QRectF area = PictureArea;
    area.setHeight(qMax<qreal>(0, area.height() + footerShift(pageHeight)));
    return area;
}

QRectF PrintLayout::pictureRect(const QSize& pictureSize, qreal pageHeight)
{
    const QRectF area = pictureArea(pageHeight);
    QSizeF size(pictureSize);
    if (size.width() > area.width() || size.height() > area.height())
        size = size.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.topLeft(), size);
}

void PrintLayout::paint(QPainter& painter, const Page& page)
{
    painter.save();
    const QPaintDevice* device = painter.device();
    painter.scale(device->logicalDpiX() / 72.0, device->logicalDpiY() / 72.0);
    // The paint area of the page as set up (portrait or landscape), in points.
    const qreal pageHeight = device->height() * 72.0 / device->logicalDpiY();
    const qreal footer = footerShift(pageHeight);

    painter.setPen(Qt::black);
    painter.setFont(helvetica(25, true));
    painter.drawText(QPointF(50, 70), QStringLiteral("Veltrano"));
    painter.setFont(helvetica(10, true));
    painter.drawText(QPointF(500, 70), QStringLiteral("V") + page.version);
    rule(painter, 80);

    if (!page.picture.isNull())
        painter.drawImage(pictureRect(page.picture.size(), pageHeight), page.picture);

    rule(painter, 700 + footer);
    painter.setPen(Qt::black);
    painter.setFont(helvetica(9, false));
    painter.drawText(QPointF(50, 720 + footer), copyrightText(page.printedAt));
    painter.setPen(QColor(0, 42, 252));
    // The address ends where the footer's rule ends, however long it is.
    const qreal addressWidth = QFontMetricsF(painter.font()).horizontalAdvance(page.webAddress);
    painter.drawText(QPointF(qMin(AddressStart, RuleEnd - addressWidth), 720 + footer), page.webAddress);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(50, 735 + footer), stampText(page.printedAt));
    painter.restore();
}

QString PrintLayout::print(QPagedPaintDevice& device, const Page& page)
{
    QPainter painter;
    if (!painter.begin(&device))
        return tr("Der Drucker konnte nicht gestartet werden.");
    paint(painter, page);
    if (!painter.end())
        return tr("Die Seite konnte nicht gedruckt werden.");
    return {};
}
