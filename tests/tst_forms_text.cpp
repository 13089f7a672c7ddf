// The Text page: the counter and buttons that follow the payload, clearing, reading aloud,
// and the import of a text file into the payload, read back from the regenerated code.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/FormKit.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "support/WidgetTestKit.h"
#include "widgets/CustomButton.h"
#include "widgets/tooltip/RaziduzoTooltip.h"

using namespace FormKit;

namespace {

QLabel* counter()
{
    return find<QLabel>("txtZeichen");
}

CustomButton* button(const char* name)
{
    return find<CustomButton>(name);
}

} // namespace

// The tests share one window, so init() puts the payload, the language, the toasts and the
// platform's records back before each test and each data row. A test that changes anything else,
// such as platform.hasSpeech, has to restore it itself.
class TestFormsText : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();
    // Created with the test object and removed with it, including the import files written into
    // it.
    QTemporaryDir folder;

    // Writes the bytes unchanged: without QIODevice::Text, a CR LF or byte-order mark reaches the
    // disk as given. The file is closed when `out` goes out of scope, so the caller gets the path
    // of a complete file. A second call with the same name replaces the contents.
    QString file(const QString& name, const QByteArray& contents)
    {
        const QString path = folder.filePath(name);
        QFile out(path);
        // An empty array passes, since write() then returns 0, which equals its size. qFatal
        // stands here because QVERIFY returns without a value and cannot be used in a function
        // that returns a string.
        if (!out.open(QIODevice::WriteOnly) || out.write(contents) != contents.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // Set before open(), so that whatever the window asks of the platform while opening
        // already goes to the test object.
        Platform::setInstance(&platform);
        open();
        showPage(0);
    }

    // Takes the pointer back before the member it points to is destroyed with the test object.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // Several tests expect exactly one message or one file question, so the records must start
        // empty.
        platform.forget();
        clearToasts();
        useLanguage(QStringLiteral("DE"));
        // This text has 20 characters. The refusal and cancel tests compare against it to show
        // that nothing changed.
        payloadArea()->setPlainText(QStringLiteral("Mein erster QR-Code!"));
        settle();
    }

    void counterAndButtons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty") << "DE"
                               << ""
                               << "0 Zeichen";
        QTest::newRow("empty, English") << "EN"
                                        << ""
                                        << "0 Chars";
        QTest::newRow("one") << "DE"
                             << "x"
                             << "1 Zeichen";
        QTest::newRow("umlaut and sharp s") << "DE"
                                            << "äß"
                                            << "2 Zeichen";
        // The emoji is a surrogate pair, so QString::size() gives 2 while the caption must say 1:
        // the counter counts code points.
        QTest::newRow("emoji") << "DE"
                               << "😀"
                               << "1 Zeichen";
        // Blanks count as text, so both buttons are expected to be enabled here.
        QTest::newRow("blanks") << "DE"
                                << "   "
                                << "3 Zeichen";
        QTest::newRow("lower-case code") << "de"
                                         << "ab"
                                         << "2 Zeichen";
        QTest::newRow("English") << "EN"
                                 << "abc"
                                 << "3 Chars";
        // A code without texts of its own shows the German ones.
        QTest::newRow("unknown code") << "FR"
                                      << "abcd"
                                      << "4 Zeichen";
    }

    // Nothing settles between the change of text and the checks, so the caption and the buttons
    // must follow at once. PushButton1 and pbVorlesen need text; pbVorlesen1 is the import button
    // and stays enabled on an empty page.
    void counterAndButtons()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        useLanguage(language);
        payloadArea()->setPlainText(text);
        QCOMPARE(counter()->text(), caption);
        QCOMPARE(button("PushButton1")->isEnabled(), !text.isEmpty());
        QCOMPARE(button("pbVorlesen")->isEnabled(), !text.isEmpty());
        QVERIFY(button("pbVorlesen1")->isEnabled());
    }

    // Clearing keeps the last code on show, and says nothing.
    void clearKeepsThePreview()
    {
        payloadArea()->setPlainText(QStringLiteral("Köln"));
        // The code for "Köln" has to be on show before the clearing, or there would be no known
        // picture to keep.
        settle();
        press(button("PushButton1"));
        QVERIFY(payload().isEmpty());
        QVERIFY(payloadArea()->hasFocus());
        QCOMPARE(counter()->text(), QStringLiteral("0 Zeichen"));
        QVERIFY(!button("PushButton1")->isEnabled());
        QVERIFY(!button("pbVorlesen")->isEnabled());
        // Checked only after settling, so that a late redraw or toast would still be noticed.
        settle();
        QCOMPARE(QrDecoder::decode(window()->PreviewSnapshot()).text, QStringLiteral("Köln"));
        QCOMPARE(toastsTitled(QStringLiteral("Keine Eingabe")), 0);
    }

    void readAloud()
    {
        payloadArea()->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
        press(button("pbVorlesen"));
        // The second press must speak the whole text again, line break included, hence two equal
        // entries.
        press(button("pbVorlesen"));
        QCOMPARE(platform.spoken, QStringList(2, QStringLiteral("Zeile 1\nZeile 2")));
        // Without a speech engine the button says so and nothing breaks.
        platform.hasSpeech = false;
        press(button("pbVorlesen"));
        // Still 2: the press without speech adds a message and no spoken text.
        QCOMPARE(platform.spoken.size(), 2);
        QCOMPARE(platform.messages.size(), 1);
        // init() does not set this itself, so it is put back for the tests that follow.
        platform.hasSpeech = true;
    }

    // A speech engine without a sound output would read in silence: the system's own answer
    // is then "no speech", and the button says so. No sound server answers at that address,
    // so this machine has no output whatever its hardware.
    void readAloudWithoutSoundOutput()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/veltrano-test-no-sound");
        // With true or false the test decides the answer; with no value the question goes on to
        // the system.
        platform.hasSpeech.reset();
        payloadArea()->setPlainText(QStringLiteral("Zeile 1"));
        press(button("pbVorlesen"));
        QVERIFY(platform.spoken.isEmpty());
        QCOMPARE(platform.messages.size(), 1);
        // The wording is German because init() chose DE.
        QVERIFY2(platform.messages.constFirst().contains(QStringLiteral("keine Sprachausgabe")),
                 qPrintable(platform.messages.constFirst()));
        platform.hasSpeech = true;
    }

    // `contents` holds the bytes on disk, `expected` the text after decoding. CR LF becomes LF, a
    // final line break is kept, and a leading byte-order mark is dropped.
    void importBecomesThePayload_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QByteArray("Hallo Welt") << QStringLiteral("Hallo Welt");
        QTest::newRow("umlauts, sharp s, euro")
            << QByteArray("Grüße aus Köln: 5 € für Maß") << QStringLiteral("Grüße aus Köln: 5 € für Maß");
        QTest::newRow("separators") << QByteArray("a;b,c:d\\e\"f\"") << QStringLiteral("a;b,c:d\\e\"f\"");
        QTest::newRow("LF lines") << QByteArray("eins\nzwei\n") << QStringLiteral("eins\nzwei\n");
        QTest::newRow("CR LF lines") << QByteArray("eins\r\nzwei") << QStringLiteral("eins\nzwei");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFÄpfel") << QStringLiteral("Äpfel");
    }

    void importBecomesThePayload()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, expected);
        // The answer must be queued before the press, which uses it as the file the user picked.
        platform.fileAnswers << file(QStringLiteral("import.txt"), contents);
        press(button("pbVorlesen1"));
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(payload(), expected);
        // Reads the text back from the picture as well, so a right payload with a wrong code would
        // fail.
        verifyPreviewReads(expected);
    }

    void importRefusals_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("exists");
        // 65537 bytes, one more than 64 KB, so the size alone is the reason for the refusal.
        QTest::newRow("over 64 KB") << QByteArray(64 * 1024 + 1, 'a') << true;
        // The byte F6 is "ö" in Latin-1 but never occurs in valid UTF-8. The escape ends before
        // "l", which is not a hex digit.
        QTest::newRow("not UTF-8") << QByteArray("K\xF6ln") << true;
        // `contents` is not used in this row, because no file is written.
        QTest::newRow("missing file") << QByteArray() << false;
    }

    // A refused file leaves the payload as it was and says why.
    void importRefusals()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, exists);
        // No test writes nowhere.txt, so that path leads to nothing inside an existing folder.
        platform.fileAnswers << (exists ? file(QStringLiteral("refused.txt"), contents)
                                        : folder.filePath(QStringLiteral("nowhere.txt")));
        press(button("pbVorlesen1"));
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(payload(), QStringLiteral("Mein erster QR-Code!"));
    }

    // No answer is queued, which stands for a dialog closed without a choice. The recorded filter
    // shows that the question was asked once and offered text files.
    void importCancelledChangesNothing()
    {
        press(button("pbVorlesen1"));
        QCOMPARE(platform.fileFilters.size(), 1);
        QVERIFY(platform.fileFilters.first().contains(QLatin1String("*.txt")));
        QCOMPARE(payload(), QStringLiteral("Mein erster QR-Code!"));
        QCOMPARE(counter()->text(), QStringLiteral("20 Zeichen"));
        QVERIFY(platform.messages.isEmpty());
    }

    // An empty file empties the payload, and the window says there is no input.
    void importOfAnEmptyFile()
    {
        platform.fileAnswers << file(QStringLiteral("empty.txt"), QByteArray());
        press(button("pbVorlesen1"));
        QVERIFY(payload().isEmpty());
        QVERIFY(!button("PushButton1")->isEnabled());
        // Unlike the clear button, which stays silent in clearKeepsThePreview, an import that
        // empties the payload raises this toast once. init() removed earlier toasts, so the count
        // belongs to this press.
        QCOMPARE(toastsTitled(QStringLiteral("Keine Eingabe")), 1);
    }

    void importTooltip()
    {
        CustomButton* import = button("pbVorlesen1");
        useLanguage(QStringLiteral("EN"));
        Enter(import);
        // The pointer is kept across the second hover to show that the same item is used again and
        // no new one is made.
        RaziduzoTooltip::ItemPtr item = window()->tooltipController->Item(import);
        QVERIFY(item);
        QCOMPARE(item->Text(), QStringLiteral("Import text from file."));
        Leave(import);
        Enter(import);
        QCOMPARE(window()->tooltipController->Item(import), item);
        QCOMPARE(item->Text(), QStringLiteral("Import text from file."));
        Leave(import);
    }
};

VELTRANO_TEST_MAIN(TestFormsText)
#include "tst_forms_text.moc"
