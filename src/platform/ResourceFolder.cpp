/*
 * Looks the resource folder up on disk at each call, keeping no result, and joins file names to it
 * without checking that the file exists.
 */
#include "platform/ResourceFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ResourceFolder {

QString path()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QDir dir = program.absoluteDir();
    // Only the last extension goes: "Quiz 1.2.exe" looks for "Quiz 1.2 Resources".
    const QString named = dir.filePath(program.completeBaseName() + QStringLiteral(" Resources"));
    if (QFileInfo(named).isDir())
        return named;
    const QString plain = dir.filePath(QStringLiteral("Resources"));
    if (QFileInfo(plain).isDir())
        return plain;
    return QString();
}

QString filePath(const QString& fileName)
{
    const QString folder = path();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

} // namespace ResourceFolder
