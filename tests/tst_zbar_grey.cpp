#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <cmath>

#include "generation/ZBarDecoder.h"
#include "support/TestMain.h"

namespace {

// ImageMagick's grey written the plain way: the Rec. 709 products in double, summed and
// rounded to the nearest byte. The products are kept in variables of their own, so no
// fused multiply-add can move a rounding.
unsigned char exactGrey(int red, int green, int blue)
{
    const double r = 0.212656 * red;
    const double g = 0.715158 * green;
    const double b = 0.072186 * blue;
    return (unsigned char)std::lround(r + g + b);
}

} // namespace

class TestZBarGrey : public QObject
{
    Q_OBJECT

private slots:
    // Every one of the 2^24 colours gets the byte of the exact formula, so the grey that
    // ZBar is handed is the grey zbarimg would hand it. The colours go through in strips
    // of 256 rows of 4096 pixels; a strip holds 2^20 colours.
    void everyColourHasTheExactGrey()
    {
        constexpr int Width = 4096, Rows = 256;
        QImage strip(Width, Rows, QImage::Format_RGB32);
        QVERIFY(!strip.isNull());
        int wrong = 0;
        QString first;
        for (int part = 0; part < (1 << 24) / (Width * Rows); ++part) {
            for (int y = 0; y < Rows; ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
                for (int x = 0; x < Width; ++x)
                    line[x] = 0xff000000u | QRgb((part * Rows + y) * Width + x);
            }
            const QImage grey = ZBarDecoder::toolGrey(strip);
            QCOMPARE(grey.size(), strip.size());
            for (int y = 0; y < Rows; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
                for (int x = 0; x < Width; ++x) {
                    const QRgb c = line[x];
                    const unsigned char expected = exactGrey(qRed(c), qGreen(c), qBlue(c));
                    const uchar got = grey.constScanLine(y)[x];
                    if (got != expected && wrong++ == 0)
                        first = QStringLiteral("#%1: %2, not %3")
                                    .arg(c & 0xffffffu, 6, 16, QLatin1Char('0'))
                                    .arg(got)
                                    .arg(expected);
                }
            }
        }
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 colours differ, first %2").arg(wrong).arg(first)));
    }

    // The grey has one byte a pixel in lines without padding, as ZBar takes it, whatever the
    // width; the alpha byte of a 32-bit pixel plays no part. Another format gets no grey.
    void greyOfOddPictures_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QByteArray>("expected");
        QImage odd(3, 2, QImage::Format_RGB32);
        odd.fill(QColor(255, 255, 255));
        odd.setPixel(1, 0, qRgb(255, 0, 0));
        odd.setPixel(2, 1, qRgb(0, 0, 255));
        reinterpret_cast<QRgb*>(odd.scanLine(1))[0] = 0x00000000u; // black, alpha byte 0
        QTest::newRow("3 x 2, colours") << odd << QByteArray("\xff\x36\xff\x00\xff\x12", 6);
        QImage argb(2, 1, QImage::Format_ARGB32);
        argb.fill(Qt::white);
        QTest::newRow("not RGB32") << argb << QByteArray();
        QTest::newRow("null") << QImage() << QByteArray();
    }
    void greyOfOddPictures()
    {
        QFETCH(QImage, picture);
        QFETCH(QByteArray, expected);
        const QImage grey = ZBarDecoder::toolGrey(picture);
        QCOMPARE(grey.isNull(), expected.isEmpty());
        if (grey.isNull())
            return;
        QCOMPARE(grey.format(), QImage::Format_Grayscale8);
        QCOMPARE(grey.size(), picture.size());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(grey.constBits()), grey.sizeInBytes()), expected);
    }
};

VELTRANO_PLAIN_TEST_MAIN(TestZBarGrey, QGuiApplication)
#include "tst_zbar_grey.moc"
