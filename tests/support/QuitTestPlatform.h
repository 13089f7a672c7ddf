#pragma once

#include <QStringList>

#include "platform/Platform.h"

// A quiet platform for the quit tests: a clock that moves only when told, message boxes
// recorded instead of shown, the lowest random number, no sound.
class QuitTestPlatform : public Platform
{
public:
    double micro = 1'000'000;
    QStringList messages;
    double microseconds() override { return micro; }
    void messageBox(QWidget*, const QString&, const QString& text, Icon) override { messages << text; }
    int randomInt(int low, int) override { return low; }
    void playSound(const QString&) override {}
};
