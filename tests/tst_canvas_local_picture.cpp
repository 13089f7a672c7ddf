// A picture file of the user's own as the designer's background: a large picture within the
// program's limit is read and fitted; one over the limit, or a file that is no picture, is
// refused with a message in the interface language, and the background stays as it was.
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "app/App.h"
#include "canvas/frmLeinwand.h"
#include "generation/QrCodeModel.h"
#include "settings/RaziduzoSettings.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "widgets/Canvas.h"
#include "widgets/PictureButton.h"

namespace {

enum class File { TooWide, TooTall, SixteenBitsPerChannel, NoPicture };

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// A PNG whose header announces 10100 x 10100 pixels of 16 bits per channel, just over the pixel
// limit (within it, even 16 bits a channel fit the program's one memory limit). It is refused
// from its header alone, before any memory is taken.
QByteArray deepPng()
{
    QImage small(2, 2, QImage::Format_RGBX64);
    small.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(small);
    // The header chunk: length, "IHDR", width, height, ..., its checksum at 29.
    qToBigEndian<quint32>(10100, png.data() + 16);
    qToBigEndian<quint32>(10100, png.data() + 20);
    qToBigEndian<quint32>(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

} // namespace

Q_DECLARE_METATYPE(File)

class TestCanvasLocalPicture : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    QTemporaryDir m_dir;

    // Chooses the file in the designer, as the user does with "Lokales Bild wählen...".
    struct Designer
    {
        RaziduzoSettings settings{QFileInfo()};
        LeinwandInput input;
        std::unique_ptr<frmLeinwand> window;
        Designer()
        {
            input.settings = &settings;
            window = std::make_unique<frmLeinwand>(input);
        }
        Canvas* background() const { return window->findChild<Canvas*>(QStringLiteral("canHintergrund")); }
        void choose() const { window->findChild<PictureButton*>(QStringLiteral("PictureButton2"))->click(); }
    };

private slots:
    void initTestCase()
    {
        App::instance()->Code().setPayload(QStringLiteral("lokal"));
        Platform::setInstance(&m_platform);
        QVERIFY(m_dir.isValid());
    }
    void cleanupTestCase() { Platform::setInstance(nullptr); }
    void cleanup() { useLanguage(QStringLiteral("DE")); }

    void refusedInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<File>("file");
        QTest::addColumn<QString>("message"); // after the file's quoted path
        QTest::newRow("DE, too wide") << "DE" << File::TooWide << "Das Bild ist zu groß (16400 × 1 Pixel).";
        QTest::newRow("EN, too wide") << "EN" << File::TooWide << "The picture is too large (16400 × 1 pixels).";
        QTest::newRow("EN, too tall") << "EN" << File::TooTall << "The picture is too large (1 × 16400 pixels).";
        QTest::newRow("EN, 16 bits per channel")
            << "EN" << File::SixteenBitsPerChannel << "The picture is too large (10100 × 10100 pixels).";
        QTest::newRow("DE, no picture") << "DE" << File::NoPicture
                                        << "Die Daten sind kein Bild in einem unterstützten Format.";
        QTest::newRow("EN, no picture") << "EN" << File::NoPicture
                                        << "The data is not a picture in a supported format.";
    }
    void refusedInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(File, file);
        QFETCH(QString, message);
        QVERIFY(useLanguage(language));
        const QString path = m_dir.filePath(QStringLiteral("bild.png"));
        QFile::remove(path);
        if (file == File::NoPicture || file == File::SixteenBitsPerChannel) {
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(file == File::NoPicture ? QByteArray("kein Bild, nur Text") : deepPng());
        } else {
            QImage picture(file == File::TooWide ? QSize(16400, 1) : QSize(1, 16400), QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            QVERIFY(picture.save(path));
        }
        m_platform.messages.clear();
        m_platform.fileAnswer = path;
        Designer designer;
        const QImage before = designer.background()->Backdrop();
        designer.choose();
        const QString quoted = language == QLatin1String("EN") ? QStringLiteral("“%1”: %2")
                                                               : QStringLiteral("„%1“: %2");
        QCOMPARE(m_platform.messages, QStringList{quoted.arg(path, message)});
        QCOMPARE(designer.background()->Backdrop(), before);
    }

    // A large photo well within the limit (64 million pixels) is read and fitted.
    void largePictureWithinTheLimit()
    {
        const QString path = m_dir.filePath(QStringLiteral("gross.png"));
        {
            QImage picture(8000, 8000, QImage::Format_RGB32);
            picture.fill(QColor(30, 90, 160));
            QImageWriter writer(path, "png");
            writer.setCompression(1);
            QVERIFY2(writer.write(picture), qPrintable(writer.errorString()));
        }
        m_platform.messages.clear();
        m_platform.fileAnswer = path;
        Designer designer;
        designer.choose();
        QCOMPARE(m_platform.messages, QStringList());
        const QSize canvas = designer.background()->size();
        const int side = std::min(canvas.width(), canvas.height());
        QCOMPARE(designer.background()->Backdrop().size(), QSize(side, side));
        QCOMPARE(designer.background()->Backdrop().pixelColor(side / 2, side / 2), QColor(30, 90, 160));
    }
};

VELTRANO_TEST_MAIN(TestCanvasLocalPicture)
#include "tst_canvas_local_picture.moc"
