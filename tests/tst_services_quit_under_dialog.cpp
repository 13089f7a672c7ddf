// "Beenden", then "Ja", while a window of its own runs its save dialog (the Word export): the
// dialog is not torn away under the user, who answers it; its file is written, and then the
// program quits as asked, once, with the settings saved. A program of its own, since it ends
// the event loop for good.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "mainwindow/modalContainerExit.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/QuitTestPlatform.h"
#include "support/TestMain.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

namespace {

// The quit tests' still clock, with the desktop's own save dialog.
class QuitWithDialogs : public TestPlatform
{
public:
    QuitWithDialogs() { static_cast<TestPlatform&>(*this) = quitTestPlatform(); }

protected:
    QString showSaveDialog(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter,
                           const QString& defaultSuffix) override
    {
        return Platform::showSaveDialog(parent, caption, suggestedName, filter, defaultSuffix);
    }
};

} // namespace

class TestServicesQuitUnderDialog : public QObject
{
    Q_OBJECT

    QuitWithDialogs m_platform;

private slots:
    void initTestCase() { Platform::setInstance(&m_platform); }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void quitWhileAChildWindowsDialogRunsWaitsForTheDialog()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("code.docx"));
        Window1* window = Window1::instance();
        window->Timer1->stop();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->textPage()->payloadArea()->setPlainText(QStringLiteral("https://example.org/beenden"));
        QTRY_VERIFY_WITH_TIMEOUT(!window->CheckPending(), 60000);
        // The settings file is written anew when the program quits.
        const QString settings = RaziduzoSettings().FilePath();
        QVERIFY(!settings.isEmpty());
        QFile::remove(settings);

        enum class Step { AwaitDialog, Answered } step = Step::AwaitDialog;
        bool quitPressed = false;
        bool dialogStayed = false;
        QTimer user;
        user.setInterval(5);
        connect(&user, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || step != Step::AwaitDialog)
                return;
            step = Step::Answered;
            // Quit asked and confirmed, as a screen reader presses "Ja".
            RaziduzoModalInstance* overlay = askToQuitNow(m_platform, window);
            QVERIFY(overlay);
            auto* content = qobject_cast<modalContainerExit*>(overlay->Container());
            QVERIFY(content);
            QAccessibleInterface* yes = QAccessible::queryAccessibleInterface(content->buttonAction(0));
            QVERIFY(yes && yes->actionInterface());
            // The user then answers the dialog, once the press has gone through.
            connect(
                content->buttonAction(0), &QAbstractButton::clicked, this,
                [&dialogStayed, &quitPressed, dialog = QPointer<QFileDialog>(dialog), path] {
                    quitPressed = true;
                    dialogStayed = dialog && dialog->isVisible();
                    auto* name = dialogStayed ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                    if (!name)
                        return;
                    name->setText(path);
                    QTest::keyClick(name, Qt::Key_Return);
                },
                Qt::QueuedConnection);
            yes->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        });

        const int exitCode = runUntilQuit(this, [&] {
            window->MenExport(QStringLiteral("Word"));
            QPointer<QWidget> word = QApplication::activeModalWidget();
            QVERIFY(word);
            auto* start = word->findChild<QAbstractButton*>(QStringLiteral("Button2"));
            QVERIFY(start);
            Platform::setInteractive(true);
            user.start();
            QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
            user.stop();
            Platform::setInteractive(false);
        });
        QCOMPARE(step, Step::Answered);
        QVERIFY(quitPressed);
        QVERIFY(dialogStayed);
        QCOMPARE(exitCode, 0);
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::exists(settings));
        QVERIFY(!window->isVisible());
    }
};

VELTRANO_TEST_MAIN(TestServicesQuitUnderDialog)
#include "tst_services_quit_under_dialog.moc"
