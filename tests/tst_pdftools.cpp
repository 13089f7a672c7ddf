// The PDF tools window: its pages, the consent to the services' terms, the hand-off of the
// service pages to the browser (and what happens when the browser cannot be reached), the
// hosts that the settings give, and its texts in both languages.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include "app/App.h"
#include "app/Language.h"
#include "settings/RaziduzoSettings.h"
#include "settings/ServiceAddresses.h"
#include "support/CaptionFit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "tools/pdftools/frmPDFtools.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"

namespace {

// The expected addresses carry the hosts that apply when no settings are given and are compared
// whole, so a change of scheme, host, path or query fails launch() and
// failedHandOffShowsTheAddress().
const QUrl kUpload(QStringLiteral("https://www.veltrano.example/tools/zarnik/index.php?f=2"));
const QUrl kCompress(QStringLiteral("https://www.veltrano.example/tools/velmora/index.php?k=1"));
const QUrl kHelp(QStringLiteral(
    "https://help.veltrano.example/VLNR/b/BDBB17A1-05B5-4114-AA51-52450C8EC757/PDF-Upload-und-Komprimierung"));
const QUrl kTerms(QStringLiteral(
    "https://help.veltrano.example/VLNR/b/2A5D6741-F9B6-4C10-A3FD-33504B9B6400/Nutzungsvereinbarung-PDF-Upload-Die"));

// A window that deletes itself after close() only posts a DeferredDelete event, so its pointer
// would still be set right afterwards. Sending the posted deletions first (a null receiver means
// those of all objects) lets the QPointer clear itself. The call thus has an effect besides its
// answer: raw pointers to a closed window dangle after it.
bool gone(QPointer<frmPDFtools>& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}

// The user ticks a box (the tick goes through the box's own click).
void tick(CustomCheckBox* box)
{
    // The click toggles and does not set: consent() calls this on a ticked box to untick it. The
    // dialog is answered within the click, so m_platform.dialogAnswer has to be set beforehand.
    box->click();
}

} // namespace

class TestPdfTools : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // Becomes null by itself when the window is deleted, which is how gone() and cleanup() learn
    // that a test has already closed it.
    QPointer<frmPDFtools> m_window;

    // The window is fetched from instance() and noted in m_window for cleanup(). The raw pointer
    // returned is good only until the window goes; ask m_window whether it still exists.
    frmPDFtools* openWindow(RaziduzoSettings* settings = nullptr)
    {
        frmPDFtools::open(settings);
        m_window = frmPDFtools::instance();
        return m_window;
    }

    // Opens a service page with its box ticked and the terms accepted.
    frmPDFtools* agreedOn(frmPDFtools::Page page)
    {
        frmPDFtools* w = openWindow();
        // Set before the tick: with the Cancel from init() the box would end up unticked and the
        // launch button locked.
        m_platform.dialogAnswer = Platform::Answer::Action;
        if (page == frmPDFtools::UploadPage) {
            w->btnPDFupload->click();
            tick(w->chkPDFakzeptiert);
        } else {
            w->btnPDFkomprimieren->click();
            tick(w->chkPDFakzeptiert2);
        }
        m_platform.dialogs.clear();
        return w;
    }

