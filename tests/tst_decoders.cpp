/*
 * Checks that two barcode readers turn difficult pictures into an ordinary "not read" result
 * instead of throwing or ending the program. Fixtures from the fuzz corpus are rebuilt as grey
 * pictures and handed to the decoders, whose validity flag, text and reason are then compared. The
 * language is a setting shared by the whole program, so the tests that change it put German back
 * when they end. A final readable code guards against a decoder that passes by refusing
 * everything.
 */
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTest>

#include "app/Language.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"
#include "support/TestMain.h"

namespace {

// The decode fuzz target's picture form: one byte for the width (1 + byte % 128), then grey
// pixels row after row.
QImage greyPicture(const QString& path)
{
    // A file that can't be opened or has fewer than two bytes gives a null picture, which the
    // callers check before decoding.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 2)
        return {};
    // The cast keeps bytes above 127 positive where char is signed. Byte 200 gives 1 + 72 = 73
    // columns; with 7300 bytes after it, the height is 100. A last row that is incomplete is
    // dropped.
    const int width = 1 + quint8(bytes.at(0)) % 128;
    const int height = int((bytes.size() - 1) / width);
    QImage picture(width, height, QImage::Format_Grayscale8);
    // Copied row by row because QImage pads each scan line to a multiple of four bytes, while the
    // file has no padding.
    for (int y = 0; y < height; ++y)
        memcpy(picture.scanLine(y), bytes.constData() + 1 + qsizetype(y) * width, size_t(width));
    return picture;
}

} // namespace

class TestDecoders : public QObject
{
    Q_OBJECT

private slots:
    void libraryFailureIsNotRead_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said"); // how the reason starts, in the user's language
        // Pictures on which zxing-cpp's Aztec detector throws std::out_of_range.
        QTest::newRow("aztec 1") << "aztec-out-of-range-1.grey"
                                 << "DE"
                                 << "Das Lesen ist fehlgeschlagen";
        QTest::newRow("aztec 2") << "aztec-out-of-range-2.grey"
                                 << "DE"
                                 << "Das Lesen ist fehlgeschlagen";
        QTest::newRow("aztec 1, English") << "aztec-out-of-range-1.grey"
                                          << "EN"
                                          << "Reading failed";
    }
    void libraryFailureIsNotRead()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, language);
        QFETCH(QString, said);
        QVERIFY(Language::apply(language));
        // Runs on early returns too, since a failing QVERIFY leaves the function at once;
        // otherwise later rows would inherit English.
        const auto german = qScopeGuard([] { Language::apply(QStringLiteral("DE")); });
        const QString path = QFINDTESTDATA("../fuzz/corpus/decode/" + fixture);
        const QImage picture = greyPicture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path));

        DecodeResult result;
        try {
            result = QrDecoder::decode(picture);
        } catch (const std::exception& error) {
            // An exception that escapes the decoder fails this row with its message.
            QFAIL(error.what());
        }
        QVERIFY(!result.valid);
        QVERIFY(result.text.isEmpty());
        // Only the start is compared, so the reason may go on with details.
        QVERIFY2(result.errorText.startsWith(said), qPrintable(result.errorText));

        // The second decoder reads the same picture without trouble.
        const DecodeResult zbar = ZBarDecoder::decode(picture);
        QVERIFY(!zbar.valid);
    }

    // A picture with nothing in it: both readers say so in the user's language.
    void emptyPictureInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("German") << "DE" << QStringLiteral("Das Bild ist leer.");
        QTest::newRow("English") << "EN" << QStringLiteral("The picture is empty.");
    }
    void emptyPictureInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, said);
        QVERIFY(Language::apply(language));
        const auto german = qScopeGuard([] { Language::apply(QStringLiteral("DE")); });
        QCOMPARE(QrDecoder::decode(QImage()).errorText, said);
        QCOMPARE(ZBarDecoder::decode(QImage()).errorText, said);
    }

    // Pictures on which the library's Micro QR reader fails an assertion and would end the
    // program: they must come back as simply not read.
    void abortingPicturesAreNotRead_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("1") << "micro-qr-assertion-1.grey";
        QTest::newRow("2") << "micro-qr-assertion-2.grey";
        QTest::newRow("3") << "micro-qr-assertion-3.grey";
    }
    void abortingPicturesAreNotRead()
    {
        QFETCH(QString, fixture);
        const QString path = QFINDTESTDATA("../fuzz/corpus/decode/" + fixture);
        const QImage picture = greyPicture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path));
        // A failed assertion can't be caught like an exception: it would end the whole test run,
        // so getting a result back is already half the check.
        QVERIFY(!QrDecoder::decode(picture).valid);
    }

    void codeBesideThemStillReads()
    {
        const QImage picture = greyPicture(QFINDTESTDATA("../fuzz/corpus/decode/qr_link.grey"));
        QVERIFY(!picture.isNull());
        // Both sides grow fourfold. The default fast scaling repeats pixels, so edges stay sharp
        // and no new grey levels appear.
        const QImage larger = picture.scaled(picture.size() * 4);
        const DecodeResult result = QrDecoder::decode(larger);
        QVERIFY2(result.valid, qPrintable(result.errorText));
        QCOMPARE(result.text, QStringLiteral("https://example.org/"));
        QVERIFY(result.errorText.isEmpty());
    }
};

VELTRANO_TEST_MAIN(TestDecoders)
#include "tst_decoders.moc"
