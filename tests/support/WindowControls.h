#pragma once

#include <QLatin1String>
#include <QtGlobal>

#include "mainwindow/Window1.h"
#include "mainwindow/panels/InputPanel.h"

// Makes every content page of the input tab, as a user who had visited each would have;
// the window makes a page only when it is first shown or asked for.
inline void makeAllPages()
{
    InputPanel* input = Window1::instance()->inputPanel();
    for (int i = 0; input->page(i); ++i) {}
}

// A control of the main window, found by its object name in whichever page or panel owns
// it (the pages not made yet are made first). A name that reaches no control of that kind ends the test at once, naming it.
template <typename T>
T* windowControl(const char* name)
{
    T* found = Window1::instance()->findChild<T*>(QLatin1String(name));
    if (!found) {
        makeAllPages();
        found = Window1::instance()->findChild<T*>(QLatin1String(name));
    }
    if (!found)
        qFatal("The main window has no %s named %s", T::staticMetaObject.className(), name);
    return found;
}
