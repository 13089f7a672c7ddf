/*
 * Applies the shared frame and text-field look to widgets the caller has already created.
 */
#include "export/word/FixedDialog.h"

void FixedDialog::setUp(QDialog* dialog, const char* name, const QString& title, QSize size)
{
    dialog->setObjectName(QString::fromUtf8(name));
    dialog->setWindowTitle(title);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
    ControlTable::setContentRoot(dialog, size);
    dialog->setFixedSize(size);
}

void FixedDialog::whiteField(QWidget* field)
{
    // Only Base and Text change in this copy; the field keeps its other palette roles.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
}
