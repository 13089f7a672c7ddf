#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/App.h"
#include "canvas/frmLeinwand.h"
#include "checker/SplitButton.h"
#include "checker/frmChecker.h"
#include "export/ExportFormat.h"
#include "export/word/frmWord.h"
#include "forms/ControlTable.h"
#include "generation/QrDecoder.h"
#include "mainwindow/Toolbar_QR.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "platform/Platform.h"
#include "support/DialogTestKit.h"
#include "support/ExportReaders.h"
#include "support/MappedFiles.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/Toasts.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

Q_DECLARE_METATYPE(ExportKind)

using namespace ExportReaders;

namespace {

// Umlauts, a euro sign and a line break: what a German payload brings.
const QString Payload = QStringLiteral("Grüße aus Köln – 10 €\nÄÖÜ äöü ß");
// What the code holds: line breaks as CR LF, as every code of the program carries them.
const QString Encoded = QStringLiteral("Grüße aus Köln – 10 €\r\nÄÖÜ äöü ß");
// What every way out says while the code on show is not the input's.
const QString Refusal = QStringLiteral("Es gibt keine Daten, die verarbeitet werden können.");
// What a route says of a payload that a code at the level cannot hold.
QString tooLongFor(QChar level)
{
    return QStringLiteral("Der Inhalt passt nicht in einen QR-Code mit der Fehlerkorrektur %1. Eine niedrigere "
                          "Fehlerkorrektur bietet mehr Platz. Bitte kürzen Sie den Inhalt.")
        .arg(level);
}
// The input emptied with its button, and a payload that the level chosen after it cannot hold.
const QStringList StaleStates{QStringLiteral("emptied"), QStringLiteral("too long for the new level")};
// What every way out says in each of StaleStates: its true cause.
QString refusalFor(const QString& state)
{
    return state == StaleStates[0] ? Refusal : tooLongFor(QLatin1Char('M'));
}
const QColor Modules(0, 0, 160);
const QColor Background(255, 255, 200);

Window1* window()
{
    return Window1::instance();
}

void settle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 30000);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An SVG drawn by Qt's own renderer at its natural size, on white.
QImage renderSvg(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

class TestWindowExport : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake;
    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }

    // The print command with the interface in English, the print dialog confirmed with a
    // PDF file as the printer; the command's result.
    bool printInEnglishTo(const QString& pdf)
    {
        fake.printAnswer = [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        useLanguage(QStringLiteral("EN"));
        const bool printed = App::instance()->HandleMenu(QStringLiteral("DateiDrucken"));
        useLanguage(QStringLiteral("DE"));
        fake.printAnswer = [](QPrinter&) { return false; };
        return printed;
    }

    // Leaves the window in one of StaleStates, as a user gets there; the check tab then
    // does not call the code on show readable.
    void leaveStaleCode(const QString& state)
    {
        Window1* w = window();
        if (state == StaleStates[0]) {
            w->TabPanel1->setSelectedPanelIndex(0);
            w->inputPanel()->showPage(0);
            QTest::mouseClick(windowControl<QAbstractButton>("PushButton1"), Qt::LeftButton);
            settle();
            QVERIFY(App::instance()->Code().payload().isEmpty());
        } else {
            auto* level = windowControl<QComboBox>("puFehlerkorrektur");
            level->setCurrentIndex(0); // L
            w->textPage()->payloadArea()->setPlainText(QString(2900, QLatin1Char('x')));
            settle();
            QVERIFY(w->CheckReadable());
            level->setCurrentIndex(1); // M holds less
            settle();
        }
        QVERIFY(w->TabPanel1->TabCaption(4) != QStringLiteral("Überprüfung: OK"));
        QVERIFY(!w->CheckReadable());
        fake.messages.clear();
        fake.sounds.clear();
    }

    // Takes the route as the user does: a click on the toolbar button, the menu bar's
    // command, or a row of the preview's context menu.
    void take(const QString& route)
    {
        Window1* w = window();
        Toolbar_QR* toolbar = w->Toolbar_QR1;
        if (route == QLatin1String("toolbar copy")) {
            QTest::mouseClick(toolbar->widgetForAction(toolbar->tbKopieren), Qt::LeftButton);
        } else if (route == QLatin1String("toolbar canvas")) {
            QTest::mouseClick(toolbar->widgetForAction(toolbar->tbLeinwand), Qt::LeftButton);
        } else if (route == QLatin1String("menu copy")) {
            w->QRVorlagenKopieren()->trigger();
        } else if (route == QLatin1String("menu print")) {
            w->DateiDrucken()->trigger();
        } else if (route == QLatin1String("toolbar checker")) {
            // The checker set to start with the main window's code.
            App::instance()->CheckerQRuebernehmen = true;
            QTest::mouseClick(toolbar->widgetForAction(toolbar->tbDropper), Qt::LeftButton);
            App::instance()->CheckerQRuebernehmen = false;
        } else if (route == QLatin1String("check panel checker")) {
            w->TabPanel1->setSelectedPanelIndex(4);
            auto* button = windowControl<CustomButton>("pbQRmanuell_check1");
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        } else {
            // The row's caption in the language on show.
            fake.menuChoice = route == QLatin1String("preview menu copy")
                                  ? QCoreApplication::translate("Window1", "QR-Code in die Zwischenablage kopieren")
                                  : QCoreApplication::translate("Window1", "QR-Code mit Leinwand");
            // A right click where the preview can be seen; a large code scrolls.
            const QPoint at = w->Canvas1->visibleRegion().boundingRect().center();
            QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, w->Canvas1->mapTo(w, at));
            fake.menuChoice.clear();
        }
    }

