/*
 * Gives the contact windows their shared frame, lifetime and Esc handling; a key goes through the
 * same helper whether the window or one of its controls receives it.
 */
#include "tools/contactfields/ContactDialog.h"

#include <QKeyEvent>

#include "forms/ControlTable.h"

ContactDialog::ContactDialog(QWidget* parent)
    : QDialog(parent)
{
    // Closing deletes the object, so hold it in a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
}

void ContactDialog::setUp(const char* name, const QString& title, QSize designSize)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ControlTable::setContentRoot(this, designSize);
}

void ContactDialog::keyPressEvent(QKeyEvent* event)
{
    if (!closesOnEsc(this, event))
        QDialog::keyPressEvent(event);
}

bool ContactDialog::closeOnEscape(QWidget*, QKeyEvent* key)
{
    return closesOnEsc(this, key);
}
