// A window's close button pressed while the window's own save or open dialog is running, as
// a screen reader or a switch-access tool presses it. Over the accessibility bus the press is
// refused while the dialog covers the window; through the accessibility interface in the
// program, which the dialog's modality does not hold back, it goes through. The desktop's
// file dialog runs for real; the test answers it as the user does once the press has gone
// through. The program runs on, the window closes only after its dialog and the handler under
// it are done, and the file is either whole (read back by real readers down to the code in
// it) or not there at all. A screen reader's walk of the window while it goes, and its
// questions by id once it is gone, show under the sanitizers what was freed too early.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "support/AccessibilityBus.h"
#include "support/ExportReadBack.h"
#include "support/SavedPictures.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WindowControls.h"

namespace {

const QString Payload = QStringLiteral("https://example.org/ein-fenster-das-wartet");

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
};

Window1* window()
{
    return Window1::instance();
}

enum class Reader { Pdf, Word, Embedded, None };

} // namespace

class TestCloseUnderDialog : public QObject
{
    Q_OBJECT

private:
    DesktopFileDialogs fake;
    QTemporaryDir folder;
    std::unique_ptr<AccessibilityBus::Presser> presser;

    // Opens the window of the kind as its menu command opens it.
    static QWidget* openWindow(const QString& kind)
    {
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
        // The bridge switches itself on once the bus answers.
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
        // The program has told the registry about itself.
        QVERIFY(presser->findApplication());
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init() { fake.forget(); }

    void closedWhileItsDialogRuns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("buttons"); // pressed in turn; the last one opens the dialog
        QTest::addColumn<QString>("closeButton");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("reader");
        struct Row
        {
            const char* name;
            const char* kind;
            QStringList buttons;
            const char* closeButton;
            const char* file;
            Reader reader;
        };
        const QList<Row> rows = {
            {"PDF mit Beschreibung", "PDF", {"Button2"}, "Button1", "page.pdf", Reader::Pdf},
            {"PDF nur QR", "PDF2", {"Button2"}, "Button1", "code.pdf", Reader::Pdf},
            {"Word", "Word", {"Button2"}, "Button1", "code.docx", Reader::Word},
            {"Markdown", "MarkDown", {"Button2"}, "Button1", "code.md", Reader::Embedded},
            {"SVG", "SVGgerastert", {"Button2"}, "Button1", "code.svg", Reader::Embedded},
            {"Base64", "Base64", {"Button2", "BevelButton1"}, "Button1", "page.html", Reader::Embedded},
            {"checker", "Checker", {"Button3"}, "Button2", "code.png", Reader::None},
        };
        for (const Row& row : rows) {
            for (const bool chosen : {true, false}) {
                QTest::addRow("%s, %s", row.name, chosen ? "file chosen" : "dialog cancelled")
                    << QString::fromLatin1(row.kind) << row.buttons << QString::fromLatin1(row.closeButton)
                    << (chosen ? QString::fromLatin1(row.file) : QString()) << int(row.reader);
            }
        }
    }

    void closedWhileItsDialogRuns()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, buttons);
        QFETCH(QString, closeButton);
        QFETCH(QString, file);
        QFETCH(int, reader);
        QTemporaryDir here(folder.filePath(QStringLiteral("XXXXXX")));
        QVERIFY(here.isValid());
        const QString path = file.isEmpty() ? QString() : here.filePath(file);
        // The checker opens a picture of the code; the exports write their file.
        const bool opens = reader == int(Reader::None);
        if (opens && !path.isEmpty())
            QVERIFY(window()->PreviewSnapshot().save(path));

        QPointer<QWidget> opened = openWindow(kind);
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QPointer<QAbstractButton> close = opened->findChild<QAbstractButton*>(closeButton);
        QVERIFY(close);
        QSignalSpy closePressed(close.data(), &QAbstractButton::clicked);
        for (qsizetype i = 0; i + 1 < buttons.size(); ++i) {
            auto* before = opened->findChild<QAbstractButton*>(buttons.at(i));
            QVERIFY(before);
            QTest::mouseClick(before, Qt::LeftButton, {}, before->rect().center());
        }
        auto* start = opened->findChild<QAbstractButton*>(buttons.constLast());
        QVERIFY(start);
        QTRY_VERIFY(start->isEnabled());

        // The user: once the dialog is in front, the close button is pressed over the bus,
        // which refuses it, then through the interface in the program; once that press has
        // gone through, the dialog is answered.
        enum class Step { AwaitDialog, AwaitRefusal, AwaitPress, Answered } step = Step::AwaitDialog;
        QDBusPendingCall press = QDBusPendingCall::fromError(QDBusError());
        bool refused = false;
        bool openWhenAnswered = false;
        int ticks = 0;
        QTimer user;
        user.setInterval(5);
        connect(&user, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (step == Step::AwaitDialog) {
                AccessibilityBus::walkWidget(opened);
                press = presser->press(close);
                step = Step::AwaitRefusal;
            } else if (step == Step::AwaitRefusal && press.isFinished()) {
                const QDBusMessage reply = press.reply();
                refused = closePressed.count() == 0 && reply.type() == QDBusMessage::ReplyMessage
                          && !reply.arguments().value(0).toBool();
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(close);
                if (iface && iface->actionInterface())
                    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                step = Step::AwaitPress;
            } else if (step == Step::AwaitPress && (closePressed.count() > 0 || ++ticks > 4000)) {
                step = Step::Answered;
                openWhenAnswered = !opened.isNull() && opened->isVisible();
                AccessibilityBus::walkWidget(opened);
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (path.isEmpty() || !name) {
                    QMetaObject::invokeMethod(
                        dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); }, Qt::QueuedConnection);
                    return;
                }
                name->setText(path);
                QMetaObject::invokeMethod(
                    dialog, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
            }
        });
        Platform::setInteractive(true);
        user.start();
        QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        user.stop();
        Platform::setInteractive(false);

        QCOMPARE(step, Step::Answered);
        QVERIFY2(press.isFinished() && !press.isError(), qPrintable(press.error().message()));
        QVERIFY(refused);
        QCOMPARE(closePressed.count(), 1);
        // The press asked the window to close; it stayed while its dialog ran and its handler
        // finished, and goes now.
        QVERIFY(openWhenAnswered);
        QVERIFY(opened);
        AccessibilityBus::walkWidget(opened);
        QTRY_VERIFY(opened.isNull());
        AccessibilityBus::askAgain();
        QVERIFY(AccessibilityBus::walkWidget(window()) > 10);
        QVERIFY(window()->isVisible());
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));

        // Whole or not at all: nothing else lies in the folder.
        const QStringList left = QDir(here.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, path.isEmpty() ? QStringList() : QStringList{file});
        if (path.isEmpty() || opens)
            return;
        QImage picture;
        if (reader == int(Reader::Pdf))
            picture = SavedPictures::pdfPage(path, here.path());
        else if (reader == int(Reader::Word))
            picture = SavedPictures::wordPicture(path);
        else
            picture = SavedPictures::embeddedPicture(path);
        QCOMPARE(SavedPictures::readCode(picture, here.path()), QStringLiteral("QR-Code:") + Payload);
    }
};

VELTRANO_TEST_MAIN(TestCloseUnderDialog)
#include "tst_close_under_dialog.moc"
