// The about window (pages, keys, texts, links, notices, the logo and the proportional
// picture scaling) and the rating window (switches, the mail link it hands over, the stars it
// keeps), opened through their menu commands.
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include "app/App.h"
#include "app/Language.h"
#include "assets/Assets.h"
#include "dialogs/about/AboutLinks.h"
#include "dialogs/about/frmAbout.h"
#include "dialogs/about/frmBewertung.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "settings/RaziduzoSettings.h"
#include "support/DialogTestKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomSwitch.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/RaziduzoRating.h"

namespace {

// Reads the label's own palette, so linkLabels can compare the hover colour and the resting colour
// without rendering anything.
QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// Sends the event directly, so the real mouse pointer plays no part and a hover test gives the
// same result wherever it stands. sendEvent returns after the widget has handled the event, so the
// font, colour and tooltip can be checked on the next line.
void enter(QWidget* w)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(w, &event);
}

// The counterpart of enter(). A plain QEvent is enough, because a leave event carries no position.
void leave(QWidget* w)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

// The format has an alpha channel so that sameSizeGivesANewCopy can ask for a transparent picture.
// The fill is needed because a QImage created by size starts with undefined pixels.
QImage filled(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

const QString kTail = QStringLiteral("Version%3A%207.8.1.1%0D%0ASystem%3A%20Linux%0D%0A");

} // namespace

// The tests share one main window and one test platform, both set up in initTestCase. init() and
// cleanup() run around every data row, so a row must not rely on what the row before it opened,
// recorded or switched.
class TestDialogsAbout : public QObject
{
    Q_OBJECT

    ScopedTestPlatform* m_platform = nullptr;
    // Borrowed from Window1::instance() and not deleted here. closingKeepsTheStars uses it to find
    // the settings file.
    Window1* m_window = nullptr;

