#include "platform/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace TempFolder {

namespace {
std::unique_ptr<QTemporaryDir> g_folder;
QString g_error;

// The message names the folder and what the program keeps there, so the user can tell
// which setting of the system stops it ("Read-only file system" alone says neither).
void fail(const QString& where, const QString& reason)
{
    g_error = QCoreApplication::translate("TempFolder",
                                          "Im temporären Ordner „%1“ kann der Ordner für heruntergeladene "
                                          "Dateien (Update-Prüfung, Installationsprogramm) nicht angelegt "
                                          "werden: %2")
                  .arg(QDir::toNativeSeparators(where), reason);
}

} // namespace

QString path()
{
    if (g_folder)
        return g_folder->path();
    // Qt answers an empty path when the system's temporary folder does not exist; the
    // folder must then not land in the working directory instead.
    const QString system = QDir::tempPath();
    if (system.isEmpty() || !QFileInfo(system).isDir()) {
        fail(system.isEmpty() ? qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")) : system,
             QCoreApplication::translate("TempFolder", "Der Ordner ist nicht vorhanden."));
        return QString();
    }
    auto folder = std::make_unique<QTemporaryDir>(QDir(system).filePath(QStringLiteral("veltrano-XXXXXX")));
    if (!folder->isValid()) {
        fail(system, folder->errorString());
        return QString();
    }
    // mkdtemp already makes the folder 0700; say so explicitly rather than rely on it.
    if (!QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        fail(system, QCoreApplication::translate("TempFolder", "Die Rechte des Ordners lassen sich nicht auf "
                                                               "den Besitzer beschränken."));
        return QString();
    }
    g_error.clear();
    g_folder = std::move(folder);
    return g_folder->path();
}

QString filePath(const QString& fileName)
{
    const QString folder = path();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

QString errorString()
{
    return g_error;
}

} // namespace TempFolder
