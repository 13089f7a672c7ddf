#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>

#include "mainwindow/Window1.h"
#include "widgets/ToastControl.h"

// The main window's toasts as the user sees them.

// How many toasts on show carry that title.
inline int toastsTitled(const QString& title)
{
    int count = 0;
    for (QFrame* note : Window1::instance()->NotificationProvider1->Notes()) {
        for (QLabel* label : note->findChildren<QLabel*>())
            count += label->text() == title;
    }
    return count;
}

inline void clearToasts()
{
    for (QFrame* note : Window1::instance()->NotificationProvider1->Notes())
        delete note;
}
