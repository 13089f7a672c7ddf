#pragma once

#include <QString>

// Reading a text aloud. Without a speech engine nothing is said.
namespace Speech {
// language: "DE" or "EN".
void say(const QString& text, const QString& language);
void stop();
// False when no speech engine is installed or it failed to start.
bool available();
} // namespace Speech
