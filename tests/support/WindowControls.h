#pragma once

#include <QLatin1String>
#include <QtGlobal>

#include "mainwindow/Window1.h"

// A control of the main window, found by its object name in whichever page or panel owns
// it. A name that reaches no control of that kind ends the test at once, naming it.
template <typename T>
T* windowControl(const char* name)
{
    T* found = Window1::instance()->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("The main window has no %s named %s", T::staticMetaObject.className(), name);
    return found;
}
