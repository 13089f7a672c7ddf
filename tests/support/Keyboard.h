#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// Waits until every key sent so far has reached its control. A screen reader's bridge holds
// the keyboard's keys back while it asks the reader and sends them again in their order, so
// a key sent after them, to an object of no window, comes back last; without a bridge it
// arrives at once.
inline bool keysArrived()
{
    class Marker : public QObject
    {
    public:
        bool arrived = false;
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::KeyRelease)
                arrived = true;
            return QObject::event(event);
        }
    };
    Marker marker;
    QKeyEvent key(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&key);
    // As the keyboard's events come (and as QTest sends them): sendEvent would take away the
    // spontaneity that the bridge holds a key for.
    QCoreApplication::instance()->notify(&marker, &key);
    return marker.arrived || QTest::qWaitFor([&marker] { return marker.arrived; });
}

// A key as the keyboard sends it, when `to` has the keys (the focused control, the open
// pop-up, or their window): to the window, which hands it to the focused control; else to
// `to` itself. Then waits until it has arrived, so that what the test looks at next is what
// the key did. Keys sent to a control directly skip the window's own handling, and a
// screen reader's bridge sends their copies back to the control, not to the window.
inline void keyboardClick(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* owner = QApplication::activePopupWidget();
    if (!owner)
        owner = QApplication::focusWidget();
    const bool hasKeys = owner && to && (to == owner || to == owner->window()) && owner->window()->windowHandle();
    if (hasKeys)
        QTest::keyClick(owner->window()->windowHandle(), key, modifiers);
    else
        QTest::keyClick(to, key, modifiers);
    keysArrived();
}