private slots:
    // Platform is given the address of a member, so cleanupTestCase() has to withdraw it before
    // the test object dies.
    void initTestCase() { Platform::setInstance(&m_platform); }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // Runs before each test and each data row. Some tests leave the program in English and one
        // leaves openUrlWorks false, so both are put back here. With Cancel as the starting
        // answer, a tick counts as consent only where a test asks for it.
        QVERIFY(Language::apply(QStringLiteral("DE")));
        m_platform.forget();
        m_platform.openUrlWorks = true;
        m_platform.dialogAnswer = Platform::Answer::Cancel;
    }

    void cleanup()
    {
        // Runs after a failed row too, so that no window is left over for the next opening.
        // m_window is null if the test opened none or has already seen it deleted; otherwise the
        // window must delete itself after close().
        if (m_window)
            m_window->close();
        QVERIFY(gone(m_window));
    }

    void opensOnTheMenuPage()
    {
        frmPDFtools* w = openWindow();
        // The window is modal although open() has already returned, so the test goes on clicking
        // instead of waiting in a dialog's loop.
        QCOMPARE(QApplication::activeModalWidget(), w);
        QCOMPARE(w->objectName(), QStringLiteral("frmPDFtools"));
        QCOMPARE(w->windowTitle(), QStringLiteral("PDF Upload und Komprimierung"));
        QCOMPARE(w->size(), QSize(676, 442));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);
        QVERIFY(!w->btnHauptmenue->isEnabled());
        // isHidden() asks for the box's own state, whereas isVisible() would also depend on the
        // window being shown. Hidden or not, the box starts ticked, so a service page first opens
        // with closing switched on.
        QVERIFY(w->chkFensterClose->isHidden());
        QVERIFY(w->chkFensterClose->isChecked());
        QVERIFY(!w->chkPDFakzeptiert->isChecked());
        QVERIFY(!w->chkPDFakzeptiert2->isChecked());
        QVERIFY(!w->btnPDFupTool->isEnabled());
        QVERIFY(!w->btnPDkompTool->isEnabled());
        QVERIFY(!w->Canvas1->Backdrop().isNull());
        QVERIFY(!w->canHeaderIcon->Backdrop().isNull());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        saveScreenshot(*w, QStringLiteral("pdftools_menu"));
    }

    // The descriptions hold one empty line between paragraphs and none at the end.
    void descriptionsHaveTheirParagraphs()
    {
        frmPDFtools* w = openWindow();
        // Three parts mean two empty lines. A doubled gap of four line feeds would add an empty
        // part and make the count 4, and so would an empty line after the last paragraph. The
        // check for a final full stop also catches a single line feed at the end.
        QCOMPARE(w->lblTextMenu->text().split(QStringLiteral("\n\n")).size(), 3);
        QCOMPARE(w->lblTextMenu1->text().split(QStringLiteral("\n\n")).size(), 3);
        QCOMPARE(w->lblTextMenu2->text().split(QStringLiteral("\n\n")).size(), 2);
        for (const QLabel* label : {w->lblTextMenu, w->lblTextMenu1, w->lblTextMenu2})
            QVERIFY(label->text().endsWith(QLatin1Char('.')));
    }

    // Menu, service page, back and the other service page; each page keeps its consent.
    void pagesKeepTheirState()
    {
        frmPDFtools* w = openWindow();
        m_platform.dialogAnswer = Platform::Answer::Action;
        w->btnPDFupload->click();
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 1);
        QVERIFY(w->btnHauptmenue->isEnabled());
        QVERIFY(!w->chkFensterClose->isHidden());
        tick(w->chkPDFakzeptiert);
        w->chkFensterClose->click();

        w->btnHauptmenue->click();
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);
        QVERIFY(!w->btnHauptmenue->isEnabled());
        QVERIFY(w->chkFensterClose->isHidden());
        w->btnHauptmenue->click(); // disabled: nothing happens
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);

        w->btnPDFkomprimieren->click();
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 2);
        // The consent given on the upload page does not unlock this one, while the closing choice
        // is one box for both pages and is still unticked from there.
        QVERIFY(!w->btnPDkompTool->isEnabled());
        QVERIFY(!w->chkFensterClose->isChecked());
        w->btnHauptmenue->click();
        w->btnPDFupload->click();
        // The tick and the unlocked button have survived the change of pages, and the dialog count
        // below stays at 1, so returning does not ask for the consent again.
        QVERIFY(w->chkPDFakzeptiert->isChecked());
        QVERIFY(w->btnPDFupTool->isEnabled());
        QCOMPARE(m_platform.dialogs.size(), 1);
    }

    void consent_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Platform::Answer>("answer");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QList<QUrl>>("opened");
        // Two pages times three answers give six rows. Action agrees, Cancel refuses, and
        // Alternate opens the terms but counts as no consent, so the user has to tick again after
        // reading them.
        for (const int page : {int(frmPDFtools::UploadPage), int(frmPDFtools::CompressPage)}) {
            const QByteArray name = page == frmPDFtools::UploadPage ? "upload" : "compress";
            QTest::newRow(name + ": understood") << page << Platform::Answer::Action << true << QList<QUrl>();
            QTest::newRow(name + ": cancelled") << page << Platform::Answer::Cancel << false << QList<QUrl>();
            QTest::newRow(name + ": terms of use")
                << page << Platform::Answer::Alternate << false << QList<QUrl>{kTerms};
        }
    }
    void consent()
    {
        QFETCH(int, page);
        QFETCH(Platform::Answer, answer);
        QFETCH(bool, agreed);
        QFETCH(QList<QUrl>, opened);
        frmPDFtools* w = openWindow();
        const bool upload = page == frmPDFtools::UploadPage;
        (upload ? w->btnPDFupload : w->btnPDFkomprimieren)->click();
        CustomCheckBox* box = upload ? w->chkPDFakzeptiert : w->chkPDFakzeptiert2;
        PictureButton* launch = upload ? w->btnPDFupTool : w->btnPDkompTool;
        PictureButton* otherLaunch = upload ? w->btnPDkompTool : w->btnPDFupTool;

        // Set only now, as it is the tick that asks. The count of 1 below therefore also shows
        // that opening the page brought up no dialog.
        m_platform.dialogAnswer = answer;
        tick(box);
        // One dialog: the program's own untick after a refusal asks nothing.
        QCOMPARE(m_platform.dialogs.size(), 1);
        QCOMPARE(box->isChecked(), agreed);
        QCOMPARE(launch->isEnabled(), agreed);
        QVERIFY(!otherLaunch->isEnabled());
        // Empty except in the terms rows; agreeing by itself opens nothing, it only unlocks the
        // launch button.
        QCOMPARE(m_platform.opened, opened);

        // Unticking never asks; ticking again always does.
        if (agreed) {
            tick(box);
            QVERIFY(!launch->isEnabled());
            QCOMPARE(m_platform.dialogs.size(), 1);
        }
        // The box is unticked here in either case, by the program after a refusal or by the click
        // above after an agreement. This click therefore ticks it, and the count goes from 1 to 2.
        tick(box);
        QCOMPARE(m_platform.dialogs.size(), 2);
    }

    void termsSummary_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons"); // action, alternate, cancel
        // The number of paragraphs and the exact last one together notice a text that was cut
        // short, without the whole of it being repeated here. The languages differ: 8 paragraphs
        // in German, 7 in English.
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("last");
        QTest::newRow("German") << "DE"
                                << "Datenschutzhinweis & Nutzungsbedingungen"
                                << QStringList{"Verstanden", "Nutzungsvereinbarung", "Abbrechen"} << 8
                                << "Details entnehmen Sie bitte der vollständigen Nutzungsvereinbarung.";
        QTest::newRow("English") << "EN"
                                 << "Privacy Notice & Terms of Use"
                                 << QStringList{"Understood", "Terms of Use", "Cancel"} << 7
                                 << "Only PDF files within the specified upload size and in compliance with "
                                    "applicable law are permitted. Misuse may result in deletion and exclusion.";
    }
    void termsSummary()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(int, paragraphs);
        QFETCH(QString, last);
        QVERIFY(Language::apply(language));
        frmPDFtools* w = openWindow();
        w->btnPDFupload->click();
        tick(w->chkPDFakzeptiert);
        QCOMPARE(m_platform.dialogs.size(), 1);
        const TestPlatform::Dialog& dialog = m_platform.dialogs.constFirst();
        QCOMPARE(dialog.title, title);
        // The extra parentheses keep the commas between the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{dialog.action, dialog.alternate, dialog.cancel}), buttons);
        const QStringList parts = dialog.message.split(QStringLiteral("\n\n"));
        QCOMPARE(parts.size(), paragraphs);
        QCOMPARE(parts.constLast(), last);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        saveScreenshot(*w, QStringLiteral("pdftools_upload_") + language);
    }

    void launch_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("closeWindow");
        QTest::addColumn<QUrl>("address");
        QTest::newRow("upload, window closes") << int(frmPDFtools::UploadPage) << true << kUpload;
        QTest::newRow("upload, window stays") << int(frmPDFtools::UploadPage) << false << kUpload;
        QTest::newRow("compress, window closes") << int(frmPDFtools::CompressPage) << true << kCompress;
        QTest::newRow("compress, window stays") << int(frmPDFtools::CompressPage) << false << kCompress;
    }
    void launch()
    {
        QFETCH(int, page);
        QFETCH(bool, closeWindow);
        QFETCH(QUrl, address);
        frmPDFtools* w = agreedOn(frmPDFtools::Page(page));
        // A fresh window has the box ticked, so only the rows in which the window stays need a
        // click.
        if (!closeWindow)
            w->chkFensterClose->click();
        PictureButton* button = page == frmPDFtools::UploadPage ? w->btnPDFupTool : w->btnPDkompTool;
        button->click();
        QCOMPARE(m_platform.opened, QList<QUrl>{address});
        // gone() carries out the pending deletion before it answers. In the closing rows w and
        // button dangle from here on, which is why the second click is made only when the window
        // stays.
        QCOMPARE(gone(m_window), closeWindow);
        if (!closeWindow) {
            // Ready to open the page again.
            button->click();
            QCOMPARE(m_platform.opened.size(), 2);
        }
        QVERIFY(m_platform.messages.isEmpty());
    }

    // When the browser cannot be reached the address is shown for copying and the window
    // stays open on its page, even with "close the window" ticked.
    void failedHandOffShowsTheAddress_data()
    {
        // The rows give the button's object name, because no window exists yet when the data is
        // built; findChild() looks it up later.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QUrl>("address");
        QTest::newRow("upload page") << "btnPDFupTool" << kUpload;
        QTest::newRow("compress page") << "btnPDkompTool" << kCompress;
        QTest::newRow("help page") << "PictureButton1" << kHelp;
    }
    void failedHandOffShowsTheAddress()
    {
        QFETCH(QString, button);
        QFETCH(QUrl, address);
        frmPDFtools* w = agreedOn(button == QLatin1String("btnPDkompTool") ? frmPDFtools::CompressPage
                                                                           : frmPDFtools::UploadPage);
        // Makes sure that closing is switched on; otherwise a window that stays open would prove
        // nothing.
        QVERIFY(w->chkFensterClose->isChecked());
        const int page = w->PagePanel1->SelectedPanelIndex();
        m_platform.openUrlWorks = false;
        w->findChild<PictureButton*>(button)->click();
        // The test platform records the address even when it reports failure, so one entry means
        // one attempt and no second try.
        QCOMPARE(m_platform.opened, QList<QUrl>{address});
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY2(m_platform.messages.constFirst().contains(address.toString(QUrl::FullyEncoded)),
                 qPrintable(m_platform.messages.constFirst()));
        // A deletion already posted is carried out here, so a window that had closed itself after
        // the failure would be noticed.
        QVERIFY(!gone(m_window));
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), page);
    }

    void helpOpensTheSamePageEverywhere()
    {
        // Help is pressed on each of the three pages, with a change of language between the second
        // and the third. Neither the page nor the language may alter the address.
        frmPDFtools* w = openWindow();
        w->PictureButton1->click();
        w->btnPDFupload->click();
        w->PictureButton1->click();
        QVERIFY(Language::apply(QStringLiteral("EN")));
        w->btnHauptmenue->click();
        w->btnPDFkomprimieren->click();
        w->PictureButton1->click();
        QCOMPARE(m_platform.opened, (QList<QUrl>{kHelp, kHelp, kHelp}));
        // The closing box is still ticked from the start, yet help leaves the window open on its
        // page: the box governs the launch buttons, not help.
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 2);
        QVERIFY(w->btnHauptmenue->isEnabled());
        QVERIFY(!w->chkFensterClose->isHidden());
    }

    // The hosts are settings; a value that is more than a bare host name is not used.
    void hostsComeFromTheSettings_data()
    {
        // The first column is the raw setting, the second the host expected in the upload address.
        // A rejected value is not repaired; the default host takes its place.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("host");
        QTest::newRow("host name") << "pdf.example.org"
                                   << "pdf.example.org";
        QTest::newRow("address on this machine") << "127.0.0.1"
                                                 << "127.0.0.1";
        QTest::newRow("blanks around") << "  pdf.example.org "
                                       << "pdf.example.org";
        QTest::newRow("with a scheme") << "https://pdf.example.org"
                                       << "www.veltrano.example";
        QTest::newRow("with a path") << "pdf.example.org/evil?x=1"
                                     << "www.veltrano.example";
        QTest::newRow("with a port") << "pdf.example.org:8443"
                                     << "www.veltrano.example";
        QTest::newRow("with a user") << "me@pdf.example.org"
                                     << "www.veltrano.example";
        QTest::newRow("with a fragment") << "pdf.example.org#x"
                                         << "www.veltrano.example";
        QTest::newRow("line feed ending a label") << "pdf\n.example.org"
                                                  << "www.veltrano.example";
        QTest::newRow("blank inside") << "pdf example.org"
                                      << "www.veltrano.example";
        QTest::newRow("hyphen first") << "-pdf.example.org"
                                      << "www.veltrano.example";
        QTest::newRow("empty label") << "pdf..example.org"
                                     << "www.veltrano.example";
        // DNS allows 63 characters in a label, so 64 is the shortest length that is too long.
        QTest::newRow("label too long") << QString(64, QLatin1Char('a')) + ".example"
                                        << "www.veltrano.example";
        QTest::newRow("empty") << ""
                               << "www.veltrano.example";
    }
    void hostsComeFromTheSettings()
    {
        QFETCH(QString, stored);
        QFETCH(QString, host);
        RaziduzoSettings store(QStringLiteral("pdftools-test-settings.xml"));
        store.AlwaysSave = false;
        // The same value goes under both keys, so each row tests the service host and the help
        // host at once.
        store.SetValue(QString::fromLatin1(ServiceAddresses::ProductWebHost.key), stored);
        store.SetValue(QString::fromLatin1(ServiceAddresses::HelpHost.key), stored);
        frmPDFtools* w = openWindow(&store);
        // Checked part by part, since a stored value may change the host and nothing else. Port -1
        // is QUrl's sign for no port given, so neither ":8443" nor "me@" may leave a trace.
        const QUrl upload = w->uploadPage();
        QVERIFY(upload.isValid());
        QCOMPARE(upload.scheme(), QStringLiteral("https"));
        QCOMPARE(upload.host(), host);
        QCOMPARE(upload.port(), -1);
        QCOMPARE(upload.userInfo(), QString());
        QCOMPARE(upload.path(), QStringLiteral("/tools/zarnik/index.php"));
        QCOMPARE(upload.query(), QStringLiteral("f=2"));
        QCOMPARE(w->compressPage().query(), QStringLiteral("k=1"));
        // The two hosts fall back to different defaults: for "pdf.example.org:8443" the upload
        // page is expected on the www host and the help pages on the help host, whereas an
        // accepted name is expected on both.
        const QString helpHost = host == QLatin1String("www.veltrano.example") ? QStringLiteral("help.veltrano.example")
                                                                               : host;
        QCOMPARE(w->helpPage().host(), helpHost);
        QCOMPARE(w->termsPage().host(), helpHost);
        QVERIFY(!w->helpPage().hasQuery());
    }

    // Esc on the window or on a control that passes it on closes the window; the next
    // opening starts afresh.
    void escClosesAndTheNextOpeningStartsAfresh_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("window") << "frmPDFtools";
        QTest::newRow("close button") << "btnClose";
        QTest::newRow("back button") << "btnHauptmenue";
        QTest::newRow("page panel") << "PagePanel1";
    }
    void escClosesAndTheNextOpeningStartsAfresh()
    {
        QFETCH(QString, target);
        // Page, consent and closing box are first moved away from their starting values, so that
        // the comparisons after the reopening can tell a fresh window from one that kept its
        // state.
        frmPDFtools* w = agreedOn(frmPDFtools::UploadPage);
        w->chkFensterClose->click();
        // findChild() searches below the window and does not return the window itself, hence the
        // separate case.
        QWidget* receiver = target == w->objectName() ? w : w->findChild<QWidget*>(target);
        QVERIFY(receiver);
        // An ordinary key goes first and must leave the window open, which shows that it is Esc
        // that closes it.
        QTest::keyClick(receiver, Qt::Key_A);
        QVERIFY(!gone(m_window));
        QTest::keyClick(receiver, Qt::Key_Escape);
        QVERIFY(gone(m_window));

        w = openWindow();
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);
        QVERIFY(!w->btnHauptmenue->isEnabled());
        QVERIFY(!w->chkPDFakzeptiert->isChecked());
        QVERIFY(!w->btnPDFupTool->isEnabled());
        QVERIFY(w->chkFensterClose->isChecked());
        QVERIFY(w->chkFensterClose->isHidden());
    }

    void englishTexts()
    {
        QVERIFY(Language::apply(QStringLiteral("EN")));
        frmPDFtools* w = openWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("PDF Upload and Compression"));
        QCOMPARE(w->lblHeaderTitel->text(), QStringLiteral("Make your PDF files available."));
        QCOMPARE(w->btnClose->text(), QStringLiteral("Close"));
        QCOMPARE(w->btnHauptmenue->text(), QStringLiteral("Back"));
        QCOMPARE(w->PictureButton1->text(), QStringLiteral("Help for this feature"));
        QCOMPARE(w->chkFensterClose->text(), QStringLiteral("Close window immediately"));
        QCOMPARE(w->lblKIPEingabe2->text(), QStringLiteral("Publish a PDF file"));
        QCOMPARE(w->btnPDFupload->text(), QStringLiteral("Publish a PDF file"));
        QCOMPARE(w->btnPDFupTool->text(), QStringLiteral("Publish a PDF file"));
        QCOMPARE(w->btnPDkompTool->text(), QStringLiteral("Compress a PDF file"));
        QCOMPARE(w->chkPDFakzeptiert2->text(), QStringLiteral("Open PDF compressor (separate web service)"));
        QCOMPARE(w->lblTextMenu2->text().split(QStringLiteral("\n\n")).size(), 2);
        QVERIFY(w->lblTextMenu->text().startsWith(QStringLiteral("You can store your PDF file")));
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "DE";
        QTest::newRow("English") << "EN";
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        QVERIFY(Language::apply(language));
        frmPDFtools* w = openWindow();
        for (const int page : {0, 1, 2}) {
            // The page is switched directly, without the clicks that also show or hide the closing
            // box, so the next line does that by hand. Otherwise the box would stay hidden on
            // pages 1 and 2.
            w->PagePanel1->setSelectedPanelIndex(page);
            w->chkFensterClose->setVisible(page != 0);
            // Comparing with an empty string, rather than testing for emptiness, makes a failure
            // print the text that came back.
            QCOMPARE(CaptionFit::windowMisfits(w), QString());
        }
    }
};

VELTRANO_TEST_MAIN(TestPdfTools)
#include "tst_pdftools.moc"
