#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target needs around the code it feeds.
namespace FuzzSupport {

// A QApplication on the off-screen platform, made once; widgets and fonts need it.
void ensureApplication();

// The input as bytes, without a copy.
QByteArray bytes(const uint8_t* data, size_t size);

// A private scratch folder of this process, made once.
QString scratchFolder();

// Writes the bytes to a file of that name in the scratch folder and returns its path.
QString writeScratchFile(const QString& name, const QByteArray& bytes);

// Reads a code with a picture from outside on it with both readers, as the checks of the
// logo and of the canvas do: `picture` drawn into the code's middle (`over`) or the code
// drawn onto `picture` (behind).
void readCodeWith(const QImage& picture, bool over);

// Stops the run where a property the target checks does not hold, so the fuzzer keeps the
// input as a finding.
inline void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace FuzzSupport
