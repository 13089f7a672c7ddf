#pragma once

#include <QLatin1String>
#include <QObject>
#include <stdexcept>
#include <string>

// A control of a tab or page, found by its object name. Code that changes a value the user
// could change goes through the control, so the control's own handler brings the code's
// model and the tab's other controls along. A name that finds no control of that kind is a
// fault of the program, reported like any failing command.
template <typename T>
T* namedControl(const QObject* owner, const char* name)
{
    T* found = owner->findChild<T*>(QLatin1String(name));
    if (!found)
        throw std::runtime_error(std::string("The main window has no control ") + name);
    return found;
}
