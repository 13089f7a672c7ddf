// The settings file as another program, a crash or a user may have left it.
#include <QFileInfo>

#include "FuzzSupport.h"
#include "settings/RaziduzoSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::writeScratchFile(QStringLiteral("settings.xml"), FuzzSupport::bytes(data, size));
    QFile::remove(path + QStringLiteral(".bad"));
    RaziduzoSettings store{QFileInfo(path)};
    store.AlwaysSave = false;
    // Whatever was read is written back; a file the store wrote itself must always read
    // again, whole, or settings would be lost at the next start.
    bool failed = false;
    QObject::connect(&store, &RaziduzoSettings::Error, [&failed] { failed = true; });
    // The first load in hearing range reports what the constructor found in the file.
    store.Load();
    failed = false;
    const QMap<QString, QVariant> first = store.Values;
    if (!store.Save())
        return 0;
    store.Load();
    if (failed)
        __builtin_trap();
    // ... and every value comes back as it was, under its own name.
    if (store.Values.keys() != first.keys())
        __builtin_trap();
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        if (RaziduzoSettings::ValueText(store.Values.value(it.key())) != RaziduzoSettings::ValueText(it.value()))
            __builtin_trap();
        RaziduzoSettings::BooleanValue(it.value());
        RaziduzoSettings::IntegerValue(it.value());
        RaziduzoSettings::DoubleValue(it.value());
        RaziduzoSettings::ColorValue(it.value());
    }
    return 0;
}
