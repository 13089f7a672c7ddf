// Why a file failed, in the user's language: the system names its reasons in the C library's
// words ("Read-only file system"), which no message of the program shows as they are.
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>
#include <unistd.h>

#include "app/Language.h"
#include "export/FileSaver.h"
#include "platform/FileFault.h"
#include "platform/ModuleLoader.h"
#include "platform/SystemReason.h"
#include "support/HeldToTheRights.h"
#include "support/TestMain.h"

class TestPlatformReasons : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // The C library's own words for the reasons these cases meet; none may reach a message.
    static QStringList systemWords()
    {
        QStringList words;
        for (int error : {EACCES, EROFS, ENOTDIR, ENOENT, ENOSPC})
            words << QString::fromLocal8Bit(strerror(error));
        return words;
    }

private slots:
    void cleanup() { QVERIFY(Language::apply(QStringLiteral("DE"))); }

    void reasonOfANumber_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only, German") << EROFS << "DE"
                                           << "der Datenträger ist schreibgeschützt";
        QTest::newRow("read-only, English") << EROFS << "EN"
                                            << "the drive is read-only";
        QTest::newRow("no permission, German") << EACCES << "DE"
                                               << "keine Berechtigung";
        QTest::newRow("no permission, English") << EACCES << "EN"
                                                << "no permission";
        QTest::newRow("disk full, English") << ENOSPC << "EN"
                                            << "the drive is full";
        QTest::newRow("no such reason, German") << 250 << "DE"
                                                << "Fehler 250 des Systems";
        QTest::newRow("no such reason, English") << 250 << "EN"
                                                 << "system error 250";
    }
    void reasonOfANumber()
    {
        QFETCH(int, error);
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QVERIFY(Language::apply(language));
        QCOMPARE(SystemReason::text(error), reason);
        // Qt's wording of the same number, as a file's error text carries it.
        QCOMPARE(SystemReason::ofMessage(qt_error_string(error)), reason);
    }

    // A save that the system refuses: the message names the file and the reason in the
    // user's language. The superuser is refused new files in the system's device folder
    // (read-only on some systems, without permission on others) and below a file; other
    // users in a read-only folder too.
    void refusedSaveSaysWhyInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("reasons"); // one of them
        const QStringList germanDenied{QStringLiteral("keine Berechtigung"),
                                       QStringLiteral("der Datenträger ist schreibgeschützt")};
        const QStringList englishDenied{QStringLiteral("no permission"), QStringLiteral("the drive is read-only")};
        QTest::newRow("device folder, German") << "/sys"
                                               << "DE" << germanDenied;
        QTest::newRow("device folder, English") << "/sys"
                                                << "EN" << englishDenied;
        QTest::newRow("below a file, German")
            << "file"
            << "DE" << QStringList{QStringLiteral("ein Teil des Pfades ist kein Ordner")};
        QTest::newRow("below a file, English")
            << "file"
            << "EN" << QStringList{QStringLiteral("a part of the path is not a folder")};
        QTest::newRow("read-only folder, German") << "read-only"
                                                  << "DE" << germanDenied;
        QTest::newRow("read-only folder, English") << "read-only"
                                                   << "EN" << englishDenied;
    }
    void refusedSaveSaysWhyInTheUsersLanguage()
    {
        QFETCH(QString, where);
        QFETCH(QString, language);
        QFETCH(QStringList, reasons);
        QString folder = where;
        const QString readOnly = m_folder.filePath(QStringLiteral("read-only"));
        const auto restore = qScopeGuard(
            [&readOnly] { QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        if (where == QLatin1String("file")) {
            folder = m_folder.filePath(QStringLiteral("a file"));
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (where == QLatin1String("read-only")) {
            if (::geteuid() == 0)
                QSKIP("the superuser writes into read-only folders");
            folder = readOnly;
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QString path = QDir(folder).filePath(QStringLiteral("Mein QR-Code.png"));
        QVERIFY(Language::apply(language));
        const QString message = FileSaver::save(path, QByteArrayLiteral("bytes"));
        QVERIFY(!QFile::exists(path));
        const QString reason = message.section(QStringLiteral(": "), -1);
        QVERIFY2(reasons.contains(reason), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        for (const QString& words : systemWords())
            QVERIFY2(!message.contains(words), qPrintable(message));
    }

    // A folder that may not be written to, with a file in it: saving over the file and saving
    // a new name beside it fail for one cause, said once in the system's words, with the
    // path once. The old file stays whole and nothing is left beside it.
    void refusedReplaceSaysTheCauseOfANewName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("German") << "DE"
                                << "keine Berechtigung";
        QTest::newRow("English") << "EN"
                                 << "no permission";
    }
    void refusedReplaceSaysTheCauseOfANewName()
    {
        QFETCH(QString, language);
        QFETCH(QString, reason);
        const QString folder = m_folder.filePath(QStringLiteral("nur lesen"));
        QVERIFY(QDir().mkpath(folder));
        const QString existing = QDir(folder).filePath(QStringLiteral("Mein QR-Code.png"));
        const QString fresh = QDir(folder).filePath(QStringLiteral("Neuer QR-Code.png"));
        const QByteArray old("the earlier export");
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(old), old.size());
        }
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner);
        });
        QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(Language::apply(language));

        QString overExisting, besideIt;
        heldToTheRights([&] {
            overExisting = FileSaver::save(existing, QByteArrayLiteral("new bytes"));
            besideIt = FileSaver::save(fresh, QByteArrayLiteral("new bytes"));
        });
        QCOMPARE(besideIt, FileSaver::failure(fresh, reason));
        QCOMPARE(overExisting, FileSaver::failure(existing, reason));
        QCOMPARE(overExisting.count(QDir::toNativeSeparators(existing)), 1);

        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("Mein QR-Code.png")});
    }

    // A file that cannot be read: its device's error, in the user's language.
    void deviceErrorInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("German") << "DE"
                                << "die Datei oder der Ordner ist nicht vorhanden";
        QTest::newRow("English") << "EN"
                                 << "the file or folder does not exist";
    }
    void deviceErrorInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QVERIFY(Language::apply(language));
        QFile missing(m_folder.filePath(QStringLiteral("nicht da.vln")));
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        QCOMPARE(SystemReason::of(missing), reason);
        QFile untouched(m_folder.filePath(QStringLiteral("nie geöffnet")));
        QCOMPARE(SystemReason::of(untouched), QString());
    }

    // A module that cannot be loaded: the reason in the user's language, with the file, never
    // the loader's technical English.
    void moduleThatCannotBeLoadedSaysWhy_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing, German") << "missing"
                                         << "DE"
                                         << "die Datei oder der Ordner ist nicht vorhanden";
        QTest::newRow("missing, English") << "missing"
                                          << "EN"
                                          << "the file or folder does not exist";
        QTest::newRow("not a library, German") << "text"
                                               << "DE"
                                               << "die Datei lässt sich nicht als Modul laden";
        QTest::newRow("not a library, English") << "text"
                                                << "EN"
                                                << "the file cannot be loaded as a module";
        QTest::newRow("no entry point, German") << "other"
                                                << "DE"
                                                << "das Modul passt nicht zu dieser Version des Programms";
        QTest::newRow("no entry point, English") << "other"
                                                 << "EN"
                                                 << "the module does not fit this version of the program";
    }
    void moduleThatCannotBeLoadedSaysWhy()
    {
        QFETCH(QString, module);
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QString folder = m_folder.filePath(QStringLiteral("nicht da"));
        const char* symbol = "veltrano_word_functions";
        if (module == QLatin1String("text")) {
            folder = m_folder.path();
            QFile text(m_folder.filePath(QStringLiteral("libveltrano_word.so")));
            QVERIFY(text.open(QIODevice::WriteOnly));
            QVERIFY(text.write("kein Modul\n") > 0);
        } else if (module == QLatin1String("other")) {
            // The program's own Word module, asked for an entry point it does not have.
            folder = QCoreApplication::applicationDirPath();
            symbol = "veltrano_no_such_functions";
        }
        QVERIFY(Language::apply(language));
        QString error;
        QVERIFY(!ModuleLoader::entryIn(folder, "veltrano_word", symbol, &error));
        QCOMPARE(error, reason
                            + QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(
                                QDir(folder).filePath(QStringLiteral("libveltrano_word.so")))));
    }

    // A failed call's reason is errno taken at the call, where the device failed for it; a
    // failure in Qt's own words (no file name) does not take a stale errno for its reason.
    void faultTakesErrnoAtTheCall_data()
    {
        QTest::addColumn<bool>("named"); // the file has a name, so the system is asked
        QTest::addColumn<int>("stale");  // errno before the call
        QTest::addColumn<int>("error");  // the fault's number
        QTest::newRow("missing file") << true << 0 << ENOENT;
        QTest::newRow("missing file, errno of an earlier call") << true << ENOSPC << ENOENT;
        QTest::newRow("no file name, errno of an earlier call") << false << ENOSPC << 0;
    }
    void faultTakesErrnoAtTheCall()
    {
        QFETCH(bool, named);
        QFETCH(int, stale);
        QFETCH(int, error);
        QFile file(named ? m_folder.filePath(QStringLiteral("nicht da")) : QString());
        errno = stale;
        QVERIFY(!file.open(QIODevice::ReadOnly));
        const FileFault fault = FileFault::of(file, errno);
        QCOMPARE(fault.error, error);
        QCOMPARE(fault.kind, file.error());
        QCOMPARE(fault.words.isEmpty(), error != 0);
    }

    // The download helper passes why it could not write its file as numbers, for the program
    // to word: a line it does not know is no fault of a known kind, never a crash.
    void faultLineFromTheHelper_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("error");
        QTest::addColumn<qint64>("written");
        QTest::newRow("read-only") << "30 5 -1 0" << true << EROFS << qint64(-1);
        QTest::newRow("cut short") << "27 7 3 7\n" << true << EFBIG << qint64(3);
        QTest::newRow("no number") << "0 0 -1 0" << true << 0 << qint64(-1);
        QTest::newRow("empty") << "" << false << 0 << qint64(-1);
        QTest::newRow("words") << "Read-only file system" << false << 0 << qint64(-1);
        QTest::newRow("too few") << "30 5 -1" << false << 0 << qint64(-1);
        QTest::newRow("too many") << "30 5 -1 0 1" << false << 0 << qint64(-1);
        QTest::newRow("unknown kind") << "30 99 -1 0" << false << 0 << qint64(-1);
        QTest::newRow("negative number") << "-30 5 -1 0" << false << 0 << qint64(-1);
        QTest::newRow("more written than there was") << "27 7 9 7" << false << 0 << qint64(-1);
        QTest::newRow("huge") << "30 5 -1 99999999999999999999999" << false << 0 << qint64(-1);
    }
    void faultLineFromTheHelper()
    {
        QFETCH(QString, line);
        QFETCH(bool, known);
        QFETCH(int, error);
        QFETCH(qint64, written);
        const std::optional<FileFault> fault = FileFault::fromLine(line);
        QCOMPARE(fault.has_value(), known);
        if (!fault)
            return;
        QCOMPARE(fault->error, error);
        QCOMPARE(fault->written, written);
        // What the helper sends is read back whole.
        QCOMPARE(FileFault::fromLine(fault->line())->line(), fault->line());
    }
};

VELTRANO_TEST_MAIN(TestPlatformReasons)
#include "tst_platform_reasons.moc"
