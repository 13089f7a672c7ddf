// While a window's file dialog runs, an assistive tool does over the real accessibility bus
// everything the bridge offers on every control of the windows the dialog covers: each
// action (Press, Toggle, ShowMenu, …), a new value, a new text, an inserted and a deleted
// character, a caret and a selection, the focus. The mouse and the keys are held back by the
// dialog's modality; these requests must be held back as well, refused as on a disabled
// control. Nothing changes (fields, checks, values, pages, the code, the clipboard), nothing
// opens, closes or is said, and the dialog, answered then, writes the very page the window
// showed before it opened, read back by real readers down to the code in it.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDBusVariant>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "app/App.h"
#include "export/pdf/PdfExportDialog.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "support/AccessibilityBus.h"
#include "support/BusRequests.h"
#include "support/ExportReadBack.h"
#include "support/SavedPictures.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"

namespace {

const QString Payload = QStringLiteral("https://example.org/der-dialog-haelt-alles");

// The desktop's own file dialogs; everything else is recorded, as in every test.
class DesktopFileDialogs : public TestPlatform
{
protected:
    QString showSaveDialog(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter,
                           const QString& defaultSuffix) override
    {
        return Platform::showSaveDialog(parent, caption, suggestedName, filter, defaultSuffix);
    }
    QString showOpenDialog(QWidget* parent, const QString& caption, const QString& filter) override
    {
        return Platform::showOpenDialog(parent, caption, filter);
    }
    QAction* showPopUp(QMenu& menu, const QPoint& globalPosition) override
    {
        return Platform::showPopUp(menu, globalPosition);
    }
};

Window1* window()
{
    return Window1::instance();
}

enum class Reader { Pdf, Word, Embedded, Picture, Opened };

// A page on white in grey, at the given size.
QImage greyPage(const QImage& page, const QSize& size)
{
    QImage white(page.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter g(&white);
    g.drawImage(0, 0, page);
    g.end();
    return white.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

// How far two drawings of one page lie apart: the largest difference of the mean grey of
// any block of 8 by 8 points, 0 to 255. Two renderers of one page differ at the edges only
// (about 25 here); a moved or changed code, text or frame differs in whole blocks (255).
int pageDistance(const QImage& drawn, const QImage& rendered)
{
    const QSize size = drawn.size();
    const QImage a = greyPage(drawn, size);
    const QImage b = greyPage(rendered, size);
    int largest = 0;
    for (int top = 0; top + 8 <= size.height(); top += 8) {
        for (int left = 0; left + 8 <= size.width(); left += 8) {
            int sum = 0;
            for (int y = top; y < top + 8; ++y) {
                const uchar* rowA = a.constScanLine(y);
                const uchar* rowB = b.constScanLine(y);
                for (int x = left; x < left + 8; ++x)
                    sum += int(rowA[x]) - int(rowB[x]);
            }
            largest = qMax(largest, qAbs(sum) / 64);
        }
    }
    return largest;
}

} // namespace

class TestDialogHoldsInput : public QObject
{
    Q_OBJECT

private:
    DesktopFileDialogs fake;
    QTemporaryDir folder;
    std::unique_ptr<AccessibilityBus::Presser> presser;

    static QWidget* openWindow(const QString& kind)
    {
        if (kind.isEmpty())
            return window();
        if (kind == QLatin1String("Checker"))
            window()->OpenChecker(false, 0);
        else
            window()->MenExport(kind);
        QWidget* opened = nullptr;
        if (!QTest::qWaitFor([&] { return (opened = QApplication::activeModalWidget()) != nullptr; }, 30000))
            return nullptr;
        return opened;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QTRY_VERIFY2(QAccessible::isActive(),
                     "no accessibility bus: run under tests/support/with-accessibility-bus.sh");
        presser = std::make_unique<AccessibilityBus::Presser>();
        QVERIFY(presser->connected());
        Platform::setInstance(&fake);
        Window1* w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->textPage()->payloadArea()->setPlainText(Payload);
        QTRY_VERIFY_WITH_TIMEOUT(!w->CheckPending(), 60000);
        QVERIFY(w->CheckReadable());
        QVERIFY(presser->findApplication());
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // A row that failed half-way leaves its window; the next starts without it.
    void cleanup()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window() && top->isVisible())
                top->close();
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void init()
    {
        fake.forget();
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }

    void everyRequestIsHeldWhileTheDialogRuns_data()
    {
        QTest::addColumn<QString>("kind");        // the export or window; empty: the main window's own save
        QTest::addColumn<QStringList>("buttons"); // clicked in turn; the last one opens the dialog
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("reader");
        QTest::newRow("PDF mit Beschreibung") << "PDF" << QStringList{"Button2"} << "page.pdf" << int(Reader::Pdf);
        QTest::newRow("PDF nur QR") << "PDF2" << QStringList{"Button2"} << "code.pdf" << int(Reader::Pdf);
        QTest::newRow("Word") << "Word" << QStringList{"Button2"} << "code.docx" << int(Reader::Word);
        QTest::newRow("Markdown") << "MarkDown" << QStringList{"Button2"} << "code.md" << int(Reader::Embedded);
        QTest::newRow("SVG") << "SVGgerastert" << QStringList{"Button2"} << "code.svg" << int(Reader::Embedded);
        QTest::newRow("Base64") << "Base64" << QStringList{"Button2", "BevelButton1"} << "page.html"
                                << int(Reader::Embedded);
        QTest::newRow("checker") << "Checker" << QStringList{"Button3"} << "code.png" << int(Reader::Opened);
        QTest::newRow("main window, PNG") << QString() << QStringList() << "code.png" << int(Reader::Picture);
    }

    void everyRequestIsHeldWhileTheDialogRuns()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, buttons);
        QFETCH(QString, file);
        QFETCH(int, reader);
        QTemporaryDir here(folder.filePath(QStringLiteral("XXXXXX")));
        QVERIFY(here.isValid());
        const QString path = here.filePath(file);
        if (reader == int(Reader::Opened))
            QVERIFY(window()->PreviewSnapshot().save(path));

        QPointer<QWidget> opened = openWindow(kind);
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        for (qsizetype i = 0; i + 1 < buttons.size(); ++i) {
            auto* before = opened->findChild<QAbstractButton*>(buttons.at(i));
            QVERIFY(before);
            QTest::mouseClick(before, Qt::LeftButton, {}, before->rect().center());
        }
        QAbstractButton* start = buttons.isEmpty() ? nullptr : opened->findChild<QAbstractButton*>(buttons.constLast());
        QVERIFY(buttons.isEmpty() || start);
        if (start)
            QTRY_VERIFY(start->isEnabled());

        // The windows the dialog will cover, as they are before it opens.
        QList<QPointer<QWidget>> covered{window()};
        if (opened != window())
            covered << opened;
        const auto everything = [&] { return BusRequests::stateOfAll(covered); };
        QStringList stateBefore;
        QStringList windowsBefore;
        const QImage pageBefore = window()->PreviewSnapshot();
        // The PDF window's page as it was drawn for its preview when the dialog opened.
        QImage pdfPageBefore;

        // The tool: once the dialog is in front, every request on every covered object; once
        // all are answered, the state is taken and the dialog answered with the file, over
        // the bus as well: its name field gets the path, its accepting button is pressed.
        enum class Step { AwaitDialog, AwaitAnswers, AwaitName, Answered } step = Step::AwaitDialog;
        QList<BusRequests::Request> requests;
        QDBusPendingCall named = QDBusPendingCall::fromError(QDBusError());
        QDBusPendingCall accepted = QDBusPendingCall::fromError(QDBusError());
        QStringList stateUnder;
        QStringList windowsUnder;
        int ticks = 0;
        QPointer<QFileDialog> first;
        QList<QFileDialog*> nested;
        QTimer user;
        user.setInterval(5);
        connect(&user, &QTimer::timeout, this, [&] {
            // A second dialog a request opened is noted and sent away.
            QFileDialog* dialog = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* shown = qobject_cast<QFileDialog*>(top);
                if (!shown || !shown->isVisible())
                    continue;
                if (!first || shown == first) {
                    dialog = shown;
                } else if (!nested.contains(shown)) {
                    nested << shown;
                    QMetaObject::invokeMethod(shown, &QDialog::reject, Qt::QueuedConnection);
                }
            }
            if (!dialog || step == Step::Answered)
                return;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (step == Step::AwaitDialog) {
                first = dialog;
                // What the handler showed before its dialog opened.
                stateBefore = everything();
                windowsBefore = BusRequests::shownWindows();
                if (auto* pdf = qobject_cast<PdfExportDialog*>(opened))
                    pdfPageBefore = pdf->pBackPicture;
                for (const QPointer<QWidget>& top : covered)
                    requests << BusRequests::requestEverything(*presser, top);
                step = Step::AwaitAnswers;
                return;
            }
            if (step == Step::AwaitAnswers) {
                const bool answered = std::all_of(requests.cbegin(), requests.cend(),
                                                  [](const BusRequests::Request& r) { return r.call.isFinished(); });
                if (!answered && ++ticks < 12000)
                    return;
                stateUnder = everything();
                windowsUnder = BusRequests::shownWindows();
                if (name)
                    named = presser->call(QAccessible::queryAccessibleInterface(name),
                                          QStringLiteral("org.a11y.atspi.EditableText"),
                                          QStringLiteral("SetTextContents"), {path});
                step = Step::AwaitName;
                return;
            }
            if (!named.isFinished() && ++ticks < 24000)
                return;
            step = Step::Answered;
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QAbstractButton* accept = nullptr;
            for (QAbstractButton* button : buttons ? buttons->buttons() : QList<QAbstractButton*>()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    accept = button;
            }
            if (!name || name->text() != path || !accept) {
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
                return;
            }
            accepted = presser->press(accept);
        });
        Platform::setInteractive(true);
        user.start();
        if (start)
            QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        else
            window()->MenExport(QStringLiteral("PNG"));
        // The dialog ran inside the handler, which has returned now.
        user.stop();
        Platform::setInteractive(false);
        QCOMPARE(step, Step::Answered);
        QVERIFY2(accepted.isFinished() && !accepted.isError(), "the dialog was not answered over the bus");

