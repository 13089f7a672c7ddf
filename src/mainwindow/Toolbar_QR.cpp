/*
 * Builds the toolbar from one table of rows and keeps its captions, keyboard handling and menus in
 * step with it. The constructor makes an action for each row and stores it in the row's member,
 * then writes the captions and installs the toolbar as event filter on its buttons. From then on
 * the filter draws the focus ring and handles the keys, while rove() moves the single Tab stop,
 * whose only record is the buttons' focus policy. Presses and menu choices leave as signals, so
 * the receiver decides what they do.
 */
#include "mainwindow/Toolbar_QR.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "assets/MenuIcons.h"
#include "widgets/FocusRing.h"

namespace {

enum class Style { Push, Separator, DropDown, FlexibleSpace };

struct ToolbarRow
{
    // A pointer to member lets the constructor, setCaptions(), buttons() and item() reach the
    // action through the table instead of naming each one.
    QAction* Toolbar_QR::*member;
    const char* name;
    Style style;
    const char* caption; // German source text; none for separators and the space
    const char* icon;
};

// The items in toolbar order.
// clang-format off
const ToolbarRow kItems[] = {
    {&Toolbar_QR::tbRefresh, "tbRefresh", Style::Push, QT_TRANSLATE_NOOP("Toolbar_QR", "Aktualisieren"), "reload_pic"},
    {&Toolbar_QR::ToolItem2, "ToolItem2", Style::Separator, nullptr, ""},
    {&Toolbar_QR::tbQR, "tbQR", Style::DropDown, QT_TRANSLATE_NOOP("Toolbar_QR", "Vorlagen"), "Qrcode"},
    {&Toolbar_QR::tbKopieren, "tbKopieren", Style::Push, QT_TRANSLATE_NOOP("Toolbar_QR", "Kopieren"), "clipboard2x"},
    {&Toolbar_QR::tbDropper, "tbDropper", Style::Push, QT_TRANSLATE_NOOP("Toolbar_QR", "Überprüfung"), "qrdropper1"},
    {&Toolbar_QR::ToolItem3, "ToolItem3", Style::Separator, nullptr, ""},
    {&Toolbar_QR::tbExport, "tbExport", Style::DropDown, QT_TRANSLATE_NOOP("Toolbar_QR", "Export"), "image2x"},
    {&Toolbar_QR::tbWerkzeuge, "tbWerkzeuge", Style::DropDown, QT_TRANSLATE_NOOP("Toolbar_QR", "Werkzeuge"), "gpt_werkzeug"},
    {&Toolbar_QR::tbLeinwand, "tbLeinwand", Style::Push, QT_TRANSLATE_NOOP("Toolbar_QR", "Leinwände"), "Sparkles"},
    {&Toolbar_QR::ToolItem4, "ToolItem4", Style::Separator, nullptr, ""},
    {&Toolbar_QR::ToolItem1, "ToolItem1", Style::FlexibleSpace, nullptr, ""},
    {&Toolbar_QR::tbSprache, "tbSprache", Style::Push, QT_TRANSLATE_NOOP("Toolbar_QR", "Sprache"), "globe2x"},
    {&Toolbar_QR::tbForum, "tbForum", Style::Push, QT_TRANSLATE_NOOP("Toolbar_QR", "Supportforum"), "chat2x"},
    {&Toolbar_QR::tbHilfe, "tbHilfe", Style::Push, QT_TRANSLATE_NOOP("Toolbar_QR", "Hilfe"), "questionmark2x"},
};
// clang-format on

} // namespace

Toolbar_QR::Toolbar_QR(QWidget* parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(24, 24));
    // The toolbar is part of the window: no menu that would let the user hide it.
    setContextMenuPolicy(Qt::PreventContextMenu);

    for (const ToolbarRow& row : kItems) {
        QAction* action = nullptr;
        switch (row.style) {
        case Style::Separator:
            action = addSeparator();
            break;
        case Style::FlexibleSpace: {
            auto* space = new QWidget(this);
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            action = addWidget(space);
            break;
        }
        case Style::Push:
        case Style::DropDown:
            // The text stays empty here; setCaptions() fills it once the loop has set the members
            // it writes through.
            action = addAction(QString());
            MenuIcons::apply(action, QString::fromUtf8(row.icon));
            break;
        }
        action->setObjectName(QString::fromUtf8(row.name));
        this->*(row.member) = action;
        if (row.style == Style::Push) {
            connect(action, &QAction::triggered, this, [this, action] { emit Pressed(this, action); });
        } else if (row.style == Style::DropDown) {
            // A drop-down button opens its menu at once; pressing it runs nothing else.
            if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action))) {
                button->setPopupMode(QToolButton::InstantPopup);
                // The suffix keeps the button's object name apart from its action's, as in "tbQR"
                // and "tbQRButton".
                button->setObjectName(QString::fromUtf8(row.name) + QStringLiteral("Button"));
            }
        }
    }
    setCaptions();
    for (QToolButton* button : buttons()) {
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
    }
    // The first button becomes the Tab stop without taking the focus. With no buttons, value(0)
    // gives nullptr, which rove() ignores.
    rove(buttons().value(0), false);
}

