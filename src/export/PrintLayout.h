#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// The printed page of a code: title and version, two rules, the code picture, copyright,
// web address and the time of printing. Every position is in points (1/72 inch) from the
// top-left corner of the device's paint area (the footer from its bottom when the page is
// too short for the layout, as in landscape), so the page looks the same on a 300 dpi
// printer, a 1200 dpi PDF and the screen. The page is German in every interface language.
class PrintLayout
{
    Q_DECLARE_TR_FUNCTIONS(PrintLayout)

public:
    struct Page
    {
        QImage picture;     // the preview snapshot: one picture pixel per point
        QString version;    // "7.8.1.1"; printed as "V7.8.1.1"
        QString webAddress; // the product web site's host name
        QDateTime printedAt;
    };

    // Where the picture's top-left corner lies, and the room it may take on a page tall
    // enough for the whole layout: a picture larger than that is scaled down to fit, so it
    // never runs into the footer or off the page.
    static constexpr QRectF PictureArea{36, 144, 504, 546};
    // The footer's lowest line ends here; on a shorter page (landscape) the footer moves up
    // to the page's bottom and the picture's room shrinks by as much.
    static constexpr qreal FullHeight = 745;

    // How far the footer moves up on a paint area this many points high (0 or less).
    static qreal footerShift(qreal pageHeight);
    // The picture's room on a paint area this many points high.
    static QRectF pictureArea(qreal pageHeight);

    // Paints the page with a painter that is active on a device; the painter's state is
    // left as it was.
    static void paint(QPainter& painter, const Page& page);

    // Prints exactly one page on the device (a QPrinter or a QPdfWriter). Empty on success,
    // else the reason, for failureMessage.
    static QString print(QPagedPaintDevice& device, const Page& page);

    // The message box text after a failed print.
    static QString failureMessage(const QString& reason);

    // "Ausgedruckt am: 7.3.2026 um 9:05 Uhr"
    static QString stampText(const QDateTime& printedAt);
    // "© 2026 Veltrano"
    static QString copyrightText(const QDateTime& printedAt);
    // Where the picture is drawn: its own size in points at the area's corner, or scaled
    // down to the area.
    static QRectF pictureRect(const QSize& pictureSize, qreal pageHeight = FullHeight);
};
