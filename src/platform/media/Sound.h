#pragma once

#include <QString>

// Short notification sounds from the resources folder. A missing file or a machine
// without an audio device stays silent.
namespace Sound {
void play(const QString& fileName);
}
