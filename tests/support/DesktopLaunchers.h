#pragma once

#include <QStringList>
#include <QTest>

#include "platform/Platform.h"

// The desktop's own hand-offs, with the messages noted instead of shown.
class DesktopNotingMessages : public Platform
{
public:
    QStringList messages;
    void showMessage(QWidget*, const QString&, const QString& text, Icon) override { messages << text; }
};

// How the desktop's launcher (a FakeLauncher) ends, and whether the user is told that nothing
// opened: a launcher that gives up tells, whether at once or a little later; one that ends
// with an error only after the answer time had handed the target on (it waited for the
// browser, and the browser's end is no failure to open).
inline void launcherEndings()
{
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<int>("seconds");    // how long the launcher runs before it ends
    QTest::addColumn<int>("answerTime"); // in milliseconds
    QTest::addColumn<bool>("told");
    const int usual = int(Platform::DefaultLauncherAnswerTime.count());
    QTest::newRow("opened") << 0 << 0 << usual << false;
    QTest::newRow("nothing to open it with") << 3 << 0 << usual << true;
    QTest::newRow("launcher cannot start") << -1 << 0 << usual << true;
    QTest::newRow("gives up two seconds later") << 3 << 2 << usual << true;
    QTest::newRow("ends with an error after the answer time") << 1 << 2 << 500 << false;
}
