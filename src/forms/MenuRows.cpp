#include "forms/MenuRows.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>

#include "assets/MenuIcons.h"

namespace {

// The program's rules for Alt, for every window with a menu bar.
//
// Alt with a letter is the key of a menu or a command. One that nothing takes would reach
// the focused field as a plain letter and change what the user typed without a sign, so it
// is dropped. Open menus keep theirs: there Alt+letter chooses an item. AltGr (Ctrl+Alt on
// some systems) still types its characters.
//
// Alt pressed and let go alone hands the keys to the menu bar, which counts from the
// override that comes before Alt's press. A screen reader's bridge holds each key press
// back while it asks the reader, and posts a copy to the window later, whose delivery to the
// focused control brings a second override. Coming after the user's next key, it would make
// the menu bar take Alt's release for Alt alone: Alt+Down would then open "Datei" instead of
// a list, and the copy of a lone Alt's release would leave the menu bar again. Only the
// keyboard's own override of a lone Alt counts.
class AltKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keyboard's keys reach the window first, as spontaneous events; a press posted to
        // the window later is a copy sent again, and its override follows at once.
        if (watched->isWindowType()) {
            m_copyOf = type == QEvent::KeyPress && !event->spontaneous() ? key->key() : 0;
            return false;
        }
        if (type == QEvent::ShortcutOverride)
            return isLoneAlt(m_copyOf) && isLoneAlt(key->key());
        if (!watched->isWidgetType())
            return false;
        m_copyOf = 0;
        return isUnusedAccessKey(static_cast<QWidget*>(watched), key);
    }

private:
    // Meta is the menu bar's Alt on some desktops. Neither has a shortcut of its own, so
    // nothing else misses the copy's override.
    static bool isLoneAlt(int key) { return key == Qt::Key_Alt || key == Qt::Key_Meta; }

    static bool isUnusedAccessKey(QWidget* watched, const QKeyEvent* key)
    {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (modifiers != Qt::AltModifier || key->text().isEmpty() || !key->text().at(0).isPrint())
            return false;
        for (QWidget* w = watched; w; w = w->parentWidget()) {
            if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w))
                return false;
        }
        return true;
    }

    int m_copyOf = 0; // the key of a copy being delivered, until its press reaches a control
};

void followAltKeys()
{
    static QPointer<AltKeys> filter;
    if (!filter && qApp) {
        filter = new AltKeys(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

namespace MenuRows {

void build(QMenuBar* bar, const MenuRow* rows, std::size_t count, int menuIndex, const char* context,
           const std::function<void(const QString&)>& command)
{
    followAltKeys();
    for (std::size_t i = 0; i < count; ++i) {
        const MenuRow& row = rows[i];
        if (row.menu != menuIndex)
            continue;
        const QString name = QString::fromUtf8(row.name);
        const QString caption = QCoreApplication::translate(context, row.caption);
        if (row.kind == MenuRow::Menu) {
            QMenu* top = bar->addMenu(caption);
            top->setObjectName(name);
            top->menuAction()->setObjectName(name);
            continue;
        }
        // Each entry finds its parent by name; a missing one is a fault of the table.
        QMenu* parent = menu(bar, QString::fromUtf8(row.parent));
        Q_ASSERT(parent);
        if (!parent)
            continue;
        if (row.kind == MenuRow::SubMenu) {
            QMenu* sub = parent->addMenu(caption);
            sub->setObjectName(name);
            sub->menuAction()->setObjectName(name);
            MenuIcons::apply(sub->menuAction(), QString::fromUtf8(row.icon));
            continue;
        }
        if (row.kind == MenuRow::Separator) {
            parent->addSeparator()->setObjectName(name);
            continue;
        }
        QAction* action = parent->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        MenuIcons::apply(action, QString::fromUtf8(row.icon));
        if (row.kind == MenuRow::Edit) {
            QObject::connect(action, &QAction::triggered, bar, [name] { editFocusedField(name); });
            continue;
        }
        QObject::connect(action, &QAction::triggered, bar, [action, name, command] {
            // The handler of a toggle sets its check mark itself; Qt has already flipped
            // a checkable item before this signal, so flip it back first.
            if (action->isCheckable()) {
                const QSignalBlocker block(action);
                action->setChecked(!action->isChecked());
            }
            command(name);
        });
    }
}

void retranslate(QMenuBar* bar, const MenuRow* rows, std::size_t count, const char* context)
{
    for (std::size_t i = 0; i < count; ++i) {
        const MenuRow& row = rows[i];
        if (row.kind == MenuRow::Separator)
            continue;
        if (QAction* action = item(bar, QString::fromUtf8(row.name)))
            action->setText(QCoreApplication::translate(context, row.caption));
    }
}

void editFocusedField(const QString& item)
{
    static const QHash<QString, const char*> kSlots = {
        {QStringLiteral("EditUndo"), "undo"},   {QStringLiteral("EditCut"), "cut"},
        {QStringLiteral("EditCopy"), "copy"},   {QStringLiteral("EditPaste"), "paste"},
        {QStringLiteral("EditClear"), "clear"}, {QStringLiteral("EditSelectAll"), "selectAll"},
    };
    QWidget* focus = QApplication::focusWidget();
    const char* slot = kSlots.value(item, nullptr);
    if (!focus || !slot)
        return;
    if (item == QLatin1String("EditClear")) {
        // Deleting means removing the selection, not emptying the whole field.
        if (focus->metaObject()->indexOfMethod("del()") >= 0) {
            QMetaObject::invokeMethod(focus, "del");
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        return;
    }
    if (focus->metaObject()->indexOfMethod(QByteArray(slot) + "()") >= 0)
        QMetaObject::invokeMethod(focus, slot);
}

QAction* item(const QMenuBar* bar, const QString& name)
{
    // Names are unique within a bar, so the first match at any depth is the item.
    return bar ? bar->findChild<QAction*>(name) : nullptr;
}

QMenu* menu(const QMenuBar* bar, const QString& name)
{
    return bar ? bar->findChild<QMenu*>(name) : nullptr;
}

bool choose(const QMenuBar* bar, const QString& name)
{
    QAction* action = item(bar, name);
    if (!action || action->isSeparator() || action->menu())
        return false;
    action->trigger();
    return true;
}

} // namespace MenuRows
