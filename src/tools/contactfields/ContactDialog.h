#pragma once

#include <QDialog>
#include <QPointer>

#include "widgets/ModalWindow.h"

class QKeyEvent;

// What the two windows of the contact fields share: they are shown modal without an event
// loop of their own and destroyed when closed, and Esc closes them unapplied.
class ContactDialog : public QDialog
{
    Q_OBJECT

protected:
    explicit ContactDialog(QWidget* parent);

    // Name, title, a frame with a close box only, and the size the controls are laid out for.
    void setUp(const char* name, const QString& title, QSize designSize);
    // The window that owns a dialog opened from `widget`.
    static QWidget* ownerOf(QWidget* widget) { return widget ? widget->window() : nullptr; }
    // Shows the window modal over every other one, as the one open window of its kind (an
    // earlier one is closed); the caller's handler goes on at once.
    template <typename W>
    static W* showOnly(QPointer<W>& open, W* window)
    {
        if (open)
            open->close();
        open = window;
        showModalWindow(window);
        return window;
    }
    // Esc reaching the window itself.
    void keyPressEvent(QKeyEvent* event) override;
    // Key handler of the fields, popups and the picker: Esc closes the window and goes no
    // further; every other key goes to the control.
    bool closeOnEscape(QWidget* sender, QKeyEvent* key);
};