QList<QToolButton*> Toolbar_QR::buttons() const
{
    QList<QToolButton*> found;
    for (const ToolbarRow& row : kItems) {
        if (row.style != Style::Push && row.style != Style::DropDown)
            continue;
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(this->*(row.member))))
            found << button;
    }
    return found;
}

QToolButton* Toolbar_QR::tabStop() const
{
    for (QToolButton* button : buttons()) {
        // rove() takes the policy from the other buttons, so at most one matches here.
        if (button->focusPolicy() & Qt::TabFocus)
            return button;
    }
    return nullptr;
}

void Toolbar_QR::rove(QToolButton* button, bool focus)
{
    if (!button)
        return;
    for (QToolButton* other : buttons()) {
        if (other != button)
            other->setFocusPolicy(Qt::NoFocus);
    }
    // Tab focus only: a click on the bar leaves the focus in the field.
    button->setFocusPolicy(Qt::TabFocus);
    if (focus)
        button->setFocus(Qt::TabFocusReason);
}

bool Toolbar_QR::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QToolButton*>(watched);
    // event() is called directly because it bypasses event filters; sending the event again would
    // come back here without end. The cast is needed since event() is protected in QToolButton but
    // public in QObject. Returning true then stops a second paint, which would cover the ring.
    if (button && event->type() == QEvent::Paint && button->hasFocus()) {
        // The button first, then the ring that the program's own controls show.
        static_cast<QObject*>(button)->event(event);
        QPainter painter(button);
        FocusRing::draw(painter, button->rect(), 3, button->palette().color(QPalette::Highlight));
        return true;
    }
    if (!button || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QToolBar::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Arrows and Enter on the number pad carry KeypadModifier, so it is masked out. With any other
    // modifier the key goes on to the button untouched.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A drop-down's keys open its menu by the kit's rule for menu buttons before they get here.
    const bool presses = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The release of a pressing key is swallowed like its press, so the button never sees half of
    // the pair.
    if (event->type() == QEvent::KeyRelease)
        return presses;
    if (presses) {
        // A key held down clicks once: its repeats are consumed without a further click.
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
    // Along the bar, round at its ends, past the buttons that are off or hidden.
    QList<QToolButton*> usable;
    for (QToolButton* each : buttons()) {
        if (each->isEnabled() && each->isVisibleTo(this))
            usable << each;
    }
    // The button itself may be off or hidden and so missing from the list. Leaving here also keeps
    // the size used as divisor below from being zero.
    const qsizetype here = usable.indexOf(button);
    if (here < 0 || usable.isEmpty())
        return false;
    qsizetype to = -1;
    switch (key->key()) {
    case Qt::Key_Left:
        // Adding the size first keeps the value from going negative: with 10 usable buttons, Left
        // from 0 gives (0 + 10 - 1) % 10 = 9.
        to = (here + usable.size() - 1) % usable.size();
        break;
    case Qt::Key_Right:
        to = (here + 1) % usable.size();
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = usable.size() - 1;
        break;
    default:
        return false;
    }
    rove(usable.at(to), true);
    return true;
}

void Toolbar_QR::setCaptions()
{
    for (const ToolbarRow& row : kItems) {
        if (row.caption)
            (this->*(row.member))->setText(tr(row.caption));
    }
    // The entries of the drop-down menus, sub-menus included.
    for (QAction* entry : findChildren<QAction*>()) {
        // setMenu() makes each menu a child of the toolbar, which is how findChildren() reaches
        // its entries. An entry without the property keeps its text. setMenu() does not call this
        // method, so entries of a new menu keep the text they came with until the next language
        // change.
        const QByteArray source = entry->property(kSourceText).toByteArray();
        if (!source.isEmpty())
            entry->setText(tr(source.constData()));
    }
}

void Toolbar_QR::setMenu(QAction* dropDown, QMenu* menu)
{
    QMenu* old = dropDown->menu();
    // Setting the same menu again must stop here: going on would connect its signal a second time
    // and then delete the menu still in use.
    if (old == menu)
        return;
    if (menu) {
        // The toolbar takes ownership. The window flags are passed along because setParent()
        // without them would reset them, and the menu would no longer be a popup.
        menu->setParent(this, menu->windowFlags());
        connect(menu, &QMenu::triggered, this,
                [this, dropDown](QAction* entry) { emit MenuItemSelected(this, dropDown, entry); });
    }
    dropDown->setMenu(menu);
    // Deletion waits for the event loop, so a menu replaced from a handler of its own signal is
    // not destroyed during that call.
    if (old)
        old->deleteLater();
}

QAction* Toolbar_QR::item(const QString& name) const
{
    for (const ToolbarRow& row : kItems) {
        if (name == QLatin1String(row.name))
            return this->*(row.member);
    }
    return nullptr;
}

void Toolbar_QR::open()
{
    if (m_opened)
        return;
    // Set before the signal, so a handler that calls open() again does not raise it twice.
    m_opened = true;
    emit Opening(this);
}

void Toolbar_QR::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setCaptions();
    QToolBar::changeEvent(event);
}
