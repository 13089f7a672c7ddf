#include "forms/FixedDialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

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
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
}

QLabel* FixedDialog::label(QWidget* parent, const char* name, const QRect& place, const QString& text,
                           Qt::Alignment align, const QColor& colour)
{
    auto* l = make<QLabel>(parent, name, place);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(align | Qt::AlignVCenter);
    ControlTable::setTextColor(l, colour);
    return l;
}

QLineEdit* FixedDialog::field(QWidget* parent, const char* name, const QRect& place, const QString& text)
{
    auto* f = make<QLineEdit>(parent, name, place);
    whiteField(f);
    f->setText(text);
    return f;
}

QFrame* FixedDialog::separator(QWidget* parent, const char* name, const QRect& place)
{
    auto* line = make<QFrame>(parent, name, place);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
