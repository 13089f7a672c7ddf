#pragma once

#include <QDialog>

class QKeyEvent;

// What the two windows of the contact fields share: they are shown modal without an event
// loop of their own and destroyed when closed, and Esc closes them unapplied.
class ContactDialog : public QDialog
{
    Q_OBJECT

protected:
    explicit ContactDialog(QWidget* parent);

    // Modal over every other window; the caller's handler goes on at once.
    void showModal();
    // Esc reaching the window itself.
    void keyPressEvent(QKeyEvent* event) override;
    // Key handler of the fields, popups and the picker: Esc closes the window and goes no
    // further; every other key goes to the control.
    bool closeOnEscape(QWidget* sender, QKeyEvent* key);
};
