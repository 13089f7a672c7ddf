/*
 * Exercises RaziduzoSettings, a store of named values kept as an XML file, and the way Window1 and
 * App load and save their switches through such a store. The usual path is to change a store or
 * write a file by hand, then judge the outcome through a second store on the same path, through
 * QDomDocument or as raw bytes, while signal spies collect what the store reports. init gives
 * every test function and every data row a temporary folder of its own, and cleanup deletes it.
 * The window tests work on the shared Window1 and App instances and on the window's own settings
 * file outside that folder, so what one of them leaves behind is what the next one finds.
 */
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

#include "app/App.h"
#include "app/Language.h"
#include "mainwindow/Window1.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/FileSizeLimit.h"
#include "support/HeldToTheRights.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"

namespace {

// A file that cannot be opened and an empty file give the same empty array, so a comparison with
// this result says something about the file only where content is expected.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// QVERIFY and QCOMPARE return from this helper only: a failure here marks the test as failed, but
// the calling test runs on. Truncate makes the given bytes the whole content, whatever the file
// held before.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The count tells what QFile accepted, which may still sit in its buffer. The file is closed
    // when the object goes out of scope, so the caller finds the bytes on disk after the return.
    QCOMPARE(file.write(bytes), bytes.size());
}

// The settings as the file holds them, in file order: name and value of each child of the
// root, read by an independent XML reader.
QList<std::pair<QString, QString>> fileEntries(const QString& path)
{
    QDomDocument doc;
    QFile file(path);
    // A missing file, a file that is no XML and a root without children all give the empty list.
    // Tests that must tell these apart also check the file's existence or parse the root
    // themselves.
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return {};
    QList<std::pair<QString, QString>> entries;
    // Only the direct children of the root are visited, under whatever tag name they have. A
    // missing attribute shows up as empty text, just like an empty one.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        entries.append({e.attribute("namestring"), e.attribute("valuestring")});
    return entries;
}

