#pragma once

#include <QApplication>
#include <QPointer>

// Puts a program-wide event filter of type Watch on the application, once: true when it put
// one there now. A plain core application (the command-line tests) has no controls to
// watch and gets none.
template <typename Watch>
bool watchApplication(QPointer<Watch>& watch)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (watch || !app)
        return false;
    watch = new Watch;
    watch->setParent(app);
    app->installEventFilter(watch);
    return true;
}
