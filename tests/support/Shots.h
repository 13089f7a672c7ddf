#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Pictures for a person to look at. Written only when VELTRANO_SHOTS is set, and then into
// shots/ inside the build tree, never into the folder the test runs in.
inline QString shotFolder()
{
    if (qEnvironmentVariableIsEmpty("VELTRANO_SHOTS"))
        return QString();
    const QString folder = QStringLiteral(QT_TESTCASE_BUILDDIR "/shots");
    QDir().mkpath(folder);
    return folder;
}

inline void saveShot(const QImage& picture, const QString& name)
{
    if (const QString folder = shotFolder(); !folder.isEmpty())
        picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

inline void saveScreenshot(QWidget& widget, const QString& name)
{
    if (!shotFolder().isEmpty())
        saveShot(widget.grab().toImage(), name);
}
