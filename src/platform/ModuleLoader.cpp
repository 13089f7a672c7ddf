#include "platform/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include "platform/SystemReason.h"

namespace ModuleLoader {

QFunctionPointer entry(const char* name, const char* symbol, QString* error)
{
    if (!QCoreApplication::instance()) {
        *error = QStringLiteral("no application object yet");
        return nullptr;
    }
    return entryIn(QCoreApplication::applicationDirPath(), name, symbol, error);
}

QFunctionPointer entryIn(const QString& folder, const char* name, const char* symbol, QString* error)
{
    const QString path = QDir(folder).filePath(QStringLiteral("lib%1.so").arg(QLatin1String(name)));
    const QString named = QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(path));
    // The loader words its failures in English and for developers ("cannot open shared
    // object file"): the file is opened first, so that the system names its reason, and
    // the loader's words go to the log only.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = SystemReason::of(file) + named;
        return nullptr;
    }
    file.close();
    QLibrary module(path);
    if (!module.load()) {
        qWarning("%s", qPrintable(module.errorString()));
        *error = QCoreApplication::translate("ModuleLoader", "die Datei lässt sich nicht als Modul laden") + named;
        return nullptr;
    }
    const QFunctionPointer found = module.resolve(symbol);
    if (!found) {
        qWarning("%s", qPrintable(module.errorString()));
        *error = QCoreApplication::translate("ModuleLoader", "das Modul passt nicht zu dieser Version des Programms")
                 + named;
    }
    return found;
}

} // namespace ModuleLoader
