#pragma once

#include <QByteArray>
#include <QFile>

// The files this process has mapped (/proc/self/maps): which libraries a run has loaded.
inline QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}