private slots:
    void initTestCase()
    {
        fake.clock = QDateTime(QDate(2026, 3, 7), QTime(9, 5));
        Platform::setInstance(&fake);
        Window1* w = window();
        w->show();
        settle();
        w->textPage()->payloadArea()->setPlainText(Payload);
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(3); // H
        settle();
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        fake.fileAnswer.clear();
        fake.saveDialogs = 0;
        fake.messages.clear();
        fake.messageTitles.clear();
        fake.messageIcons.clear();
        fake.sounds.clear();
        window()->textPage()->payloadArea()->setPlainText(Payload);
        settle();
    }

    // The level and payload of the other cases, after a case that changed them.
    void cleanup()
    {
        window()->textPage()->payloadArea()->setPlainText(Payload);
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(3); // H
        settle();
    }

    // The Word writer, with the zip library and the compression and crypto libraries behind
    // it, is loaded by the first Word export, not by the open window; that export is whole.
    void wordLoadsItsLibrariesOnFirstExport()
    {
        const QByteArray before = mappedFiles();
        QVERIFY(before.contains("libveltrano_core"));
        QVERIFY(!before.contains("libveltrano_word"));
        QVERIFY(!before.contains("libzip"));
        QVERIFY(!before.contains("libcrypto"));
        window()->MenExport(QStringLiteral("word"));
        frmWord* word = nullptr;
        QTRY_VERIFY((word = openedWindow<frmWord>()));
        const QString docx = path(QStringLiteral("first.docx"));
        fake.fileAnswer = docx;
        word->Button2->click();
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
        QVERIFY(fileBytes(docx).startsWith("PK\x03\x04"));
        QVERIFY(closeModalWindows());
        const QByteArray after = mappedFiles();
        QVERIFY(after.contains("libveltrano_word"));
        QVERIFY(after.contains("libzip"));
    }

    // Every file kind from the window: the dialog's texts, and a file that a reader of its
    // own decodes to the payload, at the preview's size, in the chosen colours and level.
    void everyKindWritesWhatIsShown_data()
    {
        QTest::addColumn<ExportKind>("kind");
        for (const ExportFormat& format : ExportFormat::all())
            QTest::newRow(format.name) << format.kind;
    }

    void everyKindWritesWhatIsShown()
    {
        QFETCH(ExportKind, kind);
        const ExportFormat& format = ExportFormat::of(kind);
        Window1* w = window();
        w->show();
        App::instance()->Code().setColours(Background, Modules);
        settle();

        fake.fileAnswer = path(QStringLiteral("every.") + QString::fromUtf8(format.name).toLower());
        w->MenExport(QString::fromUtf8(format.name));
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
        QCOMPARE(fake.saveDialogs, 1);
        QCOMPARE(fake.lastCaption(), QString::fromUtf8(format.dialogTitle));
        QCOMPARE(fake.lastSuggestedName(), QString::fromUtf8(format.suggestedName));
        QVERIFY(fake.lastFilter().contains(QLatin1String("*.") + QFileInfo(fake.lastSuggestedName()).suffix()));

        const QByteArray bytes = fileBytes(fake.fileAnswer);
        QVERIFY(!bytes.isEmpty());
        QImage read;
        if (kind == ExportKind::Svg) {
            read = renderSvg(bytes);
            const QList<QColor> fills = svgFills(bytes);
            QVERIFY(fills.contains(Background));
            QVERIFY(fills.contains(Modules));
        } else if (kind == ExportKind::Eps) {
            QVERIFY(bytes.startsWith("%!PS-Adobe-3.0 EPSF-3.0"));
            QColor background, foreground;
            read = renderEps(bytes, background, foreground);
            QVERIFY(near(background, Background, 2));
            QVERIFY(near(foreground, Modules, 2));
        } else {
            read = readBack(bytes, kind);
            QCOMPARE(read.size(), w->Canvas1->size());
            const QImage shown = w->PreviewSnapshot();
            const int tolerance = kind == ExportKind::Jpeg ? 24 : 3;
            QVERIFY(near(read.pixelColor(2, 2), shown.pixelColor(2, 2), tolerance));
        }
        QVERIFY(!read.isNull());
        const DecodeResult decoded = QrDecoder::decode(read);
        QVERIFY2(decoded.valid, qPrintable(decoded.errorText));
        QCOMPARE(decoded.text, Encoded);
        QCOMPARE(decoded.details.ecLevel, QStringLiteral("H"));
        App::instance()->Code().setColours(Qt::white, Qt::black);
    }

    // A picture export is the preview as shown, text line included; the vector export is
    // the plain code.
    void textLineGoesIntoPicturesOnly()
    {
        Window1* w = window();
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        windowControl<QLineEdit>("txtText")->setText(QStringLiteral("Hallo"));
        settle();
        QVERIFY(w->lblQRtext->isVisibleTo(w->Canvas1));
        const QImage shown = w->PreviewSnapshot().convertToFormat(QImage::Format_RGB32);

        fake.fileAnswer = path(QStringLiteral("with line.png"));
        w->MenExport(QStringLiteral("PNG"));
        const QImage written =
            readBack(fileBytes(fake.fileAnswer), ExportKind::Png).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(written, shown);
        QVERIFY(written != w->Canvas1->Backdrop().convertToFormat(QImage::Format_RGB32));

        fake.fileAnswer = path(QStringLiteral("with line.svg"));
        w->MenExport(QStringLiteral("SVG"));
        QVERIFY(!fileBytes(fake.fileAnswer).contains("Hallo"));
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
        QCOMPARE(QrDecoder::decode(renderSvg(fileBytes(fake.fileAnswer))).text, Encoded);
    }

    // A picture export holds the logo as the preview shows it over the code.
    void logoGoesIntoPictures_data()
    {
        QTest::addColumn<ExportKind>("kind");
        QTest::newRow("PNG") << ExportKind::Png;
        QTest::newRow("TIFF") << ExportKind::Tiff;
        QTest::newRow("BMP") << ExportKind::Bmp;
        QTest::newRow("TGA") << ExportKind::Tga;
    }

    void logoGoesIntoPictures()
    {
        QFETCH(ExportKind, kind);
        Window1* w = window();
        const QString logoPath = path(QStringLiteral("logo.png"));
        QImage red(64, 64, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(logoPath));
        windowControl<CustomCheckBox>("CheckBox2")->setChecked(true);
        fake.fileAnswers << logoPath;
        windowControl<CustomButton>("pbBildauswaehlen")->click();
        settle();
        QVERIFY(App::instance()->Code().logo().enabled);
        const QPoint middle = ControlTable::windowGeometry(w->Canvas2).center()
                              - ControlTable::windowGeometry(w->Canvas1).topLeft();
        const QImage shown = w->PreviewSnapshot().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixelColor(middle), QColor(Qt::red));

        const ExportFormat& format = ExportFormat::of(kind);
        fake.fileAnswer = path(QStringLiteral("with logo.") + QString::fromUtf8(format.name).toLower());
        w->MenExport(QString::fromUtf8(format.name));
        windowControl<CustomCheckBox>("CheckBox2")->setChecked(false);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
        const QImage written = readBack(fileBytes(fake.fileAnswer), kind).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(written.pixelColor(middle), QColor(Qt::red));
        QCOMPARE(written, shown);
    }

    // The kinds as the menus pass them, in any letter case; any other text does nothing.
    void kindTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("png") << QStringLiteral("png") << 1;
        QTest::newRow("WEBP") << QStringLiteral("WEBP") << 1;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("Word with a space") << QStringLiteral("Word ") << 0;
        QTest::newRow("JPG") << QStringLiteral("JPG") << 0;
        QTest::newRow("a tab caption") << QStringLiteral("Eingabe") << 0;
    }

    void kindTexts()
    {
        QFETCH(QString, kind);
        QFETCH(int, dialogs);
        window()->MenExport(kind);
        QCOMPARE(fake.saveDialogs, dialogs);
        QVERIFY(fake.messages.isEmpty());
    }

    void cancelledDialogWritesNothing()
    {
        const QStringList before = QDir(folder.path()).entryList(QDir::Files);
        for (const ExportFormat& format : ExportFormat::all())
            window()->MenExport(QString::fromUtf8(format.name));
        QCOMPARE(fake.saveDialogs, int(ExportFormat::all().size()));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
        QVERIFY(fake.messages.isEmpty());
    }

    // A file that cannot be written is named in a message with the reason; nothing of it
    // stays behind.
    void failedWriteIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("PNG") << QStringLiteral("PNG");
        QTest::newRow("TGA") << QStringLiteral("TGA");
        QTest::newRow("SVG") << QStringLiteral("SVG");
        QTest::newRow("EPS") << QStringLiteral("EPS");
    }

    void failedWriteIsReported()
    {
        QFETCH(QString, kind);
        fake.fileAnswer = path(QStringLiteral("no such folder/code.") + kind.toLower());
        window()->MenExport(kind);
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY2(fake.messages.first().contains(QStringLiteral("code.") + kind.toLower()),
                 qPrintable(fake.messages.first()));
        QVERIFY(!QFileInfo::exists(fake.fileAnswer));
    }

    // A payload the code cannot hold: the export refuses before any dialog, saying why, and no
    // file is made.
    void tooLongPayloadIsReported()
    {
        window()->textPage()->payloadArea()->setPlainText(QString(8000, QLatin1Char('x')));
        settle();
        fake.fileAnswer = path(QStringLiteral("too long.svg"));
        window()->MenExport(QStringLiteral("SVG"));
        QCOMPARE(fake.messages, QStringList{tooLongFor(QLatin1Char('H'))});
        QCOMPARE(fake.saveDialogs, 0);
        QVERIFY(!QFileInfo::exists(fake.fileAnswer));
    }

    void nameWithoutExtensionGetsTheFormats()
    {
        fake.fileAnswer = path(QStringLiteral("plain"));
        window()->MenExport(QStringLiteral("GIF"));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("plain.gif"))));
    }

    // While the code on show is not the input's (the input emptied, or a payload that the
    // level chosen after it cannot hold), no export hands it out: every kind answers alike,
    // with no dialog, no file and no window.
    void staleCodeIsNotExported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("state");
        QStringList kinds;
        for (const ExportFormat& format : ExportFormat::all())
            kinds << QString::fromUtf8(format.name);
        kinds << QStringList{"Word", "SVGgerastert", "Base64", "MarkDown", "PDF", "PDF2"};
        for (const QString& state : StaleStates) {
            for (const QString& kind : kinds)
                QTest::addRow("%s, %s", qPrintable(kind), qPrintable(state)) << kind << state;
        }
    }

    void staleCodeIsNotExported()
    {
        QFETCH(QString, kind);
        QFETCH(QString, state);
        leaveStaleCode(state);
        if (QTest::currentTestFailed())
            return;
        const QStringList before = QDir(folder.path()).entryList(QDir::Files);
        fake.fileAnswer = path(QStringLiteral("stale.") + kind.toLower());
        QStringList opened;
        const QStringList windows{"frmSVG2", "frmBase64", "frmMD", "frmPDF", "frmPDF2"};
        QList<App::WindowOpener> openers;
        for (const QString& name : windows)
            openers << App::RegisterWindow(name, [&opened, name] { opened << name; });
        window()->MenExport(kind);
        for (int i = 0; i < windows.size(); ++i)
            App::RegisterWindow(windows[i], openers[i]);
        QCOMPARE(fake.messages, QStringList{refusalFor(state)});
        QCOMPARE(fake.saveDialogs, 0);
        QVERIFY(opened.isEmpty());
        QVERIFY(!openedWindow<frmWord>());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
    }

    // Copying, printing, the canvas designer and the checker, from the toolbar, the menu bar,
    // the check tab and the preview's context menu, refuse the same way: nothing reaches the
    // clipboard, the printer, the designer or the checker, and no note says it worked.
    void staleCodeIsNotHandedOut_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("state");
        const char* const routes[] = {"toolbar copy",      "menu copy",           "menu print",
                                      "preview menu copy", "preview menu canvas", "toolbar canvas",
                                      "toolbar checker",   "check panel checker"};
        for (const QString& state : StaleStates) {
            for (const char* route : routes)
                QTest::addRow("%s, %s", route, qPrintable(state)) << QString::fromUtf8(route) << state;
        }
    }

    void staleCodeIsNotHandedOut()
    {
        QFETCH(QString, route);
        QFETCH(QString, state);
        leaveStaleCode(state);
        if (QTest::currentTestFailed())
            return;
        clearToasts();
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        bool printDialogShown = false;
        fake.printAnswer = [&printDialogShown](QPrinter&) {
            printDialogShown = true;
            return false;
        };
        take(route);
        fake.printAnswer = [](QPrinter&) { return false; };
        QCoreApplication::processEvents();
        const bool designerOpened = QApplication::activeModalWidget() != nullptr;
        QVERIFY(closeModalWindows());

        QCOMPARE(fake.messages, QStringList{refusalFor(state)});
        QVERIFY(!designerOpened);
        QVERIFY(!printDialogShown);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && !data->hasImage());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QCOMPARE(toastsTitled(QStringLiteral("Zwischenablage")), 0);
        QVERIFY(fake.sounds.isEmpty());
    }

    // A picture that cannot be made (larger than the one picture limit) is a failure on
    // every route, said when the command is chosen, in one wording in the user's language and
    // in one box (no title of its own, the critical icon): no file is asked for, no export
    // window or designer opens, the clipboard keeps what it held, nothing is printed, an
    // existing file stays as it was.
    void unmadePictureIsNotHandedOut_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        const char* const routes[] = {
            "toolbar copy", "menu copy", "preview menu copy", "menu print", "PNG",  "JPEG",           "TGA", "Word",
            "SVGgerastert", "Base64",    "MarkDown",          "PDF",        "PDF2", "toolbar canvas",
        };
        const QString german = QStringLiteral("Das Bild des QR-Codes ist zu groß und konnte nicht erstellt werden.");
        const QString english = QStringLiteral("The QR code's picture is too large and could not be made.");
        for (const char* route : routes) {
            for (const QString& language : {QStringLiteral("DE"), QStringLiteral("EN")})
                QTest::addRow("%s, %s", route, qPrintable(language))
                    << QString::fromUtf8(route) << language << (language == QLatin1String("DE") ? german : english);
        }
    }

    void unmadePictureIsNotHandedOut()
    {
        QFETCH(QString, route);
        QFETCH(QString, language);
        QFETCH(QString, message);
        Window1* w = window();
        QVERIFY(w->CheckReadable());
        clearToasts();
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        const QString existing = path(QStringLiteral("vorhanden.") + route.toLower());
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("vorher");
        }
        fake.fileAnswer = existing;
        fake.saveDialogs = 0;
        bool printDialogShown = false;
        fake.printAnswer = [&printDialogShown](QPrinter&) {
            printDialogShown = true;
            return false;
        };
        useLanguage(language);
        // The preview grown past the limit, as no value the user can set makes it.
        const QSize shown = w->Canvas1->size();
        ControlTable::resizeAlone(w->Canvas1, QSize(10400, 10400));
        // The export commands chosen from the menu bar, as a user chooses them.
        const QHash<QString, QAction*> exportItems{
            {QStringLiteral("PNG"), w->ExportQRPNG()},
            {QStringLiteral("JPEG"), w->ExportQRJPEG()},
            {QStringLiteral("TGA"), w->ExportQRtga()},
            {QStringLiteral("Word"), w->ExportQRCodeWord()},
            {QStringLiteral("SVGgerastert"), w->ExportQRCodeSVGgerastert()},
            {QStringLiteral("Base64"), w->ExportQRCodeBase64()},
            {QStringLiteral("MarkDown"), w->ExportQRCodeMarkDown()},
            {QStringLiteral("PDF"), w->PDFPDFmitBeschreibung()},
            {QStringLiteral("PDF2"), w->PDFPDFnurQR()},
        };
        if (QAction* item = exportItems.value(route)) {
            QVERIFY(item->isEnabled());
            item->trigger();
        } else {
            take(route);
        }
        QCoreApplication::processEvents();
        const bool opened = QApplication::activeModalWidget() != nullptr;
        const int dialogs = fake.saveDialogs;
        ControlTable::resizeAlone(w->Canvas1, shown);
        QVERIFY(closeModalWindows());
        useLanguage(QStringLiteral("DE"));
        fake.printAnswer = [](QPrinter&) { return false; };

        QCOMPARE(fake.messages, QStringList{message});
        QCOMPARE(fake.messageTitles, QStringList{QString()});
        QCOMPARE(fake.messageIcons, QList<Platform::Icon>{Platform::Icon::Critical});
        QVERIFY(!opened);
        QCOMPARE(dialogs, 0);
        QVERIFY(!printDialogShown);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QCOMPARE(toastsTitled(QStringLiteral("Zwischenablage")), 0);
        QVERIFY(fake.sounds.isEmpty());
        QCOMPARE(fileBytes(existing), QByteArray("vorher"));
    }

    // The canvas designer hands out only what the main window would: opened on the code, its
    // copy and its save refuse once the picture can no longer be made, as the main window's
    // routes do, and the clipboard keeps what it held.
    void canvasRefusesOnceThePictureCannotBeMade_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Kopieren") << "PictureButton3";
        QTest::newRow("Speichern as PNG") << "PictureButton4";
    }

    void canvasRefusesOnceThePictureCannotBeMade()
    {
        QFETCH(QString, button);
        Window1* w = window();
        QVERIFY(w->CheckReadable());
        take(QStringLiteral("toolbar canvas"));
        frmLeinwand* designer = nullptr;
        QTRY_VERIFY((designer = openedWindow<frmLeinwand>()));
        QVERIFY(fake.messages.isEmpty());
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        fake.fileAnswer = path(QStringLiteral("leinwand.png"));
        const QSize shown = w->Canvas1->size();
        ControlTable::resizeAlone(w->Canvas1, QSize(10400, 10400));
        if (button == QLatin1String("PictureButton4")) {
            auto* menu = designer->findChild<QMenu*>(QStringLiteral("PictureButton4Menu"));
            QVERIFY(menu);
            QAction* png = menu->findChild<QAction*>(QStringLiteral("PNG"));
            QVERIFY(png);
            png->trigger();
        } else {
            auto* press = designer->findChild<QAbstractButton*>(button);
            QVERIFY(press);
            QTest::mouseClick(press, Qt::LeftButton, {}, press->rect().center());
        }
        QCoreApplication::processEvents();
        ControlTable::resizeAlone(w->Canvas1, shown);
        const int dialogs = fake.saveDialogs;
        const QList<ToastControl*> toasts = designer->findChildren<ToastControl*>();
        int copied = 0;
        for (ToastControl* toast : toasts) {
            for (QFrame* note : toast->Notes()) {
                for (QLabel* label : note->findChildren<QLabel*>())
                    copied += label->text() == QLatin1String("Zwischenablage");
            }
        }
        QVERIFY(closeModalWindows());
        QCOMPARE(fake.messages,
                 QStringList{QStringLiteral("Das Bild des QR-Codes ist zu groß und konnte nicht erstellt werden.")});
        QCOMPARE(fake.messageIcons, QList<Platform::Icon>{Platform::Icon::Critical});
        QCOMPARE(dialogs, 0);
        QVERIFY(!QFile::exists(fake.fileAnswer));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QCOMPARE(copied, 0);
    }

    // The checker's three ways to the preview refuse a picture that cannot be made with the
    // one message: no checker opens on a placeholder, and an open one keeps its picture.
    void checkerRefusesAnUnmadePicture_data()
    {
        QTest::addColumn<QString>("route");
        for (const char* route : {"toolbar checker", "check panel checker", "checker insert"})
            QTest::newRow(route) << QString::fromUtf8(route);
    }

    void checkerRefusesAnUnmadePicture()
    {
        QFETCH(QString, route);
        Window1* w = window();
        QVERIFY(w->CheckReadable());
        QPointer<frmChecker> open;
        QImage placeholder;
        if (route == QLatin1String("checker insert")) {
            App::instance()->CheckerQRuebernehmen = false;
            w->Toolbar_QR1->tbDropper->trigger();
            open = openedWindow<frmChecker>();
            QVERIFY(open);
            placeholder = open->picture();
        }
        const QSize shown = w->Canvas1->size();
        ControlTable::resizeAlone(w->Canvas1, QSize(10400, 10400));
        if (open) {
            fake.menuChoice = QStringLiteral("AusMaskeEinfuegen");
            QTest::mouseClick(open->Button4, Qt::LeftButton, {}, QPoint(open->Button4->width() - 6, 11));
            fake.menuChoice.clear();
        } else {
            take(route);
        }
        ControlTable::resizeAlone(w->Canvas1, shown);
        QCoreApplication::processEvents();
        const QPointer<frmChecker> shownChecker = openedWindow<frmChecker>();
        QCOMPARE(fake.messages,
                 QStringList{QStringLiteral("Das Bild des QR-Codes ist zu groß und konnte nicht erstellt werden.")});
        if (open) {
            QCOMPARE(shownChecker, open);
            QCOMPARE(open->picture(), placeholder);
        } else {
            QVERIFY(!shownChecker);
        }
        QVERIFY(closeModalWindows());
    }

    // The checker opened on its placeholder takes the main window's code through the same
    // gate: "insert from the main window" refuses a stale code and the zone keeps the
    // placeholder, so no stale code can be dragged out of it.
    void checkerInsertRefusesStaleCode_data()
    {
        QTest::addColumn<QString>("state");
        for (const QString& state : StaleStates)
            QTest::newRow(qPrintable(state)) << state;
    }

    void checkerInsertRefusesStaleCode()
    {
        QFETCH(QString, state);
        leaveStaleCode(state);
        if (QTest::currentTestFailed())
            return;
        App::instance()->CheckerQRuebernehmen = false;
        Toolbar_QR* toolbar = window()->Toolbar_QR1;
        QTest::mouseClick(toolbar->widgetForAction(toolbar->tbDropper), Qt::LeftButton);
        QPointer<frmChecker> checker;
        QTRY_VERIFY((checker = openedWindow<frmChecker>()));
        QVERIFY(fake.messages.isEmpty()); // the placeholder hands nothing out
        const QImage placeholder = checker->picture();
        fake.menuChoice = QStringLiteral("AusMaskeEinfuegen");
        QTest::mouseClick(checker->Button4, Qt::LeftButton, {}, QPoint(checker->Button4->width() - 6, 11));
        fake.menuChoice.clear();
        QCOMPARE(fake.messages, QStringList{refusalFor(state)});
        QCOMPARE(checker->picture(), placeholder);
        QVERIFY(closeModalWindows());
    }

    // A checker's insert from the main window waits for the latest change as its own
    // request: a checker closed while its insert waits holds up no other checker, whose
    // insert gets the code just typed.
    void checkerInsertIsEachWindowsOwn()
    {
        App::instance()->CheckerQRuebernehmen = false;
        settle();
        const auto openChecker = [] {
            window()->Toolbar_QR1->tbDropper->trigger();
            return QPointer<frmChecker>(openedWindow<frmChecker>());
        };
        const auto insert = [this](frmChecker* checker) {
            fake.menuChoice = QStringLiteral("AusMaskeEinfuegen");
            QTest::mouseClick(checker->Button4, Qt::LeftButton, {}, QPoint(checker->Button4->width() - 6, 11));
            fake.menuChoice.clear();
        };
        const QString typed = QStringLiteral("Für das zweite Fenster");
        window()->textPage()->payloadArea()->setPlainText(typed);
        QVERIFY(window()->CheckPending());
        QPointer<frmChecker> first = openChecker();
        QVERIFY(first);
        insert(first);
        first->close();
        QPointer<frmChecker> second = openChecker();
        QVERIFY(second && second != first);
        const QImage placeholder = second->picture();
        QVERIFY(window()->CheckPending()); // both inserts wait for the same change
        insert(second);
        settle();
        QTRY_VERIFY(second && second->picture() != placeholder);
        QCOMPARE(QrDecoder::decode(second->picture()).text, typed);
        QVERIFY(closeModalWindows());
        QVERIFY(fake.messages.isEmpty());
    }

    // Each window kind opens its own export window, which takes what it needs itself; no
    // save dialog comes first.
    void windowKindsOpenTheirWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("SVGgerastert") << QStringLiteral("SVGgerastert") << QStringLiteral("frmSVG2");
        QTest::newRow("Base64") << QStringLiteral("base64") << QStringLiteral("frmBase64");
        QTest::newRow("MarkDown") << QStringLiteral("MarkDown") << QStringLiteral("frmMD");
        QTest::newRow("PDF") << QStringLiteral("PDF") << QStringLiteral("frmPDF");
        QTest::newRow("PDF2") << QStringLiteral("pdf2") << QStringLiteral("frmPDF2");
    }

    void windowKindsOpenTheirWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QStringList opened;
        const App::WindowOpener before = App::RegisterWindow(name, [&opened, name] { opened << name; });
        window()->MenExport(kind);
        App::RegisterWindow(name, before);
        QCOMPARE(opened, QStringList{name});
        QCOMPARE(fake.saveDialogs, 0);
        QVERIFY(fake.messages.isEmpty());
    }

    // The export windows open only on the input's own code, whoever opens them by name.
    void staleCodeOpensNoExportWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("state");
        for (const QString& state : StaleStates) {
            for (const char* name : {"frmSVG2", "frmBase64", "frmMD", "frmPDF", "frmPDF2"})
                QTest::addRow("%s, %s", name, qPrintable(state)) << QString::fromUtf8(name) << state;
        }
    }

    void staleCodeOpensNoExportWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, state);
        leaveStaleCode(state);
        if (QTest::currentTestFailed())
            return;
        App::OpenWindow(name);
        QCoreApplication::processEvents();
        const bool opened = QApplication::activeModalWidget() != nullptr;
        QVERIFY(closeModalWindows());
        QCOMPARE(fake.messages, QStringList{refusalFor(state)});
        QVERIFY(!opened);
        QCOMPARE(fake.saveDialogs, 0);
    }

    void wordOpensTheWordWindow()
    {
        // The window opens without waiting for its user.
        window()->MenExport(QStringLiteral("word"));
        QTRY_VERIFY(openedWindow<frmWord>());
        QVERIFY(closeModalWindows());
    }

    // The check tab's button hands the preview to the checker as a picture; the clipboard
    // keeps what the user put there.
    void checkerGetsThePreviewDirectly()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("mine"));
        auto* button = window()->findChild<CustomButton*>(QStringLiteral("pbQRmanuell_check1"));
        QVERIFY(button);
        button->click();
        QPointer<frmChecker> checker;
        QTRY_VERIFY((checker = openedWindow<frmChecker>()));
        QTRY_VERIFY(!checker->TextArea1->toPlainText().isEmpty());
        QCOMPARE(checker->TextArea1->toPlainText(), Payload);
        QVERIFY(closeModalWindows());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("mine"));
        QCOMPARE(window()->ImageWell1->pixmap().size(), window()->Canvas1->size());
    }

    // The copy leaves the picture alone on the clipboard and plays its sound in any language;
    // the note comes in the two languages the program speaks and in no other.
    void copyLeavesOnlyThePicture_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("note");
        QTest::newRow("DE") << QStringLiteral("DE") << QStringLiteral("QR-Code befindet sich in der Zwischenablage.");
        QTest::newRow("EN") << QStringLiteral("EN") << QStringLiteral("QR code is in the clipboard.");
        QTest::newRow("other") << QStringLiteral("FR") << QString();
    }

    void copyLeavesOnlyThePicture()
    {
        QFETCH(QString, language);
        QFETCH(QString, note);
        qDeleteAll(window()->NotificationProvider1->Notes());
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier text"));
        useLanguage(language);
        QVERIFY(App::instance()->HandleMenu(QStringLiteral("QRVorlagenKopieren")));
        useLanguage(QStringLiteral("DE"));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        QVERIFY(!data->hasText());
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(picture.size(), window()->Canvas1->size());
        QCOMPARE(QrDecoder::decode(picture).text, Encoded);
        QCOMPARE(window()->ImageWell1->pixmap().size(), window()->Canvas1->size());
        QCOMPARE(fake.sounds, QStringList{QStringLiteral("notification-1.mp3")});
        const QList<QFrame*> notes = window()->NotificationProvider1->Notes();
        QCOMPARE(notes.size(), note.isEmpty() ? 0 : 1);
        if (!note.isEmpty())
            QCOMPARE(notes.first()->findChild<QLabel*>(QStringLiteral("Message"))->text(), note);
    }

    // A copy asked for before the picture of the latest change has come waits for it: the
    // clipboard gets the code just typed, not the one before. Presses meanwhile are the same
    // request: one copy, one sound. A change that cannot be made is refused once, with its
    // cause, and nothing of the code before reaches the clipboard.
    void copyRightAfterAChangeGetsTheNewCode_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("presses");
        QTest::newRow("new code, one press") << false << 1;
        QTest::newRow("new code, three presses") << false << 3;
        QTest::newRow("change that fails, one press") << true << 1;
        QTest::newRow("change that fails, three presses") << true << 3;
    }

    void copyRightAfterAChangeGetsTheNewCode()
    {
        QFETCH(bool, fails);
        QFETCH(int, presses);
        clearToasts();
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        const QString typed = fails ? QString(8000, QLatin1Char('x')) : QStringLiteral("Gerade getippt");
        window()->textPage()->payloadArea()->setPlainText(typed);
        QVERIFY(window()->CheckPending());
        for (int i = 0; i < presses; ++i)
            window()->QRVorlagenKopieren()->trigger();
        settle();
        if (fails) {
            QCOMPARE(fake.messages, QStringList{tooLongFor(QLatin1Char('H'))});
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
            QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
            QVERIFY(fake.sounds.isEmpty());
            QCOMPARE(toastsTitled(QStringLiteral("Zwischenablage")), 0);
            return;
        }
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
        QCOMPARE(QrDecoder::decode(QGuiApplication::clipboard()->image()).text, typed);
        QVERIFY(fake.messages.isEmpty());
        QCOMPARE(fake.sounds, QStringList{QStringLiteral("notification-1.mp3")});
        QCOMPARE(toastsTitled(QStringLiteral("Zwischenablage")), 1);
    }

    // Printing asked for before the picture of the latest change has come: the command has
    // not run yet and does not say it has; presses meanwhile open one print dialog, on the
    // new code; a change that cannot be made opens none and is said once.
    void printRightAfterAChangeOpensOneDialog_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("presses");
        QTest::newRow("new code, one press") << false << 1;
        QTest::newRow("new code, three presses") << false << 3;
        QTest::newRow("change that fails, three presses") << true << 3;
    }

    void printRightAfterAChangeOpensOneDialog()
    {
        QFETCH(bool, fails);
        QFETCH(int, presses);
        // Shared: a print still waiting when a check fails must not reach a gone list.
        const auto dialogs = std::make_shared<QStringList>();
        fake.printAnswer = [dialogs](QPrinter&) {
            *dialogs << QrDecoder::decode(window()->ImageWell1->pixmap().toImage()).text;
            return false;
        };
        const QString typed = fails ? QString(8000, QLatin1Char('x')) : QStringLiteral("Frisch gedruckt");
        window()->textPage()->payloadArea()->setPlainText(typed);
        QVERIFY(window()->CheckPending());
        for (int i = 0; i < presses; ++i)
            QVERIFY(!App::instance()->HandleMenu(QStringLiteral("DateiDrucken")));
        settle();
        fake.printAnswer = [](QPrinter&) { return false; };
        QCOMPARE(*dialogs, fails ? QStringList() : QStringList{typed});
        QCOMPARE(fake.messages, fails ? QStringList{tooLongFor(QLatin1Char('H'))} : QStringList());
    }

    // A confirmed page setup is kept; a cancelled one keeps the earlier; printing starts
    // from the kept one.
    void pageSetupIsKeptForPrinting()
    {
        App* app = App::instance();
        const auto chooseOrientation = [](QPageLayout::Orientation orientation) {
            return [orientation](QPrinter& printer) {
                printer.setPageOrientation(orientation);
                return true;
            };
        };
        fake.pageSetupAnswer = chooseOrientation(QPageLayout::Landscape);
        QVERIFY(app->HandleMenu(QStringLiteral("DateiSeiteneinrichtung")));
        QVERIFY(app->p);
        QCOMPARE(app->p->pageLayout().orientation(), QPageLayout::Landscape);
        const QPrinter* kept = app->p.get();

        fake.pageSetupAnswer = [](QPrinter&) { return false; };
        QVERIFY(app->HandleMenu(QStringLiteral("DateiSeiteneinrichtung")));
        QCOMPARE(app->p.get(), kept);
        QCOMPARE(app->p->pageLayout().orientation(), QPageLayout::Landscape);

        QPageLayout::Orientation printerOrientation = QPageLayout::Portrait;
        fake.printAnswer = [&printerOrientation](QPrinter& printer) {
            printerOrientation = printer.pageLayout().orientation();
            return false;
        };
        QVERIFY(app->HandleMenu(QStringLiteral("DateiDrucken")));
        fake.printAnswer = [](QPrinter&) { return false; };
        QCOMPARE(printerOrientation, QPageLayout::Landscape);
        QVERIFY(fake.messages.isEmpty());

        // Back to portrait for the printed page below.
        fake.pageSetupAnswer = chooseOrientation(QPageLayout::Portrait);
        QVERIFY(app->HandleMenu(QStringLiteral("DateiSeiteneinrichtung")));
    }

    // The whole page, footer included, on the page the user set up.
    void printsOnePage_data()
    {
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::newRow("portrait") << QPageLayout::Portrait;
        QTest::newRow("landscape") << QPageLayout::Landscape;
    }

    void printsOnePage()
    {
        QFETCH(QPageLayout::Orientation, orientation);
        fake.pageSetupAnswer = [orientation](QPrinter& printer) {
            printer.setPageOrientation(orientation);
            return true;
        };
        QVERIFY(App::instance()->HandleMenu(QStringLiteral("DateiSeiteneinrichtung")));
        fake.pageSetupAnswer = [](QPrinter& printer) {
            printer.setPageOrientation(QPageLayout::Portrait);
            return true;
        };
        const QString printTo = path(QStringLiteral("printed-%1.pdf").arg(int(orientation)));
        const bool printed = printInEnglishTo(printTo);
        QVERIFY(App::instance()->HandleMenu(QStringLiteral("DateiSeiteneinrichtung")));
        fake.pageSetupAnswer = [](QPrinter&) { return false; };
        QVERIFY(printed);
        QVERIFY(fake.messages.isEmpty());
        const QByteArray pdf = fileBytes(printTo);
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(window()->ImageWell1->pixmap().size(), window()->Canvas1->size());

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess reader;
        reader.start(pdftotext, {QStringLiteral("-layout"), printTo, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(30000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        const App* app = App::instance();
        const QString version = QStringLiteral("V%1.%2.%3.%4")
                                    .arg(app->MajorVersion)
                                    .arg(app->MinorVersion)
                                    .arg(app->BugVersion)
                                    .arg(app->NonReleaseVersion);
        for (const QString& expected :
             {QStringLiteral("Veltrano"), version, QStringLiteral("© 2026 Veltrano"),
              QStringLiteral("www.veltrano.example"), QStringLiteral("Ausgedruckt am: 7.3.2026 um 9:05 Uhr")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
        QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
    }

    // A print that cannot start (here a PDF into a folder that does not exist) says so with
    // the reason, in German in every language, and the command reports the failure.
    void failedPrintIsReported()
    {
        const QString printTo = path(QStringLiteral("no such folder/printed.pdf"));
        const bool printed = printInEnglishTo(printTo);
        QVERIFY(!printed);
        QCOMPARE(fake.messages.size(), 1);
        const QString prefix = QStringLiteral("Bitte zuerst die Seite einrichten!\n\n");
        QVERIFY2(fake.messages.first().startsWith(prefix), qPrintable(fake.messages.first()));
        QVERIFY(fake.messages.first().size() > prefix.size());
        QVERIFY(!QFileInfo::exists(printTo));
        // The snapshot taken before the failure stays.
        QCOMPARE(window()->ImageWell1->pixmap().size(), window()->Canvas1->size());
    }
};

VELTRANO_TEST_MAIN(TestWindowExport)
#include "tst_window_export.moc"
