#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>

// Reads at most `limit` bytes of the device, growing with what it holds. QIODevice::read(n)
// reserves all n bytes first, so a size limit meant to guard against a huge file cost every
// small one that much memory.
inline QByteArray readAtMost(QIODevice& device, qint64 limit)
{
    QByteArray bytes;
    char chunk[64 * 1024];
    while (bytes.size() < limit) {
        const qint64 got = device.read(chunk, std::min<qint64>(qint64(sizeof chunk), limit - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(chunk, got);
    }
    return bytes;
}