QStringList messages(const QSignalSpy& spy)
{
    // Both Log and Error carry their text as the second argument, after the store that sent it,
    // hence index 1.
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(1).toString();
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The order matters for the window tests:
// windowKeepsSwitches expects the state of a first start, so it has to stay ahead of the others
// that touch the window's store.
class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;
    // Valid only between init and cleanup. Qt Test calls the _data slots before init, when m_dir
    // is null, so rows cannot contain a path from here; where a text needs one, the row holds a
    // placeholder that the test fills in.
    QString path(const QString& name = QStringLiteral("settings.xml")) const { return m_dir->filePath(name); }

private slots:
    // Test mode redirects QStandardPaths::writableLocation for the whole process, so it has to be
    // on before a store picks its own folder. defaultFileNamedAfterProgram also deletes files in
    // that folder.
    void initTestCase()
    {
        // Keeps a run by hand away from the developer's own settings file.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        // Called again for each data row, so no row meets the settings.xml or settings.xml.bad of
        // the row before.
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        // Deleting the QTemporaryDir removes the folder with its content. That needs write
        // permission in it, so tests that take rights away have to give them back before they end.
        delete m_dir;
        m_dir = nullptr;
    }

    // --- value forms ---

    void valueForms_data()
    {
        // Each row pairs a value with the exact text the file must hold for it. The text rows that
        // look like a boolean, a number or a colour make sure that text is not reinterpreted on
        // the way.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QVariant(QStringLiteral("Hallo Welt")) << "Hallo Welt";
        QTest::newRow("text false stays") << QVariant(QStringLiteral("false")) << "false";
        QTest::newRow("text zero stays") << QVariant(QStringLiteral("0")) << "0";
        QTest::newRow("text colour stays") << QVariant(QStringLiteral("&h00FF80FF")) << "&h00FF80FF";
        QTest::newRow("empty text") << QVariant(QString()) << "";
        QTest::newRow("true") << QVariant(true) << "True";
        QTest::newRow("false") << QVariant(false) << "False";
        QTest::newRow("int") << QVariant(42) << "42";
        // The number lies outside the 32-bit range, so the row fails if a 64-bit value is narrowed
        // anywhere between writing and reading.
        QTest::newRow("negative int64") << QVariant(qint64(-9000000000LL)) << "-9000000000";
        QTest::newRow("double") << QVariant(3.5) << "3.5";
        // Expects the short decimal that reads back to the same double, not a longer expansion of
        // the binary fraction.
        QTest::newRow("double tenth") << QVariant(0.1) << "0.1";
        QTest::newRow("double whole") << QVariant(4.0) << "4";
        // The text is &h and eight hex digits: first alpha counted from the opaque end, then red,
        // green and blue. Opaque alpha 255 gives 255 - 255 = 00, and 255, 128, 255 give FF80FF.
        QTest::newRow("colour") << QVariant(QColor(255, 128, 255)) << "&h00FF80FF";
        QTest::newRow("white") << QVariant(QColor(Qt::white)) << "&h00FFFFFF";
        QTest::newRow("black") << QVariant(QColor(Qt::black)) << "&h00000000";
        // Alpha 0x7F is 127, and 255 - 127 = 128 is written as 80, followed by 12, AB and CD. The
        // opaque rows alone would not show that the alpha byte is inverted rather than fixed at
        // zero.
        QTest::newRow("half transparent") << QVariant(QColor(0x12, 0xAB, 0xCD, 0x7F)) << "&h8012ABCD";
    }
    void valueForms()
    {
        // Written in its text form, read back as that text, converted back to the value.
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        {
            // This store ends with the block, so what is compared below can only have come through
            // the file.
            RaziduzoSettings store{QFileInfo(path())};
            store.SetValue("key", value);
            QCOMPARE(store.GetValue("key"), value); // own kind until the next load
        }
        QCOMPARE(fileEntries(path()), (QList<std::pair<QString, QString>>{{"key", text}}));

        RaziduzoSettings store{QFileInfo(path())};
        const QVariant back = store.GetValue("key");
        // The file records no type, so after a load each value is a QString whatever kind was
        // stored. Code that needs a number, a boolean or a colour has to go through the static
        // converters.
        QCOMPARE(back.typeId(), int(QMetaType::QString));
        QCOMPARE(back.toString(), text);
        // Only the original value still knows its kind, so that kind selects the converter to
        // check. A new kind of row without a case here falls to the default, which compares plain
        // texts.
        switch (value.typeId()) {
        case QMetaType::Bool:
            QCOMPARE(RaziduzoSettings::BooleanValue(back), value.toBool());
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
            QCOMPARE(RaziduzoSettings::IntegerValue(back), value.toLongLong());
            break;
        case QMetaType::Double:
            QCOMPARE(RaziduzoSettings::DoubleValue(back), value.toDouble());
            break;
        case QMetaType::QColor:
            // Comparing rgba() looks at the four 8-bit components the text can carry. QColor's own
            // equality also compares the colour model and 16-bit components.
            QCOMPARE(RaziduzoSettings::ColorValue(back).rgba(), value.value<QColor>().rgba());
            break;
        default:
            QCOMPARE(back.toString(), value.toString());
        }
    }

    void readingOddText_data()
    {
        // Every converter receives the same text, so each row also fixes the fallbacks for text of
        // the wrong kind: false, 0, 0.0 and an invalid colour.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("boolean");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<double>("number");
        QTest::addColumn<bool>("colourValid");
        QTest::newRow("empty") << "" << false << qint64(0) << 0.0 << false;
        QTest::newRow("letters") << "abc" << false << qint64(0) << 0.0 << false;
        // Stored booleans are written as True and False, yet reading accepts lower case too. The
        // next row asks the same of the hex digits in a colour.
        QTest::newRow("lower-case true") << "true" << true << qint64(0) << 0.0 << false;
        QTest::newRow("lower-case colour") << "&h00ff80ff" << false << qint64(0) << 0.0 << true;
        QTest::newRow("colour without prefix") << "00FF80FF" << false << qint64(0) << 0.0 << false;
        // Six digits without the alpha pair are refused instead of being read as an opaque colour.
        QTest::newRow("colour too short") << "&hFF80FF" << false << qint64(0) << 0.0 << false;
        QTest::newRow("colour not hex") << "&h00FF80FG" << false << qint64(0) << 0.0 << false;
        // Blanks around a number are skipped by both the integer and the double converter, giving
        // 12 and 12.0.
        QTest::newRow("padded number") << " 12 " << false << qint64(12) << 12.0 << false;
    }
    void readingOddText()
    {
        QFETCH(QString, text);
        QFETCH(bool, boolean);
        QFETCH(qint64, integer);
        QFETCH(double, number);
        QFETCH(bool, colourValid);
        QCOMPARE(RaziduzoSettings::BooleanValue(text), boolean);
        QCOMPARE(RaziduzoSettings::IntegerValue(text), integer);
        QCOMPARE(RaziduzoSettings::DoubleValue(text), number);
        QCOMPARE(RaziduzoSettings::ColorValue(text).isValid(), colourValid);
    }

    void doubleIgnoresLocale()
    {
        // German writes 2.25 with a comma. If the store followed the default locale, a file
        // written under one language would be misread under another.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German));
        const QString text = RaziduzoSettings::ValueText(2.25);
        const double back = RaziduzoSettings::DoubleValue(text);
        // The locale goes back before the comparisons, because a failing QCOMPARE leaves the
        // function at once and would otherwise leave German numbers to the tests after it.
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("2.25"));
        QCOMPARE(back, 2.25);
    }

    // --- reads and writes ---

    void getValueStoresMissingDefault()
    {
        RaziduzoSettings store{QFileInfo(path())};
        QCOMPARE(store.GetValue("missing", "dflt"), QVariant("dflt"));
        // Asking for an unknown key with a default both returns the default and stores it, and as
        // AlwaysSave is on here, the file has the new entry straight after a mere read.
        QCOMPARE(fileEntries(path()), (QList<std::pair<QString, QString>>{{"missing", "dflt"}}));
        // A stored value wins over another default, and reading does not write.
        const QByteArray before = readAll(path());
        QCOMPARE(store.GetValue("missing", "other"), QVariant("dflt"));
        QCOMPARE(readAll(path()), before);
    }

    void alwaysSaveOff()
    {
        RaziduzoSettings store{QFileInfo(path())};
        // With AlwaysSave off, both SetValue and the default that GetValue stores stay in memory.
        // The later Save writes the two together, which gives the two entries: a, and b with its
        // default.
        store.AlwaysSave = false;
        store.SetValue("a", 1);
        QCOMPARE(store.GetValue("b", "x"), QVariant("x"));
        QVERIFY(fileEntries(path()).isEmpty());
        QVERIFY(store.Save());
        QCOMPARE(fileEntries(path()).size(), 2);
    }

    void removeSetting()
    {
        RaziduzoSettings store{QFileInfo(path())};
        store.SetValue("a", "1");
        store.SetValue("b", "2");
        store.RemoveSetting("a");
        // Removing a name that is not there is allowed and changes nothing. Unlike SetValue,
        // RemoveSetting leaves the file alone even with AlwaysSave on, so the caller has to save.
        store.RemoveSetting("not there");
        QVERIFY(!store.Values.contains("a"));
        QCOMPARE(fileEntries(path()).size(), 2); // no save of its own
        store.Save();
        QCOMPARE(fileEntries(path()), (QList<std::pair<QString, QString>>{{"b", "2"}}));
    }

    void memberStyleAccess()
    {
        RaziduzoSettings store{QFileInfo(path())};
        // Assigning to store["Name"] goes through to the file like SetValue, and value(default)
        // reads like GetValue. Reading the unknown key new therefore stores its default and makes
        // the second entry.
        store["Name"] = QStringLiteral("VLNR");
        QCOMPARE(fileEntries(path()), (QList<std::pair<QString, QString>>{{"Name", "VLNR"}}));
        QCOMPARE(store["Name"].value("other"), QVariant("VLNR"));
        QCOMPARE(store["new"].value("d"), QVariant("d"));
        QCOMPARE(fileEntries(path()).size(), 2);
    }

    void eraseDeletingFile()
    {
        RaziduzoSettings store{QFileInfo(path())};
        store.SetValue("a", "1");
        // Erase(true) clears the values and removes the file, and the store stays usable: the next
        // SetValue makes the file again, holding only what was set after the erase.
        QVERIFY(store.Erase(true));
        QVERIFY(store.Values.isEmpty());
        QVERIFY(!QFile::exists(path()));
        store.SetValue("b", true);
        QCOMPARE(fileEntries(path()), (QList<std::pair<QString, QString>>{{"b", "True"}}));
    }

    void eraseKeepingFile()
    {
        {
            RaziduzoSettings store{QFileInfo(path())};
            store.SetValue("a", "1");
            QVERIFY(store.Erase(false));
            QVERIFY(store.Values.isEmpty());
        }
        // fileEntries would also return an empty list for a missing or broken file, so the
        // document is parsed here to show that a valid, empty settings root was written.
        QDomDocument doc;
        QVERIFY(doc.setContent(readAll(path())));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("settings"));
        QVERIFY(!doc.documentElement().hasChildNodes());
    }

    void eraseWhenAFolderHasTheName()
    {
        QVERIFY(QDir().mkdir(path()));
        RaziduzoSettings store{QFileInfo(path())};
        // Without this, SetValue would try to save over the folder. The test is about Erase alone,
        // which has to clear the values and report success although there is no file to delete.
        store.AlwaysSave = false;
        store.SetValue("a", "1");
        // Erase(true) removes a file, not a folder that happens to have its name, and does not
        // count the folder as a failure.
        QVERIFY(store.Erase(true));
        QVERIFY(store.Values.isEmpty());
        QVERIFY(QFileInfo(path()).isDir());
    }

    void presets()
    {
        RaziduzoSettings store{QFileInfo(path())};
        auto preset = std::make_shared<RaziduzoSettings::PresetMap>();
        preset->insert("a", 1);
        preset->insert("b", true);
        // Of these three calls only the first registers anything. An empty name and a null map are
        // ignored, so HasPreset answers false for both and Preset returns a null pointer.
        store.AddPreset("p", preset);
        store.AddPreset("", preset);
        store.AddPreset("none", nullptr);
        QVERIFY(store.HasPreset("p"));
        QVERIFY(!store.HasPreset(""));
        QVERIFY(!store.HasPreset("none"));
        QVERIFY(!store.Preset("none"));
        // The same pointer comes back, so the store shares the map with the caller. The entry c
        // added next is therefore part of preset p without another AddPreset.
        QCOMPARE(store.Preset("p").get(), preset.get());

        preset->insert("c", QStringLiteral("later")); // the preset is the caller's map
        const QByteArray file = readAll(path());
        // The second argument names the keys to leave out. The map now holds a, b and c, so a and
        // c are taken over and b is skipped.
        store.LoadPreset("p", {"b"});
        QCOMPARE(store.Values.value("a"), QVariant(1));
        QVERIFY(!store.Values.contains("b"));
        QCOMPARE(store.Values.value("c"), QVariant("later"));
        store.LoadPreset("missing");
        // Loading a preset changes memory only, even with AlwaysSave on, and an unknown preset
        // name has no effect.
        QCOMPARE(readAll(path()), file); // nothing saved

        // Load replaces the values with those of the file, which has none, and Erase(false) clears
        // them once more. The registered presets have to outlive both, so that the next LoadPreset
        // brings in all three entries.
        store.Load();
        store.Erase(false);
        QVERIFY(store.HasPreset("p"));
        QVERIFY(fileEntries(path()).isEmpty()); // presets never reach the file
        store.LoadPreset("p");
        QCOMPARE(store.Values.size(), 3);
        store.RemovePreset("p");
        QVERIFY(!store.HasPreset("p"));
        store.AddPreset("q", preset);
        store.RemoveAllPresets();
        QVERIFY(!store.HasPreset("q"));
    }

    void withoutFile()
    {
        // An empty QFileInfo gives a store that lives in memory alone. Saving, loading and erasing
        // have to end quietly without a path, and nothing may appear on disk.
        RaziduzoSettings store{QFileInfo()};
        QSignalSpy log(&store, &RaziduzoSettings::Log);
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        store.SetValue("a", 1);
        QCOMPARE(store.GetValue("a"), QVariant(1));
        store.Load();
        // Load empties the values before it looks for a file, so without a file a set value is
        // lost rather than kept.
        QVERIFY(store.Values.isEmpty());
        QVERIFY(store.Erase(true));
        // SetValue logs the start of a save and Load the start of a search, and both stop there.
        // Entries the constructor may have logged came before the spies were connected.
        QCOMPARE(messages(log), QStringList({"Saving", "Locating Settings File"}));
        QCOMPARE(error.count(), 0);
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }

    // A settings folder that cannot be made is named, with the reason in the interface's
    // language, not hidden behind the file's own "No such file or directory".
    void folderThatCannotBeMadeIsNamed_data()
    {
        QTest::addColumn<bool>("fileInTheWay");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("failed");
        QTest::addColumn<QString>("reason");
        // The %1 stays open because the temporary folder does not exist yet while the rows are
        // made. The test puts the whole folder into the first text and the path of home into the
        // reason.
        const QString germanFailed = QStringLiteral("Der Ordner „%1“ konnte nicht angelegt werden: ");
        const QString englishFailed = QStringLiteral("the folder \"%1\" could not be made: ");
        QTest::newRow("a file where a folder belongs, German")
            << true << "DE" << germanFailed << QStringLiteral("„%1“ ist eine Datei, kein Ordner");
        QTest::newRow("a file where a folder belongs, English")
            << true << "EN" << englishFailed << QStringLiteral("\"%1\" is a file, not a folder");
        QTest::newRow("a read-only home, German")
            << false << "DE" << germanFailed << QStringLiteral("keine Berechtigung, in „%1“ zu schreiben");
        QTest::newRow("a read-only home, English")
            << false << "EN" << englishFailed << QStringLiteral("no permission to write in \"%1\"");
    }
    void folderThatCannotBeMadeIsNamed()
    {
        QFETCH(bool, fileInTheWay);
        QFETCH(QString, language);
        QFETCH(QString, failed);
        QFETCH(QString, reason);
        const QString home = path(QStringLiteral("home"));
        // The folder gets its rights back however the test ends, so the temporary folder
        // can be removed after a failure too.
        const auto restore = qScopeGuard([&home, fileInTheWay] {
            if (!fileInTheWay)
                QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (fileInTheWay) {
            QFile blocker(home);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            if (::geteuid() == 0)
                QSKIP("the superuser writes into read-only folders");
            QVERIFY(QDir().mkdir(home));
            QVERIFY(QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner));
        }
        reason = reason.arg(QDir::toNativeSeparators(home));
        // Two levels below home are missing. The message has to name this whole folder as the one
        // that could not be made, and home as the place where making it failed.
        const QString folder = QDir(home).filePath(QStringLiteral(".local/share"));
        QVERIFY(Language::apply(language));
        RaziduzoSettings store{QFileInfo(QDir(folder).filePath(QStringLiteral("Veltrano.xml")))};
        // Connected after the constructor, which already looks for its file, so the count below
        // covers what Save reports.
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        const bool saved = store.Save();
        // The message was composed during Save, so the language can go back to German before the
        // checks. A check that fails then cannot leave the later tests in English.
        QVERIFY(Language::apply(QStringLiteral("DE")));
        QVERIFY(!saved);
        QCOMPARE(error.count(), 1);
        const QString message = messages(error).constFirst();
        QVERIFY2(message.contains(failed.arg(QDir::toNativeSeparators(folder))), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("No such file")), qPrintable(message));
    }

    void defaultFileNamedAfterProgram()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString expected = QDir(folder).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                       + ".xml");
        // Removes a leftover from an earlier run, so that the file's existence further down shows
        // that the constructor made it.
        QFile::remove(expected);
        {
            RaziduzoSettings store;
            QCOMPARE(store.FilePath(), expected);
            QVERIFY(QFile::exists(expected)); // the first load creates it
            // A bare file name is placed in the same folder as the default file, not in the
            // working directory.
            RaziduzoSettings named(QStringLiteral("other.xml"));
            QCOMPARE(named.FilePath(), QDir(folder).filePath("other.xml"));
        }
        // These files lie outside the temporary folder, so cleanup does not reach them.
        QFile::remove(expected);
        QFile::remove(QDir(folder).filePath("other.xml"));
    }

    // --- the file ---

    void logOfFirstLoad()
    {
        RaziduzoSettings store{QFileInfo(path())};
        // The constructor has already created the file. Deleting it makes the Load below go
        // through a first start again, this time with the spies listening.
        QFile::remove(path());
        QSignalSpy log(&store, &RaziduzoSettings::Log);
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        store.Load();
        // Load finds no file, so a complete save runs inside it, from Saving to Saved. It then
        // goes on to read the file it has just written. With no settings there is no Found Setting
        // line in either half.
        QCOMPARE(messages(log),
                 QStringList({"Locating Settings File", "Saving", "File does not exist, creating...",
                              "Loading data to Object", "Saving XML file", "Saved.", "Settings File Exists",
                              "Loading Settings to XMLDocument", "Reading Settings Data to Object",
                              "Finished Loading Settings from XMLDocument"}));
        QCOMPARE(error.count(), 0);
        QVERIFY(store.Values.isEmpty());
        QDomDocument doc;
        QVERIFY(doc.setContent(readAll(path())));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("settings"));
        QVERIFY(!doc.documentElement().hasChildNodes());
    }

    void logOfSaveAndLoad()
    {
        RaziduzoSettings store{QFileInfo(path())};
        store.AlwaysSave = false;
        store.SetValue("a", true);
        QSignalSpy log(&store, &RaziduzoSettings::Log);
        store.Save();
        store.Load();
        // Found Setting: a appears twice, once while the values are put into the document for
        // saving and once while the file is read back.
        QCOMPARE(messages(log), QStringList({"Saving", "Loading data to Object", "Found Setting: a", "Saving XML file",
                                             "Saved.", "Locating Settings File", "Settings File Exists",
                                             "Loading Settings to XMLDocument", "Reading Settings Data to Object",
                                             "Found Setting: a", "Finished Loading Settings from XMLDocument"}));
    }

    void logNamesKeysNotValues()
    {
        RaziduzoSettings store{QFileInfo(path())};
        QSignalSpy log(&store, &RaziduzoSettings::Log);
        store.SetValue("IBAN", "DE89370400440532013000");
        store.Load();
        const QStringList lines = messages(log);
        QVERIFY(lines.contains("Found Setting: IBAN"));
        // Looks for the beginning of the value, so a shortened value in the log is caught too.
        for (const QString& line : lines)
            QVERIFY2(!line.contains("DE89"), qPrintable(line));
    }

    void fileIsOwnerOnly()
    {
        // Also a file that an older version left readable for everyone.
        writeFile(path(), "<settings/>");
        QVERIFY(
            QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        RaziduzoSettings store{QFileInfo(path())};
        store.SetValue("a", "1");
        // On Unix, Qt reports the rights of the current user in addition to those of the owner.
        // Masking the user bits leaves owner, group and others, which must come to read and write
        // for the owner alone.
        const auto userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        QCOMPARE(QFileInfo(path()).permissions() & ~userBits, QFile::ReadOwner | QFile::WriteOwner);

        // Second case: with no file whose rights could be taken over, the constructor's own first
        // save has to create it with the narrow rights.
        QFile::remove(path());
        RaziduzoSettings fresh{QFileInfo(path())};
        QCOMPARE(QFileInfo(path()).permissions() & ~userBits, QFile::ReadOwner | QFile::WriteOwner);
    }

    void fileFormat()
    {
        RaziduzoSettings store{QFileInfo(path())};
        store.AlwaysSave = false;
        store.SetValue("zeta", "Grüße");
        store.SetValue("alpha", QColor(255, 128, 255));
        store.Save();
        const QByteArray bytes = readAll(path());
        QVERIFY(bytes.contains("Grüße")); // UTF-8
        QVERIFY(bytes.contains("\r\n"));
        // Every CR LF pair contains one line feed, so equal counts mean that no line feed stands
        // without its carriage return.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n")); // no bare line feeds
        // Fixes the order of the attributes and the escaping of the ampersand that starts each
        // colour text.
        QVERIFY(bytes.contains(R"(<setting namestring="alpha" valuestring="&amp;h00FF80FF"/>)"));

        QDomDocument doc;
        QVERIFY(doc.setContent(bytes));
        const QDomElement root = doc.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("settings"));
        QCOMPARE(root.childNodes().size(), 2);
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            QCOMPARE(e.tagName(), QStringLiteral("setting"));
            // Exactly two attributes: text that XML can carry gets no additional valuebase64 copy.
            QCOMPARE(e.attributes().size(), 2);
            QVERIFY(!e.hasChildNodes());
        }
    }

    void readerRules()
    {
        // A hand-written file: other element names, missing and extra attributes, a name
        // given twice, indentation, an element nested one level too deep.
        writeFile(path(), "<?xml version=\"1.0\"?>\n"
                          "<config>\n"
                          "  <entry namestring=\"a\" valuestring=\"1\" extra=\"x\"/>\n"
                          "  <setting valuestring=\"no name\"/>\n"
                          "  <setting namestring=\"no value\"/>\n"
                          "  <setting namestring=\"twice\" valuestring=\"first\"/>\n"
                          "  <setting namestring=\"twice\" valuestring=\"second\">\n"
                          "    <setting namestring=\"nested\" valuestring=\"ignored\"/>\n"
                          "  </setting>\n"
                          "</config>\n");
        RaziduzoSettings store{QFileInfo(path())};
        // Four keys remain: a, the empty name of the element without namestring, no value with
        // empty text, and twice. The repeated name counts once, with the later value winning, and
        // the nested element is not visited.
        QCOMPARE(store.Values.size(), 4);
        QCOMPARE(store.GetValue("a"), QVariant("1"));
        QCOMPARE(store.GetValue(""), QVariant("no name"));
        // An empty stored value counts as present, so the default is neither returned nor stored.
        QCOMPARE(store.GetValue("no value", "dflt"), QVariant(""));
        QCOMPARE(store.GetValue("twice"), QVariant("second"));
        QVERIFY(!store.Values.contains("nested"));
        store.Save();
        // Saving writes the entries sorted by name, not in the order of the file that was read:
        // the empty name first, then a, no value and twice.
        QCOMPARE(
            fileEntries(path()),
            (QList<std::pair<QString, QString>>{{"", "no name"}, {"a", "1"}, {"no value", ""}, {"twice", "second"}}));
    }

    void textsSurviveTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("xml characters") << "a&b"
                                        << R"(x & y < z "q" 'r' >)";
        QTest::newRow("umlauts") << "Größe"
                                 << "Grüße aus Köln €";
        QTest::newRow("emoji") << "e"
                               << "QR 😀";
        // An XML reader turns raw line breaks and tabs inside an attribute into blanks. The row
        // passes only if they are written in an escaped form that brings back each character,
        // including the difference between CR LF and a lone LF.
        QTest::newRow("line breaks and tabs") << "multi"
                                              << "one\r\ntwo\nthree\tfour";
        // Blanks at the edges belong to the value and must not be trimmed, although the number
        // converters ignore them.
        QTest::newRow("leading blanks") << "blank"
                                        << "  x  ";
    }
    void textsSurviveTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        {
            RaziduzoSettings store{QFileInfo(path())};
            store.SetValue(name, value);
        }
        RaziduzoSettings store{QFileInfo(path())};
        QCOMPARE(store.Values.value(name), QVariant(value));
    }

    void halfSurrogatePairDoesNotLoseTheFile_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        // Half a pair is left out, as every file of the program leaves it out.
        const QString high(QChar(0xD83D)), low(QChar(0xDE00));
        QTest::newRow("lone high") << "a" + high + "b" << QStringLiteral("ab");
        QTest::newRow("lone low") << "a" + low + "b" << QStringLiteral("ab");
        QTest::newRow("high at the end") << "ab" + high << QStringLiteral("ab");
        // A low half followed by a high half forms no pair, so both are dropped and only x
        // remains. The last row holds the same two halves in the right order and keeps them.
        QTest::newRow("pair reversed") << "x" + low + high << QStringLiteral("x");
        QTest::newRow("pair kept") << high + low << high + low;
    }
    void halfSurrogatePairDoesNotLoseTheFile()
    {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        {
            RaziduzoSettings store{QFileInfo(path())};
            store.AlwaysSave = false;
            store.SetValue("other", "kept");
            // The text goes into the name as well, because an unpaired half in either attribute
            // could make the whole file unreadable.
            store.SetValue("pasted" + value, value);
            QSignalSpy error(&store, &RaziduzoSettings::Error);
            QVERIFY(store.Save());
            QCOMPARE(error.count(), 0);
        }
        RaziduzoSettings store{QFileInfo(path())};
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        store.Load();
        QCOMPARE(error.count(), 0);
        // The name is stripped like the value: for the lone high row the entry is found under
        // pastedab with the value ab.
        QCOMPARE(store.Values.value("pasted" + readBack), QVariant(readBack));
        QCOMPARE(store.Values.value("other"), QVariant("kept"));
        // A backup file would mean that the store had refused its own output when reading it.
        QVERIFY(!QFile::exists(path("settings.xml.bad")));
    }

    void controlCharactersComeBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("plain"); // what a reader that knows only valuestring sees
        QTest::newRow("start of heading") << QStringLiteral("a\u0001b") << "ab";
        QTest::newRow("escape sequence") << QStringLiteral("\u001B[31mrot") << "[31mrot";
        QTest::newRow("null") << QString(QChar(0)) + "x"
                              << "x";
        // The carriage return and line feed stay in the plain text, since XML can carry them when
        // escaped. Only the control character U+0007 is missing from it.
        QTest::newRow("with line break and umlaut") << QStringLiteral("Grü\u0007\r\nße") << "Grü\r\nße";
        QTest::newRow("with half pair") << QStringLiteral("\u0002x") + QChar(0xD83D) << QStringLiteral("x");
    }
    void controlCharactersComeBack()
    {
        QFETCH(QString, value);
        QFETCH(QString, plain);
        {
            RaziduzoSettings store{QFileInfo(path())};
            store.SetValue("pasted", value);
            store.SetValue("other", "kept");
        }
        // Other programs that read valuestring get the text without the control characters. The
        // store itself has to bring back the full value, which the check below reads from a new
        // store.
        QCOMPARE(fileEntries(path()), (QList<std::pair<QString, QString>>{{"other", "kept"}, {"pasted", plain}}));
        RaziduzoSettings store{QFileInfo(path())};
        QString expected = value;
        // Half a surrogate pair is lost even where control characters are kept. Only the last row
        // contains this character, so for the others the call changes nothing.
        expected.remove(QChar(0xD83D));
        QCOMPARE(store.Values.value("pasted"), QVariant(expected));
        QCOMPARE(store.Values.value("other"), QVariant("kept"));
    }

    void exactCopyThatDoesNotDecodeLeavesThePlainText()
    {
        // For a, the copy contains characters outside the base64 alphabet, so valuestring is used.
        // For b it decodes and wins over valuestring, giving the text with the control character
        // instead of x.
        writeFile(path(), "<settings><setting namestring=\"a\" valuestring=\"kept\" valuebase64=\"#?\"/>"
                          "<setting namestring=\"b\" valuestring=\"x\" valuebase64=\"YQFi\"/></settings>");
        RaziduzoSettings store{QFileInfo(path())};
        QCOMPARE(store.Values.value("a"), QVariant("kept"));
        QCOMPARE(store.Values.value("b"), QVariant(QStringLiteral("a\u0001b")));
    }

    // --- failures ---

    void brokenFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        // True puts the content in place before the store is made, so the constructor meets it.
        // False breaks a file the store has already written, so the following Load is the first to
        // see it.
        QTest::addColumn<bool>("brokenAtConstruction");
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("not xml") << QByteArray("settBewertung=True\r\n") << true;
        QTest::newRow("cut off") << QByteArray("<settings><setting namestring=\"a\" valu") << true;
        QTest::newRow("two roots") << QByteArray("<settings/><settings/>") << true;
        QTest::newRow("broken later") << QByteArray("<settings><setting") << false;
    }
    void brokenFile()
    {
        // Kept as .bad (replacing an older one), defaults in memory, one error to the user.
        QFETCH(QByteArray, content);
        QFETCH(bool, brokenAtConstruction);
        writeFile(path("settings.xml.bad"), "an older broken file");
        if (brokenAtConstruction)
            writeFile(path(), content);

        RaziduzoSettings store{QFileInfo(path())};
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        QSignalSpy log(&store, &RaziduzoSettings::Log);
        if (!brokenAtConstruction) {
            store.SetValue("a", "1");
            writeFile(path(), content);
        }
        // In the rows that were broken from the start, the constructor met the file before anyone
        // was connected. Its report must still reach the listener through this Load, and in both
        // cases exactly once.
        store.Load();

        QCOMPARE(error.count(), 1);
        const QString message = error.at(0).at(1).toString();
        QVERIFY2(message.startsWith("Could Not Load XML File: " + QDir::toNativeSeparators(path())),
                 qPrintable(message));
        QVERIFY(message.contains("Error: "));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path("settings.xml.bad"))), qPrintable(message));
        QVERIFY(messages(log).contains(message)); // logged as well
        // The backup holds the broken bytes unchanged and has replaced the older backup written at
        // the start.
        QCOMPARE(readAll(path("settings.xml.bad")), content);
        QVERIFY(store.Values.isEmpty());

        // From now on a good file is written, and no further error is raised.
        store.Load();
        store.SetValue("b", "2");
        QCOMPARE(error.count(), 1);
        // Only b is there: the value a from before the file broke was dropped by Load and does not
        // come back with the next save.
        QCOMPARE(fileEntries(path()), (QList<std::pair<QString, QString>>{{"b", "2"}}));
        QCOMPARE(readAll(path("settings.xml.bad")), content);
    }

    // A file that stops being XML says where and why in words; the settings read whole
    // before that place stay, the others take their defaults, and the file is kept as it was.
    void unreadableFileSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("empty") << QByteArray() << 4 << "die Datei ist leer" << QStringList();
        QTest::newRow("blank lines only") << QByteArray("\r\n\r\n") << 4 << "die Datei ist leer" << QStringList();
        QTest::newRow("cut off") << QByteArray("<settings>\r\n<setting namestring=\"a\" valuestring=\"1\"/>\r\n"
                                               "<setting namestring=\"b\" valuestring=\"2\"/>\r\n<setting name")
                                 << 4 << "die Datei endet vorzeitig, in Zeile 4" << QStringList{"a", "b"};
        QTest::newRow("raw ampersand") << QByteArray("<settings>\r\n<setting namestring=\"a\" valuestring=\"1\"/>\r\n"
                                                     "<setting namestring=\"b\" valuestring=\"Müller & Söhne\"/>\r\n"
                                                     "<setting namestring=\"c\" valuestring=\"3\"/>\r\n</settings>")
                                       << 3 << "Zeile 3 enthält ein Zeichen, das dort nicht stehen darf"
                                       << QStringList{"a"};
        QTest::newRow("reference to a control character")
            << QByteArray("<settings>\r\n<setting namestring=\"a\" valuestring=\"1\"/>\r\n"
                          "<setting namestring=\"b\" valuestring=\"x&#1;\"/>\r\n</settings>")
            << 3 << "Zeile 3 verweist auf ein Zeichen, das eine XML-Datei nicht aufnehmen kann" << QStringList{"a"};
    }
    void unreadableFileSaysWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, code);
        QFETCH(QString, cause);
        QFETCH(QStringList, kept);
        writeFile(path(), content);
        RaziduzoSettings store{QFileInfo(path())};
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        store.Load();

        QCOMPARE(error.count(), 1);
        const QString message = error.at(0).at(1).toString();
        // The fixed beginning of the message: the path, a blank line in the platform's line
        // ending, then the error number with its cause opening in brackets.
        const QString head = QStringLiteral("Could Not Load XML File: ") + QDir::toNativeSeparators(path()) + kNativeEol
                             + kNativeEol + QStringLiteral("Error: %1 (").arg(code);
        QVERIFY2(message.startsWith(head + cause), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path("settings.xml.bad"))), qPrintable(message));
        QCOMPARE(readAll(path("settings.xml.bad")), content);
        // keys() is sorted, so the expected list in each row has to be sorted as well.
        QCOMPARE(store.Values.keys(), kept);

        // What was read stays through the next save, and the saved file reads without a word.
        store.SetValue("d", "4");
        QCOMPARE(error.count(), 1);
        RaziduzoSettings again{QFileInfo(path())};
        QSignalSpy quiet(&again, &RaziduzoSettings::Error);
        again.Load();
        QCOMPARE(quiet.count(), 0);
        // Adding d at the end works because it sorts after the a and b of the rows. A row that
        // keeps a name beyond d would need another comparison.
        QCOMPARE(again.Values.keys(), kept + QStringList{"d"});
    }

    // A value that XML cannot carry, arriving in another encoding than UTF-8 (UTF-16 and
    // UTF-7 can say half of a surrogate pair): that value alone takes its default, the
    // message names it once, the other settings stay and the file is kept as it was.
    void valueThatDoesNotFitFallsBackAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QStringList>("kept");
        // A file another program wrote in UTF-16, with half a pair in the contact's note.
        QString utf16 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<settings>\r\n"
                                       "<setting namestring=\"Marker\" valuestring=\"old-file-intact\"/>\r\n"
                                       "<setting namestring=\"Notiz\" valuestring=\"ab");
        // The unpaired half stands between ab and cd in the value of Notiz, with a good setting
        // before and after it. Both neighbours have to survive.
        utf16 += QChar(0xD83D);
        utf16 += QStringLiteral(
            "cd\"/>\r\n<setting namestring=\"settSprache\" valuestring=\"DE\"/>\r\n</settings>\r\n");
        // The two bytes are the UTF-16 byte order mark for little endian. Each code unit follows
        // with its low byte first, so the character with code 003C becomes 3C 00. Writing the
        // units by hand also keeps the unpaired half, which a text encoder could replace.
        QByteArray littleEndian("\xFF\xFE");
        for (const QChar c : std::as_const(utf16))
            littleEndian += char(c.unicode() & 0xFF), littleEndian += char(c.unicode() >> 8);
        QTest::newRow("UTF-16, half a pair in a value")
            << littleEndian << "Notiz" << QStringList{"Marker", "settSprache"};
        const QByteArray utf7 = "<?xml version=\"1.0\" encoding=\"UTF-7\"?><settings>"
                                "<setting namestring=\"kept\" valuestring=\"yes\"/>";
        QTest::newRow("UTF-7, half a pair in a value")
            << utf7 + "<setting namestring=\"a\" valuestring=\"x+2200-\"/></settings>"
            << "a" << QStringList{"kept"};
        // Here the name is at fault. The setting is refused under what remains of the name, a, and
        // its value x is not taken over under that shortened name.
        QTest::newRow("UTF-7, half a pair in a name")
            << utf7 + "<setting namestring=\"+3AA-a\" valuestring=\"x\"/></settings>"
            << "a" << QStringList{"kept"};
        // Both elements named a are refused, but the message may name a only once.
        QTest::newRow("UTF-7, twice the same value")
            << utf7
                   + "<setting namestring=\"a\" valuestring=\"+2200-\"/><setting namestring=\"a\" "
                     "valuestring=\"+3AA-\"/></settings>"
            << "a" << QStringList{"kept"};
    }
    void valueThatDoesNotFitFallsBackAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, refused);
        QFETCH(QStringList, kept);
        writeFile(path(), content);
        RaziduzoSettings store{QFileInfo(path())};
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        store.Load();

        QCOMPARE(error.count(), 1);
        const QString message = error.at(0).at(1).toString();
        const QString named = QStringLiteral("„%1“").arg(refused);
        // Equal first and last positions mean that the name occurs exactly once.
        QVERIFY2(message.contains(named) && message.indexOf(named) == message.lastIndexOf(named), qPrintable(message));
        // The opening used for a file that could not be read must not appear, because all but the
        // refused value was taken over.
        QVERIFY2(!message.contains(QLatin1String("Could Not Load")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path("settings.xml.bad"))), qPrintable(message));
        QCOMPARE(readAll(path("settings.xml.bad")), content);
        QCOMPARE(store.Values.keys(), kept);
        // The refused value is not stored as empty text but is missing, so the default applies.
        // This call also stores and saves that default, which is why the next store finds Standard
        // in the file.
        QCOMPARE(store.GetValue(refused, "Standard"), QVariant("Standard"));

        // The next start reads the saved file without a word, at every start alike.
        RaziduzoSettings next{QFileInfo(path())};
        QSignalSpy quiet(&next, &RaziduzoSettings::Error);
        next.Load();
        QCOMPARE(quiet.count(), 0);
        QCOMPARE(next.Values.value(refused), QVariant("Standard"));
        for (const QString& name : kept)
            QCOMPARE(next.Values.value(name), store.Values.value(name));
    }

    void brokenFileLogOrder()
    {
        writeFile(path(), "nonsense");
        RaziduzoSettings broken{QFileInfo(path())};
        // The constructor has moved the first broken file aside, so without writing it again this
        // Load would find a good file or none.
        writeFile(path(), "nonsense"); // as broken as the constructor found it
        QSignalSpy log(&broken, &RaziduzoSettings::Log);
        QSignalSpy error(&broken, &RaziduzoSettings::Error);
        broken.Load();
        const QStringList lines = messages(log);
        // Six entries and no Saving among them: after an unreadable file, Load goes on with what
        // it has instead of running the save of a first start inside the sequence.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.mid(0, 3),
                 QStringList({"Locating Settings File", "Settings File Exists", "Loading Settings to XMLDocument"}));
        // The text sent through Error also stands in the log, at the point where reading failed.
        QCOMPARE(lines.at(3), error.at(0).at(1).toString());
        QCOMPARE(lines.mid(4),
                 QStringList({"Reading Settings Data to Object", "Finished Loading Settings from XMLDocument"}));
        QCOMPARE(error.count(), 1); // the constructor's unheard report is not repeated
    }

    void brokenFileThatCannotBeMovedAside()
    {
        // A folder holds the .bad name, so the broken file must stay where it is: it is then
        // left alone rather than overwritten by the next saves.
        QVERIFY(QDir().mkpath(path("settings.xml.bad/inside")));
        // Made before the file is broken, so the constructor runs without a fault and the error
        // counted below comes from Load.
        RaziduzoSettings store{QFileInfo(path())};
        writeFile(path(), "<broken");
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        store.Load();
        QCOMPARE(error.count(), 1);
        QVERIFY2(error.at(0).at(1).toString().contains("konnte nicht als"), qPrintable(error.at(0).at(1).toString()));
        store.SetValue("a", "1");
        // Erase(false) would write an empty settings file, so it has to hold back just like the
        // save behind SetValue. Neither of them reports the blocked file a second time.
        store.Erase(false);
        QCOMPARE(readAll(path()), QByteArray("<broken"));
        QCOMPARE(error.count(), 1);

        // Once the user removes it, saving works again.
        QVERIFY(store.Erase(true));
        store.SetValue("b", "2");
        QCOMPARE(fileEntries(path()), (QList<std::pair<QString, QString>>{{"b", "2"}}));
    }

    // Well-formed, but larger than any settings file the program writes: not read and not
    // moved, and nothing is saved over it until the user removes it.
    void tooLargeFileStaysInPlace()
    {
        // The value alone is as long as the limit, so the tags around it push the file over.
        const QByteArray content = QByteArray("<settings><setting namestring=\"a\" valuestring=\"")
                                   + QByteArray(RaziduzoSettings::MaximumFileBytes, 'x')
                                   + QByteArray("\"/></settings>");
        writeFile(path(), content);
        RaziduzoSettings store{QFileInfo(path())};
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        store.Load();
        QCOMPARE(error.count(), 1);
        const QString message = error.at(0).at(1).toString();
        QVERIFY2(message.startsWith("Could Not Load XML File: " + QDir::toNativeSeparators(path())),
                 qPrintable(message));
        QVERIFY2(message.contains("größer als 16 MB") && message.contains("bleibt, wie sie ist"), qPrintable(message));
        QVERIFY(store.Values.isEmpty());
        store.SetValue("b", "2");
        store.Save();
        QVERIFY(readAll(path()) == content);
        QVERIFY(!QFileInfo::exists(path("settings.xml.bad")));
        QCOMPARE(error.count(), 1);

        // Once the user removes it, saving works again.
        QVERIFY(store.Erase(true));
        store.SetValue("b", "2");
        QCOMPARE(fileEntries(path()), (QList<std::pair<QString, QString>>{{"b", "2"}}));
    }

    // The largest settings file the store writes reads back whole; a value more is refused
    // and the file stays as it was.
    void largestFileReadsWhole()
    {
        // The longest text a single-line field holds, in the character that costs the most.
        const QString longest(32767, QLatin1Char('"'));
        // A double quote is written as &quot;, six bytes, so a value takes 32767 * 6 = 196602
        // bytes. The 64 on top are room for the tags, the name and the line ending, which makes
        // 196666 per setting.
        const qint64 perValue = 32767 * 6 + 64;
        RaziduzoSettings store{QFileInfo(path())};
        store.AlwaysSave = false;
        // Stops before the estimated size would reach the limit. The entries go directly into
        // Values, so there is no save for each, and the three-digit names such as k007 keep every
        // entry the same length.
        for (int i = 0; (i + 1) * perValue < RaziduzoSettings::MaximumFileBytes; ++i)
            store.Values.insert(QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0')), longest);
        QVERIFY(store.Save());
        const qint64 written = QFileInfo(path()).size();
        // Guards the test itself: the file must fit, yet lie within one value of the limit.
        // Otherwise the read below would not be a test of the largest file.
        QVERIFY2(written <= RaziduzoSettings::MaximumFileBytes
                     && written > RaziduzoSettings::MaximumFileBytes - perValue,
                 qPrintable(QString::number(written)));

        RaziduzoSettings again{QFileInfo(path())};
        QSignalSpy error(&again, &RaziduzoSettings::Error);
        again.Load();
        QCOMPARE(error.count(), 0);
        QCOMPARE(again.Values.size(), store.Values.size());
        QVERIFY(again.Values == store.Values);

        const QByteArray before = readAll(path());
        again.AlwaysSave = false;
        // This text is as long as the space left in the file, so the name and the tags around it
        // are what exceeds the limit. Save has to notice that and return false before the old file
        // is touched.
        again.Values.insert(QStringLiteral("note"), QString(RaziduzoSettings::MaximumFileBytes - written, 'x'));
        QVERIFY(!again.Save());
        QCOMPARE(error.count(), 1);
        QVERIFY2(error.at(0).at(1).toString().contains("mehr als 16 MB"), qPrintable(error.at(0).at(1).toString()));
        QVERIFY(readAll(path()) == before);
    }

    void failingSaveKeepsOldFile()
    {
        RaziduzoSettings store{QFileInfo(path())};
        store.SetValue("a", "old");
        const QByteArray before = readAll(path());
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        QSignalSpy log(&store, &RaziduzoSettings::Log);
        {
            // The 4096 characters set next cannot fit into the old size plus 16 bytes, so this
            // save is bound to fail while the limit holds.
            FileSizeLimit limit(before.size() + 16);
            store.SetValue("big", QString(4096, QLatin1Char('x')));
        }
        QCOMPARE(error.count(), 1);
        const QString message = error.at(0).at(1).toString();
        QVERIFY2(message.startsWith("Could Not Save XML File: " + QDir::toNativeSeparators(path())),
                 qPrintable(message));
        // The real reason in the user's language, not a device that never saw the error.
        QVERIFY2(message.contains(QStringLiteral("die Datei wäre größer, als die Grenze für Dateigrößen erlaubt")),
                 qPrintable(message));
        QVERIFY2(!message.contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(message));
        QVERIFY2(!message.contains("Unknown error"), qPrintable(message));
        QVERIFY(!messages(log).contains("Saved."));
        QCOMPARE(readAll(path()), before);
        QCOMPARE(store.Values.value("big").toString().size(), 4096); // memory keeps it
        // A failed save must not leave a half-written or temporary file beside the settings.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({"settings.xml"}));
    }

    // A folder that may not be written to: saving over the settings file there and saving a
    // new settings file beside it fail for one cause, the system's, with the path once.
    void refusedReplaceSaysTheCauseOfANewFile()
    {
        const QString existing = path();
        const QString fresh = path(QStringLiteral("neu.xml"));
        {
            RaziduzoSettings store{QFileInfo(existing)};
            store.SetValue("a", "old");
        }
        const QByteArray before = readAll(existing);
        // Set up before any right is taken away, so a failing check also gives the rights back.
        // Otherwise cleanup could not delete the files in this folder.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner);
        });
        QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));

        QStringList overExisting, besideIt;
        heldToTheRights([&] {
            const auto save = [](const QString& file, QStringList& heard) {
                RaziduzoSettings store{QFileInfo(file)};
                // Connected after the constructor has run, so each list shows what the single
                // SetValue reports.
                QObject::connect(&store, &RaziduzoSettings::Error,
                                 [&heard](RaziduzoSettings*, const QString& message) { heard << message; });
                store.SetValue("a", "new");
            };
            save(existing, overExisting);
            save(fresh, besideIt);
        });
        const QString cause = QStringLiteral(" (keine Berechtigung)");
        QCOMPARE(besideIt.size(), 1);
        QVERIFY2(besideIt.first().endsWith(cause), qPrintable(besideIt.first()));
        QCOMPARE(overExisting.size(), 1);
        QVERIFY2(overExisting.first().endsWith(cause), qPrintable(overExisting.first()));
        // The cause must not bring the path along a second time when an existing file is to be
        // replaced.
        QCOMPARE(overExisting.first().count(QDir::toNativeSeparators(existing)), 1);
        QCOMPARE(readAll(existing), before);
    }

    void unwritableLocation()
    {
        // The folder of the file is a file, so nothing can be created there.
        writeFile(path("blocker"), "a file, not a folder");
        const QString inside = path("blocker") + "/settings.xml";
        RaziduzoSettings store{QFileInfo(inside)};
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        store.Load();
        // Load finds no file and tries to create one, so the failure is reported as one of saving,
        // not of loading.
        QCOMPARE(error.count(), 1);
        QVERIFY(error.at(0).at(1).toString().startsWith("Could Not Save XML File: "));
        store.SetValue("a", "1");
        store.SetValue("b", "2");
        QCOMPARE(error.count(), 1); // the same cause is told once
        // Memory works on without a file: the value is available for this run although it could
        // not be saved.
        QCOMPARE(store.GetValue("a"), QVariant("1"));
        QCOMPARE(readAll(path("blocker")), QByteArray("a file, not a folder"));
    }

    void folderInPlaceOfFile()
    {
        QVERIFY(QDir().mkdir(path()));
        RaziduzoSettings store{QFileInfo(path())};
        QSignalSpy error(&store, &RaziduzoSettings::Error);
        store.Load();
        QCOMPARE(error.count(), 1);
        QVERIFY(error.at(0).at(1).toString().startsWith("Could Not Load XML File: "));
        // The message says what is wrong, not only a number.
        const QString folderCause =
            QStringLiteral("„%1“ ist ein Ordner, keine Datei").arg(QDir::toNativeSeparators(path()));
        QVERIFY2(error.at(0).at(1).toString().contains(folderCause), qPrintable(error.at(0).at(1).toString()));
        store.SetValue("a", "1");
        // Loading and saving fail for different causes, so the save adds a second message.
        // Repeating the same cause would not.
        QCOMPARE(error.count(), 2);
        QVERIFY(error.at(1).at(1).toString().startsWith("Could Not Save XML File: "));
        // The system's reason, in the interface's language (Qt's own German).
        QVERIFY2(error.at(1).at(1).toString().contains(QStringLiteral("Verzeichnis")),
                 qPrintable(error.at(1).at(1).toString()));
        QVERIFY(QFileInfo(path()).isDir()); // a folder is never moved aside
        QVERIFY(!QFile::exists(path("settings.xml.bad")));
    }

    // --- the main window's switches ---

    void windowKeepsSwitches()
    {
        ScopedTestPlatform platform;
        Window1* window = windowWithStore();
        App& app = *App::instance();
        const QString file = window->mySettings->FilePath();

        // First start: the defaults, and every key read is now in the file.
        QCOMPARE(app.Sprache, QStringLiteral("DE"));
        QVERIFY(app.settAutoUpdate);
        QVERIFY(!app.settBewertungszufall);
        const QStringList keys = {"Name",
                                  "Bewertung",
                                  "settBewertung",
                                  "settAutoUpdateCheck",
                                  "settToolTippQR",
                                  "settScaleUeberschreiben",
                                  "settLetztePosition",
                                  "settZuletzt",
                                  "settNotifiFull",
                                  "settSprache",
                                  "settCheckerQR"};
        // They reach the file with one save after the window's first frame, not before it.
        auto inFile = [&file] {
            QStringList names;
            for (const auto& [name, value] : fileEntries(file))
                names << name;
            return names;
        };
        QVERIFY(!inFile().contains(QStringLiteral("Bewertung")));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The save happens some time after the first frame, so the check is repeated while events
        // are processed, until the key appears or the time runs out.
        QTRY_VERIFY(inFile().contains(QStringLiteral("Bewertung")));
        for (const QString& key : keys)
            QVERIFY2(inFile().contains(key), qPrintable(key));

        // Each of these values differs from the one resetApp sets. A switch that is not saved or
        // not loaded therefore comes back with the wrong value instead of matching by chance.
        app.Bewertung = 4.5;
        app.settBewertungszufall = true;
        app.settAutoUpdate = false;
        app.settToolTippQR = false;
        app.settScaleUeberschreiben = false;
        app.settLetztePosition = true;
        app.Zuletzt = QStringLiteral("WiFi");
        app.settNotifiFull = true;
        app.Sprache = QStringLiteral("EN");
        app.CheckerQRuebernehmen = true;
        window->SettingsSpeichern();

        // Wipes the values from App, so what the checks below find has to come from the file
        // through Load and SettingsLaden.
        resetApp(app);
        window->mySettings->Load(); // what the next start reads
        window->SettingsLaden();
        QCOMPARE(app.Bewertung, 4.5);
        QVERIFY(app.settBewertungszufall);
        QVERIFY(!app.settAutoUpdate);
        QVERIFY(!app.settToolTippQR);
        QVERIFY(!app.settScaleUeberschreiben);
        QVERIFY(app.settLetztePosition);
        QCOMPARE(app.Zuletzt, QStringLiteral("WiFi"));
        QVERIFY(app.settNotifiFull);
        QCOMPARE(app.Sprache, QStringLiteral("EN"));
        QVERIFY(app.CheckerQRuebernehmen);
        QVERIFY(platform.messages.isEmpty());

        // The reset keeps the language and the checker switch only, also when run twice.
        app.settLoeschen = true;
        window->SettingsSpeichern();
        window->SettingsSpeichern();
        app.settLoeschen = false;
        QCOMPARE(fileEntries(file),
                 (QList<std::pair<QString, QString>>{{"settCheckerQR", "True"}, {"settSprache", "EN"}}));
        QCOMPARE(window->mySettings->Values.size(), 2);

        resetApp(app);
    }

    void windowReportsBrokenFileOnce()
    {
        ScopedTestPlatform platform;
        Window1* window = windowWithStore();
        const QString file = window->mySettings->FilePath();
        writeFile(file, "<settings><setting namestring=");

        // Stands for a new start: a store is made on the broken file, and the report from its
        // making has to reach the user. Reading all the switches afterwards must not add a second
        // box.
        window->SettingsStoreCreate();
        window->SettingsLaden();
        QCOMPARE(platform.messages.size(), 1);
        QVERIFY(platform.messages.at(0).startsWith("Fehler mit den Settings."));
        QVERIFY(platform.messages.at(0).contains("Could Not Load XML File: "));
        QCOMPARE(readAll(file + ".bad"), QByteArray("<settings><setting namestring="));
        // No default is passed here, so the value shows that SettingsLaden has filled the emptied
        // store with the window's defaults.
        QCOMPARE(window->mySettings->GetValue("Name"), QVariant("VLNR"));
        QCOMPARE(App::instance()->Sprache, QStringLiteral("DE"));

        // The window's file is not in the temporary folder, so its backup has to be removed by
        // hand.
        QFile::remove(file + ".bad");
    }

    // The start with a file in which one value does not fit: one message naming it, and
    // every other setting as the file has it; the next start says nothing.
    void windowKeepsTheSettingsBesideAValueThatDoesNotFit()
    {
        ScopedTestPlatform platform;
        Window1* window = windowWithStore();
        const QString file = window->mySettings->FilePath();
        // The refused value stands between two good switches, and both differ from the defaults
        // resetApp uses. Finding them in App shows that the file was read on both sides of it.
        const QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-7\"?><settings>"
                                   "<setting namestring=\"settBewertung\" valuestring=\"True\"/>"
                                   "<setting namestring=\"vC_Notiz\" valuestring=\"x+2200-\"/>"
                                   "<setting namestring=\"settAutoUpdateCheck\" valuestring=\"False\"/></settings>";
        writeFile(file, content);

        window->SettingsStoreCreate();
        window->SettingsLaden();
        QCOMPARE(platform.messages.size(), 1);
        QVERIFY2(platform.messages.at(0).count(QStringLiteral("„vC_Notiz“")) == 1, qPrintable(platform.messages.at(0)));
        QVERIFY(App::instance()->settBewertungszufall);
        QVERIFY(!App::instance()->settAutoUpdate);
        QCOMPARE(readAll(file + ".bad"), content);

        window->SettingsStoreCreate();
        window->SettingsLaden();
        // Still one message after the second start, because the first one left a file that reads
        // without complaint.
        QCOMPARE(platform.messages.size(), 1);
        QVERIFY(App::instance()->settBewertungszufall);

        // Puts the defaults into App and then into the file, so the window tests after this one do
        // not start with the switches written above.
        resetApp(*App::instance());
        window->SettingsSpeichern();
        QFile::remove(file + ".bad");
    }

    void windowReportsFailedSaveOnce()
    {
        // A folder where the file should be: every key's write fails, the user hears once.
        ScopedTestPlatform platform;
        Window1* window = windowWithStore();
        const QString file = window->mySettings->FilePath();
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));

        window->SettingsStoreCreate();
        // The start tells that the file cannot be read and cannot be written, once each.
        QCOMPARE(platform.messages.size(), 2);
        QVERIFY(platform.messages.at(0).contains("Could Not Load XML File: "));
        QVERIFY(platform.messages.at(1).contains("Could Not Save XML File: "));
        window->SettingsSpeichern();
        window->SettingsSpeichern();
        QCOMPARE(platform.messages.size(), 2); // the same causes are not told again

        // Removes the folder and makes a new store, so the window has a working settings file
        // again for the tests that follow.
        QVERIFY(QDir(file).removeRecursively());
        window->SettingsStoreCreate();
    }

    void windowReportsUnwritableFolderOnce()
    {
        // No settings file and a folder that cannot take one: one box for the whole run,
        // from the start through reading every switch to the save at quit.
        ScopedTestPlatform platform;
        Window1* window = windowWithStore();
        const QString file = window->mySettings->FilePath();
        const QString folder = QFileInfo(file).absolutePath();
        // A plain file where the folder should be stops every write, also for root.
        const QString aside = folder + ".aside";
        // The folder is renamed rather than deleted, so that its content can be put back unchanged
        // at the end.
        QVERIFY(QDir().rename(folder, aside));
        writeFile(folder, "not a folder");

        window->SettingsStoreCreate();
        window->SettingsLaden();
        window->UpdateURL();
        window->SettingsSpeichern();
        window->SettingsSpeichern();
        QCOMPARE(platform.messages.size(), 1);
        QVERIFY2(platform.messages.at(0).contains("Could Not Save XML File: "), qPrintable(platform.messages.at(0)));

        // The plain file has to go before the real folder can take its name back. The new store
        // then works on the restored file instead of remembering the failed one.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(aside, folder));
        window->SettingsStoreCreate();
    }

private:
    // The window is one instance for the whole run. Its store is made and read on the first use
    // only, so each window test also works when run alone, and later ones go on with the store
    // they find.
    static Window1* windowWithStore()
    {
        Window1* window = Window1::instance();
        if (!window->mySettings) {
            window->SettingsStoreCreate();
            window->SettingsLaden();
        }
        return window;
    }

    // Puts the switches in App back to the values of a first start. It does not touch the store or
    // the file: whoever wants the defaults there has to call SettingsSpeichern afterwards.
    static void resetApp(App& app)
    {
        app.Bewertung = 0;
        app.settBewertungszufall = false;
        app.settAutoUpdate = true;
        app.settToolTippQR = true;
        app.settScaleUeberschreiben = true;
        app.settLetztePosition = false;
        app.Zuletzt.clear();
        app.settNotifiFull = false;
        app.Sprache = QStringLiteral("DE");
        app.CheckerQRuebernehmen = false;
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included here, after the class.
VELTRANO_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