        QVERIFY(!requests.isEmpty());
        qInfo("%lld requests", qlonglong(requests.size()));
        QStringList taken;
        for (const BusRequests::Request& request : std::as_const(requests)) {
            const QDBusMessage reply = request.call.reply();
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                && reply.arguments().constFirst().toBool())
                taken << request.what;
        }
        QVERIFY2(nested.isEmpty(), "a request opened a second dialog over the first");
        QVERIFY2(taken.isEmpty(), qPrintable(QStringLiteral("%1 of %2 requests taken, first: %3")
                                                 .arg(taken.size())
                                                 .arg(requests.size())
                                                 .arg(taken.mid(0, 8).join(QLatin1String("; ")))));
        QVERIFY2(stateUnder == stateBefore, qPrintable(BusRequests::difference(stateBefore, stateUnder)));
        QCOMPARE(windowsUnder, windowsBefore);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
        QVERIFY(fake.opened.isEmpty());
        for (const QPointer<QWidget>& top : covered)
            QVERIFY(top && top->isVisible());

        // The file the dialog was answered with holds the page shown before it opened.
        QCOMPARE(QDir(here.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
        QImage picture;
        switch (Reader(reader)) {
        case Reader::Pdf: {
            picture = SavedPictures::pdfPage(path, here.path());
            QVERIFY(!pdfPageBefore.isNull());
            const int distance = pageDistance(pdfPageBefore, picture);
            QVERIFY2(distance <= 64, qPrintable(QStringLiteral("the saved page differs by %1").arg(distance)));
            break;
        }
        case Reader::Word:
            picture = SavedPictures::wordPicture(path);
            break;
        case Reader::Embedded:
            picture = SavedPictures::embeddedPicture(path);
            break;
        case Reader::Picture:
            picture = QImage(path);
            QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32), pageBefore.convertToFormat(QImage::Format_ARGB32));
            break;
        case Reader::Opened:
            picture = QImage(path);
            break;
        }
        QCOMPARE(SavedPictures::readCode(picture, here.path()), QStringLiteral("QR-Code:") + Payload);
        if (opened != window()) {
            opened->close();
            QTRY_VERIFY(opened.isNull());
        }
    }

    // A menu holds the windows below it as a dialog does, while its own items take a press.
    void aMenuHoldsTheWindowsItCovers()
    {
        QPointer<QWidget> checker = openWindow(QStringLiteral("Checker"));
        QVERIFY(checker);
        QVERIFY(QTest::qWaitForWindowExposed(checker));
        auto* split = checker->findChild<QWidget*>(QStringLiteral("Button4"));
        QVERIFY(split);
        const QList<QPointer<QWidget>> covered{window(), checker};
        QStringList stateBefore;
        QStringList stateUnder;
        QStringList windowsBefore;
        QStringList windowsUnder;
        QList<BusRequests::Request> requests;
        QDBusPendingCall item = QDBusPendingCall::fromError(QDBusError());
        enum class Step { AwaitMenu, AwaitAnswers, AwaitItem, Closed } step = Step::AwaitMenu;
        int ticks = 0;
        QPointer<QMenu> opened;
        QTimer user;
        user.setInterval(5);
        QList<QFileDialog*> dialogs;
        connect(&user, &QTimer::timeout, this, [&] {
            // A dialog a request opened is noted and sent away.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* shown = qobject_cast<QFileDialog*>(top);
                if (shown && shown->isVisible() && !dialogs.contains(shown)) {
                    dialogs << shown;
                    QMetaObject::invokeMethod(shown, &QDialog::reject, Qt::QueuedConnection);
                }
            }
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (step == Step::Closed)
                return;
            if (step == Step::AwaitMenu) {
                if (!menu)
                    return;
                opened = menu;
                stateBefore = BusRequests::stateOfAll(covered);
                windowsBefore = BusRequests::shownWindows();
                for (const QPointer<QWidget>& top : covered)
                    requests << BusRequests::requestEverything(*presser, top);
                step = Step::AwaitAnswers;
                return;
            }
            if (step == Step::AwaitAnswers) {
                const bool answered = std::all_of(requests.cbegin(), requests.cend(),
                                                  [](const BusRequests::Request& r) { return r.call.isFinished(); });
                if (!answered && ++ticks < 12000)
                    return;
                stateUnder = BusRequests::stateOfAll(covered);
                windowsUnder = BusRequests::shownWindows();
                // The menu's own first item, which the gate lets through; pressed, it closes
                // the menu as a click does.
                QAccessibleInterface* own = QAccessible::queryAccessibleInterface(opened);
                QVERIFY(own && own->childCount() > 0);
                item = presser->call(own->child(0), QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"),
                                     {0});
                step = Step::AwaitItem;
                return;
            }
            if (!item.isFinished() && ++ticks < 12000)
                return;
            step = Step::Closed;
            // A menu its item left open is closed by the user.
            QMetaObject::invokeMethod(
                this,
                [opened] {
                    if (opened && opened->isVisible())
                        QTest::keyClick(opened, Qt::Key_Escape);
                },
                Qt::QueuedConnection);
        });
        Platform::setInteractive(true);
        user.start();
        // The menu opens on the button's arrow.
        QTest::mousePress(split, Qt::LeftButton, {}, QPoint(split->width() - 4, split->height() / 2));
        // The item's press ends the menu's loop; its answer may come in after.
        QTRY_COMPARE(step, Step::Closed);
        user.stop();
        Platform::setInteractive(false);
        QTest::mouseRelease(split, Qt::LeftButton, {}, QPoint(split->width() - 4, split->height() / 2));
        QVERIFY2(dialogs.isEmpty(), "a request opened a dialog under the menu");

        QStringList taken;
        for (const BusRequests::Request& request : std::as_const(requests)) {
            const QDBusMessage reply = request.call.reply();
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                && reply.arguments().constFirst().toBool())
                taken << request.what;
        }
        QVERIFY2(taken.isEmpty(), qPrintable(taken.mid(0, 8).join(QLatin1String("; "))));
        QVERIFY2(stateUnder == stateBefore, qPrintable(BusRequests::difference(stateBefore, stateUnder)));
        QCOMPARE(windowsUnder, windowsBefore);
        QVERIFY2(item.isFinished() && !item.isError(), qPrintable(item.error().message()));
        QVERIFY2(item.reply().arguments().value(0).toBool(), "the menu's own item was refused");
        QVERIFY(checker && checker->isVisible());
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
    }

    // Another input that comes while the save dialog runs (here through the accessibility
    // interface in the program, which no modality holds back either) rebuilds the window's
    // page; the save still writes the whole page it built before the dialog.
    void theSavedPageOutlivesItsDialog_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control"); // its first action is done while the dialog runs
        QTest::newRow("PDF mit Beschreibung, centring toggled") << "PDF"
                                                                << "chkZentriert";
        QTest::newRow("PDF nur QR, export pressed again") << "PDF2"
                                                          << "Button2";
    }

    void theSavedPageOutlivesItsDialog()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QTemporaryDir here(folder.filePath(QStringLiteral("XXXXXX")));
        QVERIFY(here.isValid());
        const QString path = here.filePath(QStringLiteral("page.pdf"));
        QPointer<QWidget> opened = openWindow(kind);
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        auto* start = opened->findChild<QAbstractButton*>(QStringLiteral("Button2"));
        auto* other = opened->findChild<QWidget*>(control);
        QVERIFY(start && other);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(other);
        QVERIFY(iface && iface->actionInterface() && !iface->actionInterface()->actionNames().isEmpty());
        const QString action = iface->actionInterface()->actionNames().constFirst();

        QPointer<QFileDialog> first;
        int dialogs = 0;
        bool done = false;
        QTimer user;
        user.setInterval(5);
        connect(&user, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || done)
                return;
            if (!first) {
                first = dialog;
                ++dialogs;
                QMetaObject::invokeMethod(
                    other, [iface, action] { iface->actionInterface()->doAction(action); }, Qt::QueuedConnection);
                return;
            }
            if (dialog != first) {
                // The second press's own dialog, cancelled.
                ++dialogs;
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
                return;
            }
            if (dialogs < (kind == QLatin1String("PDF2") ? 2 : 1) && QApplication::activeModalWidget() == first)
                return;
            done = true;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(path);
            QMetaObject::invokeMethod(
                dialog, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
        });
        Platform::setInteractive(true);
        user.start();
        QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        user.stop();
        Platform::setInteractive(false);
        QVERIFY(done);

        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
        const QByteArray info = ExportReadBack::run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains("Pages:") && info.contains("Creator:"), info.constData());
        QCOMPARE(SavedPictures::readCode(SavedPictures::pdfPage(path, here.path()), here.path()),
                 QStringLiteral("QR-Code:") + Payload);
    }
};

VELTRANO_TEST_MAIN(TestDialogHoldsInput)
#include "tst_dialog_holds_input.moc"