    // Goes through the menu command rather than constructing the window, so the command itself is
    // tested as well. Gives null when Choose() refuses the command. Tests that expect the window
    // to disappear hold the result in a QPointer, because it is deleted on closing.
    frmAbout* openAbout()
    {
        if (!MenuBar1::instance()->Choose(QStringLiteral("Cop")))
            return nullptr;
        return openedWindow<frmAbout>();
    }
    // Works like openAbout(). Values the window takes over when it opens, such as App's Bewertung
    // and Sprache, have to be set before this call.
    frmBewertung* openRating()
    {
        if (!MenuBar1::instance()->Choose(QStringLiteral("Bewertung")))
            return nullptr;
        return openedWindow<frmBewertung>();
    }

private slots:
    // The order matters: the test platform and its answer for empty values must be in place before
    // Window1::instance() is called, because the opening of the window already depends on them.
    void initTestCase()
    {
        m_platform = new ScopedTestPlatform;
        m_platform->intWhenEmpty = TestPlatform::lowest; // no rating prompt at the opening
        m_window = Window1::instance();
        // Stopped before the window is shown, so that no timeout can run in the middle of a test
        // while it waits in the event loop.
        m_window->Timer1->stop();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase() { delete m_platform; }

    // Several tests count the opened links and messages from nought, so the record of the previous
    // row must be dropped first. openUrlWorks is set again because linkLabels and
    // failedHandOffsShowWhatToCopy switch it off.
    void init()
    {
        m_platform->forget();
        m_platform->openUrlWorks = true;
        QVERIFY(Language::apply(QStringLiteral("DE")));
    }

    // Qt Test calls this after a failed check too, so windows left open by an aborted row don't
    // reach the next one.
    void cleanup()
    {
        QVERIFY(closeModalWindows());
        // Tests write Sprache directly, and ratingMailLink even leaves codes such as "FR" in it,
        // so the code is put back here.
        App::instance()->Sprache = QStringLiteral("DE");
    }

    // ---------------------------------------------------------------- scaling

    void proportionalScale_data()
    {
        // The smaller of the two factors, box width / width and box height / height, decides, and
        // fractions are cut off. For 800 x 600 in 230 x 230 the height is 600 * 230 / 800 = 172.5,
        // which gives 172.
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("result"); // empty: no picture
        // The long side is expected as 229, one short of the box, and the portrait row mirrors
        // this. In the 4:3 row the factor 230 / 1024 has an exact binary form, and there the full
        // 230 is expected.
        QTest::newRow("landscape") << QSize(800, 600) << QSize(230, 230) << QSize(229, 172);
        QTest::newRow("portrait") << QSize(600, 800) << QSize(230, 230) << QSize(172, 229);
        QTest::newRow("4:3") << QSize(1024, 768) << QSize(230, 230) << QSize(230, 172);
        QTest::newRow("square") << QSize(500, 500) << QSize(230, 230) << QSize(230, 230);
        // The width decides: 400 / 1920 is about 0.208 and 300 / 1080 about 0.278, so the height
        // becomes 1080 * 400 / 1920 = 225.
        QTest::newRow("wide box") << QSize(1920, 1080) << QSize(400, 300) << QSize(400, 225);
        // Small pictures grow as well: the factors are 4 and 6, the smaller one is taken, and 100
        // x 50 becomes 400 x 200.
        QTest::newRow("enlarged") << QSize(100, 50) << QSize(400, 300) << QSize(400, 200);
        // The factor is 100 / 10000 = 0.01, so the height of 1 is cut to 0. A picture without
        // height can't exist, hence the null result.
        QTest::newRow("short side comes out 0") << QSize(10000, 1) << QSize(100, 100) << QSize();
        QTest::newRow("box without width") << QSize(100, 100) << QSize(0, 100) << QSize();
        QTest::newRow("box without height") << QSize(100, 100) << QSize(100, 0) << QSize();
        QTest::newRow("negative box") << QSize(100, 100) << QSize(-5, 100) << QSize();
        // The factor 35000 would give 70000 x 35000, with both sides above the limit, so a null
        // picture is expected instead of a huge allocation.
        QTest::newRow("beyond 32767") << QSize(2, 1) << QSize(70000, 70000) << QSize();
        QTest::newRow("no picture") << QSize() << QSize(230, 230) << QSize();
    }
    void proportionalScale()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        QFETCH(QSize, result);
        // A default QSize is -1 x -1 and counts as empty, so the "no picture" row passes a null
        // QImage.
        const QImage picture = source.isEmpty() ? QImage() : filled(source.width(), source.height(), Qt::red);
        const QImage scaled = frmAbout::ProportionalScale(picture, box.width(), box.height());
        // Compares both ways: a null picture where one was expected fails, and so does a picture
        // where none was expected.
        QCOMPARE(scaled.isNull(), result.isEmpty());
        if (!result.isEmpty()) {
            QCOMPARE(scaled.size(), result);
            QVERIFY(!scaled.hasAlphaChannel());
            // The centre is sampled because smoothing at the borders can't reach it. On a plain
            // red source it must stay exactly red.
            QCOMPARE(scaled.pixelColor(result.width() / 2, result.height() / 2), QColor(Qt::red));
        }
    }

    // Covers the case where nothing needs scaling. The caller must still get a picture of its own,
    // with the same pixels.
    void sameSizeGivesANewCopy()
    {
        QImage source = filled(40, 30, Qt::blue);
        // A single odd pixel shows that the content is copied one to one. Any resampling would
        // blur or move it.
        source.setPixelColor(3, 4, Qt::yellow);
        const QImage scaled = frmAbout::ProportionalScale(source, 40, 30);
        QCOMPARE(scaled.size(), source.size());
        // QImage shares its data implicitly, and a shallow copy has the same cache key as its
        // source. Different keys therefore show that the result isn't just another handle on the
        // source.
        QVERIFY(scaled.cacheKey() != source.cacheKey());
        QCOMPARE(scaled.pixelColor(3, 4), QColor(Qt::yellow));
        // Transparent areas show the white ground.
        const QImage clear = frmAbout::ProportionalScale(filled(10, 10, Qt::transparent), 10, 10);
        QCOMPARE(clear.pixelColor(5, 5), QColor(Qt::white));
    }

    // ---------------------------------------------------------------- about window

