// The settings-file page's delete button ends the program at once, and the final save
// deletes the settings file: only the entries written after the deletion come back, and no
// other file of the user's is touched. A program of its own, since it ends the event loop.
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "app/App.h"
#include "dialogs/settings/conEinstellungen2.h"
#include "dialogs/settings/frmEinstellungen.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "settings/RaziduzoSettings.h"
#include "support/QuitTestPlatform.h"
#include "support/TestMain.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"

namespace {

QStringList fileKeys(const QString& path)
{
    QDomDocument doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return {};
    QStringList keys;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        keys << e.attribute("namestring");
    return keys;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSettingsWindowDelete : public QObject
{
    Q_OBJECT

    QuitTestPlatform m_platform;

private slots:
    void initTestCase() { Platform::setInstance(&m_platform); }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void deleteButtonQuitsAndTheFileGoes()
    {
        Window1* window = Window1::instance();
        window->Timer1->stop();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        App* app = App::instance();
        app->settNotifiFull = true;
        window->SettingsSpeichern();
        const QString settingsFile = window->mySettings->FilePath();
        QVERIFY(fileKeys(settingsFile).contains(QStringLiteral("settNotifiFull")));

        // The user's other files beside and below the settings file.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString links = data + QStringLiteral("/VLNR/vlnr_links.csv");
        const QString neighbour = data + QStringLiteral("/another-program.xml");
        writeFile(links, "\"a\";\"https://example.org\"\r\n");
        writeFile(neighbour, "kept");

        const int exitCode = runUntilQuit(this, [] {
            QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("EinstellungenEinstellungen")));
            frmEinstellungen* settings = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* found = qobject_cast<frmEinstellungen*>(w))
                    settings = found;
            }
            QVERIFY(settings);
            QVERIFY(QTest::qWaitForWindowExposed(settings));
            auto* page = qobject_cast<conEinstellungen2*>(settings->page(1));
            QVERIFY(page);
            page->CheckBox1->click();
            // No question is asked: the press ends the program.
            page->BevelButton1->click();
        });
        QCOMPARE(exitCode, 0);

        QVERIFY(app->settLoeschen);
        QVERIFY(!window->isVisible());
        QVERIFY(m_platform.messages.isEmpty());
        // Only what the final save writes after the deletion is in the file again.
        QStringList keys = fileKeys(settingsFile);
        keys.sort();
        QCOMPARE(keys, (QStringList{"settCheckerQR", "settSprache"}));
        QCOMPARE(readFile(links), QByteArray("\"a\";\"https://example.org\"\r\n"));
        QCOMPARE(readFile(neighbour), QByteArray("kept"));
    }
};

VELTRANO_TEST_MAIN(TestSettingsWindowDelete)
#include "tst_settings_window_delete.moc"
