#include "widgets/ActionBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QVariant>

#include "widgets/InsertAtCaret.h"

namespace {

enum class Browse {
    No,     // the key is the box's own (Tab, Space, Escape, typing into its text field)
    Opens,  // the key would step the row: the list opens instead
    InList, // the key would move the row: the list opens and takes the key
    Dropped // a letter with Ctrl or Alt that no command took would still pick a row
};

Browse browsing(const QComboBox& box, const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return Browse::Opens;
    case Qt::Key_Home:
    case Qt::Key_End:
        return box.isEditable() ? Browse::No : Browse::InList;
    case Qt::Key_Space:
        return Browse::No;
    default:
        break;
    }
    // A box without a text field jumps to the row that begins with a typed letter.
    if (box.isEditable() || key.text().isEmpty() || !key.text().at(0).isPrint())
        return Browse::No;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return Browse::Dropped;
    return Browse::InList;
}

class Filter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QComboBox*>(watched);
        if (!box)
            return false;
        if (event->type() == QEvent::Wheel) {
            // Not taken: it goes on to what lies under the box.
            event->ignore();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Browse how = browsing(*box, *key);
        if (how == Browse::No)
            return false;
        key->accept();
        if (how == Browse::Dropped)
            return true;
        box->showPopup();
        QAbstractItemView* list = box->view();
        if (how == Browse::InList && list->isVisible()) {
            QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(list, &again);
        }
        return true;
    }
};

} // namespace

namespace ActionBox {

void make(QComboBox* box)
{
    static const char* const kMade = "veltranoActionBox";
    if (box->property(kMade).toBool())
        return;
    box->setProperty(kMade, true);
    // Qt gives a control that takes the focus from the wheel the focus before any filter sees
    // the notch, and the next keys would browse the box instead of going on into the field.
    // A click and Tab still reach it.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new Filter(box));
}

void replaceText(QLineEdit* field, const QString& text)
{
    // setText() would forget the field's undo steps, and with them what the user typed.
    field->selectAll();
    InsertAtCaret::intoField(field, text);
}

} // namespace ActionBox
