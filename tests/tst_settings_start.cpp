// The program's start over a settings file as a user's last run left it: English chosen,
// then a fault further on, and beside the file the copies that saves killed halfway left,
// among the user's own copies. The start removes the program's own copies and nothing else,
// and says the file's fault in the language the file chose, as the window then speaks it.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QTest>

#include "app/App.h"
#include "app/Language.h"
#include "mainwindow/Window1.h"
#include "settings/RaziduzoSettings.h"
#include "support/StrayCopies.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"

namespace {

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString documentsFolder()
{
    return QDir::home().filePath(QStringLiteral("Dokumente"));
}

QString settingsName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(".xml");
}

QString settingsPath()
{
    return QDir(dataFolder()).filePath(settingsName());
}

// English, then a setting cut off: the file ends early.
const QByteArray SettingsFile = "<?xml version=\"1.0\"?>\r\n<settings>\r\n"
                                "<setting namestring=\"settSprache\" valuestring=\"EN\"/>\r\n"
                                "<setting namestring=\"settBewertung\" valuestring=";

// What lies beside the settings file, and in a folder of the user's, before the start.
struct Beside
{
    const char* folder; // "data": the settings file's; "documents": the user's own
    const char* name;   // "*" stands for the settings file's name
    bool stays;
};
// clang-format off
const Beside Files[] = {
    {"data", "*.AbCdEf", true},        // Qt's form of temporary, and a user's name alike
    {"data", "*.xYzzyQ", true},
    {"data", "*.backup", true},
    {"data", "*.BACKUP", true},
    {"data", "*.AbCdE", true},         // five letters
    {"data", "*.AbCdEfG", true},       // seven
    {"data", "*.AbC1Ef", true},        // a digit is none of Qt's random letters
    {"data", "*.AbCdEf.txt", true},
    {"data", "*.bad", true},
    {"data", "Anderes.xml.AbCdEf", true},
    {"documents", "Mein QR Code.png.AbCdEf", true}, // beside a user's file
    {"documents", "Mein QR Code.png.vlnr-save-AbC123", true}, // left for that file's next save
};
// clang-format on

QString pathOf(const Beside& file)
{
    const QString folder = QLatin1String(file.folder) == QLatin1String("data") ? dataFolder() : documentsFolder();
    QString name = QString::fromUtf8(file.name);
    name.replace(QLatin1Char('*'), settingsName());
    return QDir(folder).filePath(name);
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every shape of entry beside the settings file before the start.
QList<StrayCopies::Placed> placedAtStart;

// The saved lists lie in the program's own folder too.
const QStringList SavedLists{QStringLiteral("vlnr_links.csv"), QStringLiteral("vlnr_texte.csv")};
QHash<QString, QList<StrayCopies::Placed>> placedBesideLists;

QString listPath(const QString& name)
{
    return QDir(dataFolder()).filePath(QStringLiteral("VLNR/") + name);
}

// Runs before the program's start.
void leaveTheLastRunsFiles()
{
    QDir().mkpath(dataFolder());
    QDir().mkpath(documentsFolder());
    write(settingsPath(), SettingsFile);
    for (const Beside& file : Files)
        write(pathOf(file), SettingsFile);
    placedAtStart = StrayCopies::placeBeside(settingsPath());
    QDir().mkpath(QDir(dataFolder()).filePath(QStringLiteral("VLNR")));
    for (const QString& list : SavedLists) {
        write(listPath(list), "Link;Kommentar\r\n");
        placedBesideLists.insert(list, StrayCopies::placeBeside(listPath(list)));
    }
}

} // namespace

class TestSettingsStart : public QObject
{
    Q_OBJECT

private slots:
    // Only the copies of exactly the temporary's form go; a file of any other form stays.
    void copiesThatKilledSavesLeftAreGone_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("stays");
        for (const Beside& file : Files)
            QTest::addRow("%s/%s", file.folder, file.name) << pathOf(file) << file.stays;
    }
    void copiesThatKilledSavesLeftAreGone()
    {
        QFETCH(QString, path);
        QFETCH(bool, stays);
        QCOMPARE(QFileInfo::exists(path), stays);
    }
    void onlyTheProgramsOwnCopiesWentAtTheStart()
    {
        QVERIFY(!placedAtStart.isEmpty());
        const QStringList wrong = StrayCopies::misjudged(placedAtStart, settingsPath());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
    // The saved lists' own leftovers go at the start as well, before any list window opens.
    void onlyTheSavedListsOwnCopiesWentAtTheStart_data()
    {
        QTest::addColumn<QString>("list");
        for (const QString& list : SavedLists)
            QTest::newRow(qPrintable(list)) << list;
    }
    void onlyTheSavedListsOwnCopiesWentAtTheStart()
    {
        QFETCH(QString, list);
        const QList<StrayCopies::Placed> placed = placedBesideLists.value(list);
        QVERIFY(!placed.isEmpty());
        const QStringList wrong = StrayCopies::misjudged(placed, listPath(list));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The file's fault is said once the window opens, in English as the file chose, and the
    // window speaks English.
    void faultIsSaidInTheLanguageTheFileChose()
    {
        ScopedTestPlatform platform;
        Startup::OpenMainWindow();
        QCOMPARE(App::instance()->Sprache, QStringLiteral("EN"));
        QCOMPARE(Language::current(), QStringLiteral("EN"));
        QCOMPARE(platform.messages.size(), 1);
        const QString box = platform.messages.first();
        for (const char* words : {"the file ends early, in line 4", "The file was kept, as it was, as",
                                  "The settings before this point stay; the others take their defaults."})
            QVERIFY2(box.contains(QLatin1String(words)), qPrintable(box));
        for (const char* words : {"Zeile", "aufbewahrt", "Einstellungen"})
            QVERIFY2(!box.contains(QString::fromUtf8(words)), qPrintable(box));
        Window1::instance()->Timer1->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!Window1::instance()->CheckPending(), 30000);
    }

    // Copies that a save killed during this run left go with the next save, and only they.
    void theNextSaveRemovesOnlyTheProgramsOwnCopies()
    {
        StrayCopies::clearBeside(placedAtStart, settingsPath());
        const QList<StrayCopies::Placed> placed = StrayCopies::placeBeside(settingsPath());
        QVERIFY(!placed.isEmpty());
        RaziduzoSettings* store = Window1::instance()->mySettings;
        QVERIFY(store);
        QVERIFY(store->Save());
        const QStringList wrong = StrayCopies::misjudged(placed, settingsPath());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

VELTRANO_TEST_MAIN_AFTER(TestSettingsStart, leaveTheLastRunsFiles)
#include "tst_settings_start.moc"