    void aboutOpensInBothLanguages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("licences");
        QTest::addColumn<QString>("dated");
        QTest::addColumn<QString>("plugins");
        QTest::addColumn<QString>("pictures");
        QTest::newRow("German") << "DE"
                                << "Lizenzen & Plugins"
                                << "Stand vom: "
                                << "Verwendete Plugins:"
                                << "Hinweis zu den verwendeten Grafiken und Bildern:";
        QTest::newRow("English") << "EN"
                                 << "Licences & Plugins"
                                 << "Status from: "
                                 << "Plugins used:"
                                 << "Notice Regarding Images and Graphics Used:";
    }
    // Applies the language before opening, then checks the texts on the main page and finally
    // walks through the four pages.
    void aboutOpensInBothLanguages()
    {
        QFETCH(QString, code);
        QFETCH(QString, licences);
        QFETCH(QString, dated);
        QFETCH(QString, plugins);
        QFETCH(QString, pictures);
        QVERIFY(Language::apply(code));
        frmAbout* w = openAbout();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("About"));
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);
        QCOMPARE(w->lblVersion->text(), QStringLiteral("Version 7.8.1.1"));
        // Only the wording before the date is fixed. The next check makes sure that something
        // follows it.
        QVERIFY2(w->lblDatum->text().startsWith(dated), qPrintable(w->lblDatum->text()));
        QVERIFY(w->lblDatum->text().size() > dated.size());
        // A single "&" in a button text marks a keyboard shortcut and isn't drawn. To show
        // "Lizenzen & Plugins" the button must hold "Lizenzen && Plugins".
        QCOMPARE(w->PictureButton1->text(), QString(licences).replace(QLatin1Char('&'), QStringLiteral("&&")));
        QCOMPARE(w->lblPlugins->text(), plugins);
        QCOMPARE(w->lblKI0->text(), pictures);
        // qVersion() names the Qt library loaded at run time, so this check survives a Qt update
        // without a change here.
        QCOMPARE(w->lblPlugin1->text(), QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));
        QCOMPARE(w->lblGSversion->text(), QStringLiteral("R52"));
        QCOMPARE(w->Button2->text(), QStringLiteral("OK"));
        // The logo fills its canvas.
        QCOMPARE(w->Canvas1->Backdrop().size(), QSize(230, 230));
        // Paragraphs of the notes are parted by one empty line, with none after the last.
        QCOMPARE(w->lblKI->text().count(QStringLiteral("\n\n")), 2);
        QVERIFY(!w->lblSoundText->text().endsWith(QLatin1Char('\n')));
        // Each page is brought to the front before visibleMisfits looks at the window. Comparing
        // with an empty string makes a failure print what it returned.
        for (int page = 0; page < 4; ++page) {
            w->PagePanel1->setSelectedPanelIndex(page);
            QCOMPARE(visibleMisfits(w), QString());
            saveScreenshot(*w, QStringLiteral("frmAbout_%1_%2").arg(code).arg(page));
        }
    }

    // Esc works in two steps here: from another page it goes back to page 0, and only on page 0
    // does it close the window.
    void pageButtonsAndEsc()
    {
        QPointer<frmAbout> w = openAbout();
        // From left to right: licences, sounds, pictures.
        QVERIFY(w->PictureButton1->x() < w->PictureButton3->x());
        QVERIFY(w->PictureButton3->x() < w->PictureButton2->x());
        // The numbers in the button names don't match the page indexes: button 1 shows page 2 and
        // button 2 shows page 1. The repeated last entry checks that a second press stays on page
        // 3 instead of switching back.
        const QList<QPair<PictureButton*, int>> presses = {{w->PictureButton1, 2},
                                                           {w->PictureButton2, 1},
                                                           {w->PictureButton3, 3},
                                                           {w->PictureButton3, 3}};
        for (const auto& [button, page] : presses) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(w->PagePanel1->SelectedPanelIndex(), page);
            QVERIFY(w->Button2->isVisible());
        }
        // An ordinary key must not change the page, so the page change that follows is due to Esc
        // alone.
        QTest::keyClick(w, Qt::Key_A);
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 3);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w);
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);
        QTest::keyClick(w, Qt::Key_Escape);
        // The window is deleted through the event loop after closing, so the test has to wait
        // until the QPointer becomes null.
        QTRY_VERIFY(!w);

        // A new window starts on the main page, whichever page the last one showed.
        w = openAbout();
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);
    }

    // Differs from pageButtonsAndEsc: when the key arrives in the notice text, Esc closes the
    // window from page 2 without a stop on the main page.
    void escInTheNoticeClosesAtOnce()
    {
        QPointer<frmAbout> w = openAbout();
        QTest::mouseClick(w->PictureButton1, Qt::LeftButton);
        const QString notice = w->TextArea1->toPlainText();
        w->TextArea1->setFocus();
        // Typing must leave the notice as it is, yet the same field still has to pass on Esc.
        QTest::keyClicks(w->TextArea1, QStringLiteral("xyz"));
        QCOMPARE(w->TextArea1->toPlainText(), notice);
        QTest::keyClick(w->TextArea1, Qt::Key_Escape);
        QTRY_VERIFY(!w);
    }

    void noticesNameWhatTheProgramShips_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("licence");
        QTest::newRow("Qt") << "Qt 6"
                            << "GNU Lesser General Public License v3";
        QTest::newRow("zxing-cpp") << "ZXing-C++"
                                   << "Apache License 2.0";
        QTest::newRow("ZBar") << "ZBar"
                              << "GNU Lesser General Public License v2.1 or later";
        QTest::newRow("libzint") << "libzint"
                                 << "BSD 3-Clause License";
        QTest::newRow("libzip") << "libzip"
                                << "BSD 3-Clause License";
        QTest::newRow("stb") << "stb_image_write"
                             << "MIT License";
        QTest::newRow("giflib") << "giflib"
                                << "MIT License";
        QTest::newRow("zlib") << "zlib"
                              << "zlib License";
        QTest::newRow("icon font") << "Fork Awesome"
                                   << "SIL Open Font License 1.1";
        QTest::newRow("letters in the pictures") << "DejaVu Sans"
                                                 << "Bitstream Vera License";
    }
    // Looks the component up in the notice shown by the window and expects its licence in the same
    // block, so a licence listed under a different component doesn't count.
    void noticesNameWhatTheProgramShips()
    {
        QFETCH(QString, component);
        QFETCH(QString, licence);
        frmAbout* w = openAbout();
        const QString notice = w->TextArea1->toPlainText();
        // The component and its licence stand in one block.
        const qsizetype at = notice.indexOf(component);
        QVERIFY2(at >= 0, qPrintable(component));
        // Blocks are parted by an empty line. For the last block indexOf gives -1, and the
        // negative length then makes mid() run to the end of the text.
        const qsizetype block = notice.indexOf(QStringLiteral("\n\n"), at);
        QVERIFY2(notice.mid(at, block - at).contains(licence), qPrintable(notice.mid(at, block - at)));
    }

    // The label column holds object names for findChild, so renaming a label in the window needs a
    // change here. Addresses are given in their encoded form.
    void linkLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("web site") << "lblURLDeveloper"
                                  << "https://www.veltrano.example"
                                  << "Gehe zur Website des Herstellers."
                                  << "Go to the website of the developer.";
        QTest::newRow("mail") << "lblMailDeveloper"
                              << "mailto:support@veltrano.example?subject=Veltrano%20V7.8.1.1"
                              << "Öffne eine neue E-Mail im E-Mail-Programm."
                              << "Open a new email in the email programme.";
        QTest::newRow("code name") << "lblCodename"
                                   << "https://notes.veltrano.example/VLNR/lagune"
                                   << "Öffnet die Informationsseite im Browser."
                                   << "Opens the information page in the browser.";
        QTest::newRow("framework") << "lblURLMonkeybread"
                                   << "https://www.qt.io"
                                   << "Gehe zur Website des Plugins"
                                   << "Go to the website of the plugin.";
    }
    // Takes one link label through its whole life: at rest, hovered, left, hovered in another
    // language, clicked, and clicked when nothing can open the address.
    void linkLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, address);
        QFETCH(QString, german);
        QFETCH(QString, english);
        frmAbout* w = openAbout();
        // findChild goes by object name and gives null if the name is missing or belongs to
        // another kind of widget.
        auto* link = w->findChild<QLabel*>(label);
        QVERIFY(link);
        QVERIFY(!link->font().underline());
        enter(link);
        QVERIFY(link->font().underline());
        QCOMPARE(textColour(link), QColor(0, 102, 204));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->toolTip(), german);
        leave(link);
        QVERIFY(!link->font().underline());
        QCOMPARE(textColour(link), QColor(0, 150, 255));
        // The tooltip follows the language of the moment.
        App::instance()->Sprache = QStringLiteral("EN");
        enter(link);
        QCOMPARE(link->toolTip(), english);

        // Only the left button opens a link. The right click comes first, while the record is
        // still empty, so an unwanted opening would show.
        QTest::mouseClick(link, Qt::RightButton);
        QVERIFY(m_platform->opened.isEmpty());
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(m_platform->opened.size(), 1);
        // Compared in encoded form, because the subject's "%20" is part of what must be handed
        // over and QUrl's readable form would turn it into a space.
        QCOMPARE(QString::fromUtf8(m_platform->opened.first().toEncoded()), address);
        QVERIFY(m_platform->messages.isEmpty());

        // Without a browser or mail program the link says so, with the address to copy.
        m_platform->openUrlWorks = false;
        QTest::mouseClick(link, Qt::LeftButton);
        // The platform records the attempt even though it fails, so the count rises to 2 while the
        // single message tells of the failure.
        QCOMPARE(m_platform->opened.size(), 2);
        QCOMPARE(m_platform->messages.size(), 1);
        const QUrl opened(m_platform->opened.constLast());
        // For a mailto link path() is the bare mail address without the subject, which is what a
        // user would copy. For web links the whole address must appear.
        const QString shown = opened.scheme() == QLatin1String("mailto") ? opened.path() : address;
        QVERIFY2(m_platform->messages.constFirst().contains(shown), qPrintable(m_platform->messages.constFirst()));
    }

    // A missing picture must not stop the window from opening. Only the canvas stays empty, and
    // the texts are still filled in.
    void missingLogoLeavesTheCanvasEmpty()
    {
        QTemporaryDir empty;
        Assets::setFolderForTesting(empty.path());
        frmAbout* w = openAbout();
        // Put back before the first check, because a failed QVERIFY leaves the function at once
        // and later tests would then look in the empty folder.
        Assets::setFolderForTesting(QString());
        QVERIFY(w && w->isVisible());
        QVERIFY(w->Canvas1->Backdrop().isNull());
        QCOMPARE(w->lblVersion->text(), QStringLiteral("Version 7.8.1.1"));
    }

    // ---------------------------------------------------------------- rating window

    void ratingMailLink_data()
    {
        // Each link has an encoded subject with the stars, then a body of message, three line
        // breaks, publication line, shared tail and stars line. Numbers drop a needless fraction,
        // so 4.0 becomes "4", and 3.5 keeps its point in German too.
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("stars");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("publish");
        QTest::addColumn<QString>("link");
        const QString to = QStringLiteral("mailto:support@veltrano.example?subject=");
        QTest::newRow("German, 3.5 stars, no publication")
            << "DE" << 3.5 << "" << false
            << to
                   + "Bewertung%20Veltrano%20%283.5%20%E2%AD%90%EF%B8%8F%29&body=%0D%0A%0D%0A%0D%0A"
                     "Ver%C3%B6ffentlichung%3A%20KEINE%20VER%C3%96FFENTLICHUNG%0D%0A"
                   + kTail + "Sterne%3A%203.5";
        QTest::newRow("English, 4 stars, publication")
            << "EN" << 4.0 << "Great" << true
            << to
                   + "Rating%20Veltrano%20%284%20%E2%AD%90%EF%B8%8F%29&body=Great%0D%0A%0D%0A%0D%0A"
                     "Publication%3A%20Anonymized%20publication%20approved.%0D%0A"
                   + kTail + "Stars%3A%204";
        // Each of these characters has a meaning in a link: a bare "&" would begin another field
        // and "#" would cut off the rest. They must arrive as %26 and %23, and the percent sign
        // itself as %25.
        QTest::newRow("characters that would end or add a field")
            << "EN" << 5.0 << "Tom & Jerry #1, 100% a+b=c?x" << false
            << to
                   + "Rating%20Veltrano%20%285%20%E2%AD%90%EF%B8%8F%29&body="
                     "Tom%20%26%20Jerry%20%231%2C%20100%25%20a%2Bb%3Dc%3Fx%0D%0A%0D%0A%0D%0A"
                     "Publication%3A%20NO%20PUBLICATION%0D%0A"
                   + kTail + "Stars%3A%205";
        // LF, CR LF and a lone CR each become a single %0D%0A. The message ends with a break of
        // its own, so four breaks follow "vier": that one plus the usual three. Zero stars are
        // sent as "0".
        QTest::newRow("every kind of line break")
            << "DE" << 0.0 << "eins\nzwei\r\ndrei\rvier\n"
            << true
            << to
                   + "Bewertung%20Veltrano%20%280%20%E2%AD%90%EF%B8%8F%29&body="
                     "eins%0D%0Azwei%0D%0Adrei%0D%0Avier%0D%0A%0D%0A%0D%0A%0D%0A"
                     "Ver%C3%B6ffentlichung%3A%20Anonymisierte%20Ver%C3%B6ffentlichung%20genehmigt.%0D%0A"
                   + kTail + "Sterne%3A%200";
        // The lower-case code must give the German texts too. The emoji lies outside the 16-bit
        // range and has to come out as one four-byte UTF-8 sequence.
        QTest::newRow("umlauts and emoji")
            << "de" << 2.5 << "Grüße 😀" << false
            << to
                   + "Bewertung%20Veltrano%20%282.5%20%E2%AD%90%EF%B8%8F%29&body=Gr%C3%BC%C3%9Fe%20%F0%9F%98%80"
                     "%0D%0A%0D%0A%0D%0AVer%C3%B6ffentlichung%3A%20KEINE%20VER%C3%96FFENTLICHUNG%0D%0A"
                   + kTail + "Sterne%3A%202.5";
        QTest::newRow("unknown language sends nothing") << "FR" << 3.0 << "x" << true << "";
    }
    // Checks the link builder on its own first, then the window with the same input, so a failure
    // shows which of the two is wrong.
    void ratingMailLink()
    {
        QFETCH(QString, code);
        QFETCH(double, stars);
        QFETCH(QString, message);
        QFETCH(bool, publish);
        QFETCH(QString, link);
        QCOMPARE(AboutLinks::ratingMail(code, stars, message, publish), link);

        // The window hands exactly that link to the desktop.
        App::instance()->Sprache = code;
        frmBewertung* w = openRating();
        QVERIFY(w);
        w->RaziduzoRating1->setValue(stars);
        w->TextArea1->setPlainText(message);
        (publish ? w->chkVeroeffentlicht : w->CheckBox1)->setValue(true);
        // Read back instead of comparing with the message column, because the text field turns
        // every kind of line break into "\n" and would differ from the input in the line break
        // row.
        const QString typed = w->TextArea1->toPlainText();
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        // For the unknown language the link is empty, and then nothing at all may be opened, not
        // even an empty address.
        QCOMPARE(m_platform->opened.size(), link.isEmpty() ? 0 : 1);
        if (!link.isEmpty())
            QCOMPARE(QString::fromLatin1(m_platform->opened.first().toEncoded()), link);
        // The window stays as it was.
        QVERIFY(w->isVisible());
        QCOMPARE(w->TextArea1->toPlainText(), typed);
    }

    void ratingOpensInBothLanguages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("send");
        QTest::newRow("German") << "DE"
                                << "Bewertung"
                                << "Bewertung und Nachricht per E-Mail senden...";
        QTest::newRow("English") << "EN"
                                 << "Rating"
                                 << "Send rating and message by e-mail...";
    }
    // Checks the state right after opening: the stars come from App, the switches are off, and
    // sending is locked while closing is possible.
    void ratingOpensInBothLanguages()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, send);
        QVERIFY(Language::apply(code));
        // Set before opening, because the window takes its first value from here. The half star
        // shows that the value isn't rounded.
        App::instance()->Bewertung = 4.5;
        frmBewertung* w = openRating();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->Button2->text(), send);
        QCOMPARE(w->RaziduzoRating1->Value(), 4.5);
        // The format stays German in both rows, so the English window is expected to hold it as
        // well.
        QCOMPARE(w->RaziduzoRating1->ValueFormat(), QStringLiteral("%1 Sterne"));
        QVERIFY(!w->CheckBox1->Value() && !w->chkVeroeffentlicht->Value() && !w->chkNewsletter->Value());
        QVERIFY(!w->TextArea1->isEnabled());
        QVERIFY(!w->Button2->isEnabled());
        QVERIFY(w->Button1->isEnabled());
        QCOMPARE(visibleMisfits(w), QString());
        saveScreenshot(*w, QStringLiteral("frmBewertung_") + code);
    }

    // Follows the two switches that unlock the message. Turning one on opens the field and the
    // send button, and turning one off locks both but keeps the text.
    void switchesOpenAndCloseTheMessage()
    {
        frmBewertung* w = openRating();
        // Works although the field is still disabled, since only user input is blocked. The text
        // has to survive all the switching below.
        w->TextArea1->setPlainText(QStringLiteral("schon geschrieben"));
        QTest::mouseClick(w->chkVeroeffentlicht, Qt::LeftButton);
        QVERIFY(w->TextArea1->isEnabled());
        QVERIFY(w->Button2->isEnabled());
        // The cursor goes to the end of the existing text, so typing continues there instead of in
        // front of it.
        QCOMPARE(w->TextArea1->textCursor().position(), w->TextArea1->toPlainText().size());
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
        QVERIFY(w->Button2->isEnabled());
        // Either switch turned off closes the message, though the other is still on.
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
        QVERIFY(!w->TextArea1->isEnabled());
        QVERIFY(!w->Button2->isEnabled());
        QCOMPARE(w->TextArea1->toPlainText(), QStringLiteral("schon geschrieben"));
        // The other switch has been on all the time, so it is the act of turning one on that opens
        // the message again.
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
        QVERIFY(w->Button2->isEnabled());
        // The labels beside the switches are no part of them.
        QTest::mouseClick(w->Label2, Qt::LeftButton);
        QVERIFY(w->chkVeroeffentlicht->Value());
    }

    // One press on the send button hands over two addresses, the mail first and the newsletter
    // page second. CheckBox1 is turned on because the send button is disabled without it.
    void newsletterOpensAfterTheMail()
    {
        frmBewertung* w = openRating();
        QTest::mouseClick(w->chkNewsletter, Qt::LeftButton);
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        QCOMPARE(m_platform->opened.size(), 2);
        QCOMPARE(m_platform->opened[0].scheme(), QStringLiteral("mailto"));
        QCOMPARE(m_platform->opened[1].toString(), App::WebAddress(QStringLiteral("KostenlosenNewsletter")));
    }

    // Without a mail program or a browser, the mail and the page's address are shown to
    // copy, the typed message as plain text with its line breaks.
    void failedHandOffsShowWhatToCopy_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("later");  // the launcher takes both and gives up afterwards
        QTest::addColumn<bool>("closed"); // the window is closed before the launcher gives up
        QTest::addColumn<QString>("mailText");
        QTest::addColumn<QString>("pageText");
        // In both texts %1 stands for an address that the test fills in: the support mail address
        // here, the newsletter page in the page text.
        const char* const germanMail =
            "Das E-Mail-Programm ließ sich nicht öffnen. Sie können die Nachricht kopieren und selbst senden:\n\n"
            "An: %1\nBetreff: Bewertung Veltrano (3 ⭐️)\n\n<b>Gut</b>\nzweite Zeile";
        const char* const germanPage = "Die Seite konnte nicht im Browser geöffnet werden. Sie können die Adresse "
                                       "kopieren und selbst im Browser öffnen:\n\n%1";
        QTest::newRow("German") << "DE" << false << false << germanMail << germanPage;
        QTest::newRow("German, launcher gives up") << "DE" << true << false << germanMail << germanPage;
        QTest::newRow("German, launcher gives up after closing") << "DE" << true << true << germanMail << germanPage;
        QTest::newRow("English")
            << "EN" << false << false
            << "The mail program could not be opened. You can copy the message and send it yourself:\n\n"
               "To: %1\nSubject: Rating Veltrano (3 ⭐️)\n\n<b>Gut</b>\nzweite Zeile"
            << "The page could not be opened in the browser. You can copy the address and open it in your browser "
               "yourself:\n\n%1";
    }
    // Covers three moments of failure: at once, later with the window open, and later with the
    // window gone. Both texts must reach the user in every case.
    void failedHandOffsShowWhatToCopy()
    {
        QFETCH(QString, code);
        QFETCH(bool, later);
        QFETCH(bool, closed);
        QFETCH(QString, mailText);
        QFETCH(QString, pageText);
        App::instance()->Sprache = code;
        // With true the platform accepts both addresses at first and launchersFail() reports the
        // failure later. With false each attempt fails at once.
        m_platform->openUrlWorks = later;
        QList<QPointer<QWidget>> parents;
        // Notes the parent of each message box. QPointers are used because a parent window may be
        // deleted before the list is compared.
        m_platform->duringMessage = [&parents](QWidget* parent) { parents << parent; };
        // The callback refers to the local list, so it must be removed before the list goes. The
        // guard is declared after the list and is therefore destroyed first, also when a failed
        // check returns early.
        const auto noMoreParents = qScopeGuard([this] { m_platform->duringMessage = nullptr; });
        QPointer<frmBewertung> w = openRating();
        QVERIFY(w);
        w->RaziduzoRating1->setValue(3);
        w->TextArea1->setPlainText(QStringLiteral("<b>Gut</b>\nzweite Zeile"));
        QTest::mouseClick(w->chkNewsletter, Qt::LeftButton);
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        QCOMPARE(m_platform->opened.size(), 2);
        if (later) {
            QVERIFY(m_platform->messages.isEmpty());
            if (closed) {
                QTest::mouseClick(w->Button1, Qt::LeftButton);
                // The window has to be really gone before the launchers fail, or the messages
                // would still find it as their parent.
                QTRY_VERIFY(!w);
            }
            m_platform->launchersFail();
        }
        QCOMPARE(m_platform->messages.size(), 2);
        // Over the window while it is open, on their own once it has gone.
        QCOMPARE(parents.size(), 2);
        for (const QPointer<QWidget>& parent : parents)
            QCOMPARE(parent.data(), closed ? nullptr : static_cast<QWidget*>(w.data()));
        QStringList read;
        for (const QString& box : m_platform->messages) {
            // The boxes hold HTML. Converted to plain text, the typed "<b>Gut</b>" must still be
            // readable with its tags, which works only if it was escaped and not taken as bold
            // type.
            QString text = QTextDocumentFragment::fromHtml(box).toPlainText();
            // Line breaks may come back as U+2028 or CR LF, so both are turned into "\n" before
            // comparing.
            text.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            read << text;
        }
        // The mail text is compared only up to the end of the typed message, whereas the page text
        // has to match in full.
        QVERIFY2(read.first().startsWith(mailText.arg(AboutLinks::supportMail())), qPrintable(read.first()));
        QCOMPARE(read.last(), pageText.arg(App::WebAddress(QStringLiteral("KostenlosenNewsletter"))));
        QVERIFY(closed || w->isVisible());
    }

    void closingKeepsTheStars_data()
    {
        QTest::addColumn<int>("how"); // 0 close button, 1 Esc in the window, 2 Esc in the message
        QTest::addColumn<double>("stars");
        QTest::newRow("close button") << 0 << 3.5;
        QTest::newRow("Esc") << 1 << 5.0;
        QTest::newRow("Esc in the message, no stars") << 2 << 0.0;
    }
    // Closes the window in one of three ways and expects the stars both in App and in the settings
    // file, with no mail sent.
    void closingKeepsTheStars()
    {
        QFETCH(int, how);
        QFETCH(double, stars);
        // None of the rows uses 1, so a value that was simply left alone can't pass the check.
        App::instance()->Bewertung = 1;
        QPointer<frmBewertung> w = openRating();
        w->RaziduzoRating1->setValue(stars);
        if (how == 0) {
            QTest::mouseClick(w->Button1, Qt::LeftButton);
        } else if (how == 1) {
            QTest::keyClick(w, Qt::Key_Escape);
        } else {
            // The message field is disabled until a switch is on, and a disabled widget doesn't
            // handle keys, so Esc would have no effect there.
            w->CheckBox1->setValue(true);
            QTest::keyClick(w->TextArea1, Qt::Key_Escape);
        }
        QTRY_VERIFY(!w);
        QCOMPARE(App::instance()->Bewertung, stars);
        // A second settings object reads the file again, which shows that closing wrote the value
        // to disk and didn't just keep it in memory.
        RaziduzoSettings reread(QFileInfo(m_window->mySettings->FilePath()));
        reread.Load();
        QCOMPARE(RaziduzoSettings::DoubleValue(reread.GetValue(QStringLiteral("Bewertung"))), stars);
        QVERIFY(m_platform->opened.isEmpty());
    }
};

// A class with Q_OBJECT in a .cpp file needs its generated .moc file included in the same file,
// after the class definition, or linking fails.
VELTRANO_TEST_MAIN(TestDialogsAbout)
#include "tst_dialogs_about.moc"
