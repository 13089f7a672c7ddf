#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace TempFolder {

namespace {
std::unique_ptr<QTemporaryDir> g_folder;
QString g_error;
} // namespace

QString path()
{
    if (g_folder)
        return g_folder->path();
    // Qt answers an empty path when the system's temporary folder does not exist; the
    // folder must then not land in the working directory instead.
    const QString system = QDir::tempPath();
    if (system.isEmpty() || !QFileInfo(system).isDir()) {
        g_error = QStringLiteral("The system's temporary folder is not available.");
        return QString();
    }
    auto folder = std::make_unique<QTemporaryDir>(QDir(system).filePath(QStringLiteral("veltrano-XXXXXX")));
    if (!folder->isValid()) {
        g_error = folder->errorString();
        return QString();
    }
    // mkdtemp already makes the folder 0700; say so explicitly rather than rely on it.
    if (!QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        g_error = QStringLiteral("Cannot restrict the rights of %1").arg(folder->path());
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
