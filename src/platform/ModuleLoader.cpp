#include "platform/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace ModuleLoader {

QFunctionPointer entry(const char* name, const char* symbol, QString* error)
{
    if (!QCoreApplication::instance()) {
        *error = QStringLiteral("no application object yet");
        return nullptr;
    }
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name)));
    const QFunctionPointer found = module.resolve(symbol);
    if (!found)
        *error = module.errorString();
    return found;
}

} // namespace ModuleLoader
