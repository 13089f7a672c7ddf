/*
 * Places controls given in window coordinates, lays them out again as their containers resize, and
 * handles their events, opening handlers, keyboard order and translated texts. What it remembers
 * sits on the widgets themselves, as dynamic properties or child objects, so it goes away with
 * them. For a placed row, build() resolves the parent, and finishControl() then calls place() and
 * anchor(); anchor() puts the container under the Anchorer, whose filter calls relayout() on a
 * resize. setContentRoot() has to come before the first place(), because the conversion of
 * coordinates stops at the marked root. applyTabOrder(), runOpening() and retranslate() work on
 * what the rows have stored by then, so they follow the build.
 */
#include "forms/ControlTable.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <map>

#include "platform/Platform.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

namespace ControlTable {

namespace {

// Dynamic properties that carry the layout data on the widgets themselves, so any widget
// tree built by the table can be laid out again without a registry beside it.
constexpr char kRoot[] = "ctRoot";       // bool: window coordinate (0, 0)
// Read when window coordinates are converted and when a container's starting size is taken.
// relayout() does not update it, so it keeps the table's numbers while the live geometry changes.
constexpr char kRect[] = "ctRect";       // QRect: table geometry inside the parent
constexpr char kLocks[] = "ctLocks";     // int: Lock flags
// Its presence also marks a container as watched: watch() installs the filter only where it is
// missing, and relayout() goes down only into children that have it.
constexpr char kLaidOut[] = "ctLaidOut"; // QSize: container size its children last fit

bool isRoot(const QWidget* widget)
{
    return widget->property(kRoot).toBool();
}

// Lays children out again when a container changes size, whoever changed it.
class Anchorer : public QObject
{
public:
    // One filter object without state serves all containers; it has no parent, so no widget's
    // destruction takes it away from the others.
    static Anchorer* instance()
    {
        static Anchorer* anchorer = new Anchorer;
        return anchorer;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends the resize event after the widget has its new geometry, so relayout() can read
        // the new size from the container itself.
        if (event->type() == QEvent::Resize && watched->isWidgetType())
            relayout(static_cast<QWidget*>(watched));
        return false;
    }
};

// Starts the layout bookkeeping of a container when its first child is anchored; later calls
// change nothing.
void watch(QWidget* container)
{
    if (!container->property(kLaidOut).isValid()) {
        const QVariant rect = container->property(kRect);
        // The table size goes before the present size because the children's places are measured
        // against it. A container of table width 400 that is 500 wide by now records 400, and the
        // next relayout() gives its children the missing 100.
        container->setProperty(kLaidOut, rect.isValid() ? rect.toRect().size() : container->size());
        container->installEventFilter(Anchorer::instance());
    }
}

// The class has no Q_OBJECT, so findChild() can't tell it from another QObject by type; the object
// name set in queueOpening() is what singles it out.
class OpeningQueue : public QObject
{
public:
    using QObject::QObject;
    std::vector<std::function<void()>> handlers;
};

} // namespace

// A page of a tab or page panel gets its place inside the panel the first time a control
// is put on it, and follows the panel on all four edges.
void adoptPage(QWidget* panel, QWidget* pageWidget)
{
    // Each row on a page comes through here, so a page that has its place must not be set back to
    // the starting rectangle.
    if (pageWidget->property(kRect).isValid())
        return;
    const QRect panelRect = panel->property(kRect).toRect();
    QRect rect(QPoint(0, 0), panelRect.isValid() ? panelRect.size() : panel->size());
    // setTop() moves the top edge and leaves the bottom one, so the page loses the height of the
    // tab row instead of sticking out below the panel.
    if (qobject_cast<TabPanel*>(panel))
        rect.setTop(TabPanel::TabRowHeight);
    pageWidget->setGeometry(rect);
    // Stored before any control is put on the page, because windowOrigin() reads it to convert
    // that control's coordinates.
    pageWidget->setProperty(kRect, rect);
    anchor(pageWidget, L | T | R | B);
}

void reportFailure(const QString& what)
{
    const QString text =
        what.isEmpty() ? QCoreApplication::translate("ControlTable", "Der Vorgang ist fehlgeschlagen.")
                       : QCoreApplication::translate("ControlTable", "Der Vorgang ist fehlgeschlagen: %1").arg(what);
    Platform::instance().messageBox(QApplication::activeWindow(), QString(), text, Platform::Icon::Critical);
}

// On the first call the size is set before the filter is installed, so this resize moves no child.
// Recording kLaidOut here also makes watch() leave the root alone later.
void setContentRoot(QWidget* root, const QSize& designSize)
{
    root->setProperty(kRoot, true);
    root->resize(designSize);
    root->setProperty(kLaidOut, designSize);
    root->installEventFilter(Anchorer::instance());
}

QPoint windowOrigin(const QWidget* widget)
{
    // Sums the table positions, not the live ones, so a container that has moved since does not
    // shift the conversion. A group at (32, 100) in a page at (0, 30) gives (32, 130). A null
    // widget gives (0, 0); without a marked root above, the walk runs up to the topmost widget and
    // counts its position too.
    QPoint origin;
    for (const QWidget* w = widget; w && !isRoot(w); w = w->parentWidget()) {
        const QVariant rect = w->property(kRect);
        origin += rect.isValid() ? rect.toRect().topLeft() : w->pos();
    }
    return origin;
}

QRect windowGeometry(const QWidget* widget)
{
    // Uses live positions all the way up, so after a resize the result can differ from the table's
    // numbers that windowOrigin() adds up.
    QPoint origin = widget->pos();
    for (const QWidget* w = widget->parentWidget(); w && !isRoot(w); w = w->parentWidget())
        origin += w->pos();
    return QRect(origin, widget->size());
}

void place(QWidget* widget, const QRect& windowRect)
{
    // With the parent's origin at (32, 130), a window rectangle at (40, 150) becomes (8, 20)
    // inside the parent; the size is unchanged. The widget needs its parent before this call.
    const QRect rect = windowRect.translated(-windowOrigin(widget->parentWidget()));
    widget->setGeometry(rect);
    widget->setProperty(kRect, rect);
}

void anchor(QWidget* widget, int locks)
{
    // relayout() skips children without this property, so a child never anchored is left where it
    // is. The value 0 is valid and holds the child in place as well.
    widget->setProperty(kLocks, locks);
    if (QWidget* parent = widget->parentWidget())
        watch(parent);
}

void rememberGeometry(QWidget* widget)
{
    // relayout() works from the live geometry and does not need this; it matters to what reads
    // kRect later, such as the conversion for controls placed inside this widget afterwards.
    widget->setProperty(kRect, widget->geometry());
}

// Applies the difference between the recorded and the present size to each anchored child. When a
// container goes from 800 to 1000 wide, dx is 200: a child locked left and right grows from 388 to
// 588, one locked right only moves from 700 to 900, and one locked left only stays.
void relayout(QWidget* container)
{
    const QSize now = container->size();
    const QSize before = container->property(kLaidOut).toSize();
    if (before.isValid() && before != now) {
        const int dx = now.width() - before.width();
        const int dy = now.height() - before.height();
        // Recorded before the children are touched, so a nested call for the same container finds
        // no difference and does not apply the change twice.
        container->setProperty(kLaidOut, now);
        for (QObject* object : container->children()) {
            if (!object->isWidgetType())
                continue;
            QWidget* child = static_cast<QWidget*>(object);
            const QVariant lockValue = child->property(kLocks);
            if (!lockValue.isValid())
                continue;
            const int locks = lockValue.toInt();
            QRect g = child->geometry();
            if ((locks & L) && (locks & R))
                g.setWidth(std::max(0, g.width() + dx));
            else if (locks & R)
                g.moveLeft(g.left() + dx);
            if ((locks & T) && (locks & B))
                g.setHeight(std::max(0, g.height() + dy));
            else if (locks & B)
                g.moveTop(g.top() + dy);
            child->setGeometry(g);
        }
    }
    // Hidden widgets get their resize events only when shown; go down the tree now so a
    // control on a page that is not shown has its right geometry too.
    for (QObject* object : container->children()) {
        // A child that was laid out by its own resize event has the sizes equal by now, so this
        // call moves nothing there and only goes further down.
        if (object->isWidgetType() && object->property(kLaidOut).isValid())
            relayout(static_cast<QWidget*>(object));
    }
}

void resizeAlone(QWidget* container, const QSize& size)
{
    // Has to come before the resize: relayout() then finds the recorded size equal to the new one
    // and leaves the children alone. An unwatched container must not get the property, or watch()
    // would take it as watched and never install the filter.
    if (container->property(kLaidOut).isValid())
        container->setProperty(kLaidOut, size);
    container->resize(size);
}

namespace {

constexpr char kTabIndex[] = "tabIndex"; // int: place in the keyboard order among its siblings

bool takesTab(const QWidget* w)
{
    // The TabFocus bit is part of StrongFocus and WheelFocus too, so those policies count.
    // Visibility and enabled state are not looked at, so hidden or disabled controls get their
    // place in the order as well.
    return (w->focusPolicy() & Qt::TabFocus) && !w->isWindow();
}

// A control that Tab stops at, or a group of controls (radio buttons) of which one is.
bool holdsStop(const QWidget* w)
{
    if (takesTab(w))
        return true;
    const QList<QWidget*> inside = w->findChildren<QWidget*>();
    return std::any_of(inside.cbegin(), inside.cend(), [](const QWidget* c) { return takesTab(c); });
}

// The controls below `parent` that Tab stops at, in reading order: the children by their
// lines from the top, each line from the left; a container's own controls at its place.
void inReadingOrder(QWidget* parent, QList<QWidget*>& order)
{
    // Controls on one line of a table sit a few pixels apart in height (a label beside
    // its field); anything lower starts the next line.
    constexpr int kLineTolerance = 10;
    QList<QWidget*> children;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow())
            children << w;
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QList<QWidget*> sorted;
    // The height is compared with the first control of the line, not with the previous one, so a
    // staircase of controls does not merge into one line. With tops at 100, 107, 109 and 112, the
    // first three form a line and 112 starts the next.
    for (qsizetype first = 0; first < children.size();) {
        qsizetype end = first + 1;
        while (end < children.size() && children.at(end)->y() - children.at(first)->y() <= kLineTolerance)
            ++end;
        QList<QWidget*> line = children.mid(first, end - first);
        std::stable_sort(line.begin(), line.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        sorted << line;
        first = end;
    }
    // Controls whose rows give a tab index keep that order among the places they take; the
    // others keep their place in reading order. Where every row of the parent gives one, the
    // groups and pages take their turn by theirs too; among controls placed by reading order a
    // group stays where it lies.
    const bool everyRowIndexed = std::all_of(sorted.cbegin(), sorted.cend(), [](const QWidget* w) {
        // A label or another child without a stop can't spoil the answer; only a child that Tab
        // can reach and that lacks an index does.
        return w->property(kTabIndex).isValid() || !holdsStop(w);
    });
    const auto indexed = [everyRowIndexed](const QWidget* w) {
        return w->property(kTabIndex).isValid() && (takesTab(w) || (everyRowIndexed && holdsStop(w)));
    };
    QList<QWidget*> byIndex;
    for (QWidget* w : std::as_const(sorted)) {
        if (indexed(w))
            byIndex << w;
    }
    // Stable, so controls with the same index stay in reading order.
    std::stable_sort(byIndex.begin(), byIndex.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kTabIndex).toInt() < b->property(kTabIndex).toInt();
    });
    // Only the places held by indexed controls are refilled. Fields A (index 3), B (no index) and
    // C (index 1) in reading order become C, B, A. Both loops ask the same question of the same
    // controls, so byIndex has exactly one entry for each place.
    for (qsizetype i = 0, next = 0; i < sorted.size(); ++i) {
        if (indexed(sorted.at(i)))
            sorted[i] = byIndex.at(next++);
    }
    for (QWidget* w : std::as_const(sorted)) {
        // A combo box with its field or a date control is one stop; a tab panel stops at
        // its tabs (its focus proxy), which come with its children.
        if (takesTab(w) && !w->focusProxy()) {
            order << w;
            // The inner field of such a control is a child widget too; going down into it would
            // add a second stop.
            if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
                continue;
        }
        inReadingOrder(w, order);
    }
}

} // namespace

void applyTabOrder(QWidget* root)
{
    QList<QWidget*> order;
    inReadingOrder(root, order);
    // Each call links one control behind its predecessor, so the chain has to be built from the
    // front. With fewer than two stops there is nothing to link.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void setTabIndex(QWidget* control, int index)
{
    // Only stored here; the focus chain changes when applyTabOrder() runs next.
    control->setProperty(kTabIndex, index);
}

EventHub::EventHub(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    setObjectName(QStringLiteral("EventHub"));
    widget->installEventFilter(this);
    // A press on a tab is a press on the tab panel.
    if (auto* tabs = qobject_cast<TabPanel*>(widget))
        tabs->tabBar()->installEventFilter(this);
}

EventHub* EventHub::of(QWidget* widget)
{
    // Looks at direct children only, so the hub of a nested control is not mistaken for this
    // one's. The first call creates the hub and later ones find it, which lets several handlers of
    // a control share one filter. The cast is dynamic because EventHub has no Q_OBJECT.
    for (QObject* child : widget->children()) {
        if (auto* hub = dynamic_cast<EventHub*>(child))
            return hub;
    }
    return new EventHub(widget);
}

bool EventHub::eventFilter(QObject* watched, QEvent* event)
{
    // The one other object watched is the tab bar; its positions are mapped to the panel, so
    // handlers get the same coordinates wherever the press lands.
    if (watched != m_widget) {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const QPoint p = static_cast<QWidget*>(watched)->mapTo(m_widget,
                                                               static_cast<QMouseEvent*>(event)->position().toPoint());
        bool taken = false;
        for (const auto& handler : mouseDown)
            taken = handler(p.x(), p.y()) || taken;
        return taken;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        bool taken = false;
        // The handler stands before the `||`, so each one runs even after an earlier one has taken
        // the press. With the operands swapped, the first true would silence the rest.
        for (const auto& handler : mouseDown)
            taken = handler(p.x(), p.y()) || taken;
        return taken;
    }
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (const auto& handler : mouseMove)
            handler(p.x(), p.y());
        return false;
    }
    case QEvent::Enter:
        for (const auto& handler : mouseEnter)
            handler();
        return false;
    case QEvent::Leave:
        for (const auto& handler : mouseExit)
            handler();
        return false;
    // The filter sees the key before the control does, so true keeps the control from acting on
    // it, including Tab moving the focus.
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        bool swallowed = false;
        for (const auto& handler : keyDown)
            swallowed = handler(key) || swallowed;
        return swallowed;
    }
    default:
        return false;
    }
}

void queueOpening(QWidget* root, std::function<void()> handler)
{
    // Direct children only, so a queue belonging to a root nested inside this one is not picked
    // up.
    auto* queue = root->findChild<OpeningQueue*>(QStringLiteral("OpeningQueue"), Qt::FindDirectChildrenOnly);
    if (!queue) {
        queue = new OpeningQueue(root);
        queue->setObjectName(QStringLiteral("OpeningQueue"));
    }
    queue->handlers.push_back(std::move(handler));
}

namespace {

// A filter that serves one event and then deletes itself. As a child of the widget it also goes
// when the widget does, in which case work still waiting never runs.
class EventOnce : public QObject
{
public:
    EventOnce(QWidget* widget, QEvent::Type type, std::function<void()> work, bool afterIt)
        : QObject(widget)
        , m_type(type)
        , m_afterIt(afterIt)
        , m_work(std::move(work))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type && m_work) {
            // Removed before the work runs, so an event of the same type caused by the work, or
            // arriving before the queued run, does not start it again.
            watched->removeEventFilter(this);
            auto run = [this] {
                // The work is moved to a local and the deletion asked for first, because the work
                // may destroy the widget and this object with it; nothing here touches a member
                // afterwards.
                const std::function<void()> work = std::move(m_work);
                deleteLater();
                work();
            };
            // The zero timer runs from the event loop, after the current event has been handled.
            // With this object as its context, the call is dropped if the object is destroyed
            // first.
            if (m_afterIt)
                QTimer::singleShot(0, this, run);
            else
                run();
        }
        return false;
    }

private:
    const QEvent::Type m_type;
    const bool m_afterIt;
    std::function<void()> m_work;
};

} // namespace

void onceOnEvent(QWidget* widget, QEvent::Type type, std::function<void()> work, bool afterIt)
{
    new EventOnce(widget, type, std::move(work), afterIt);
}

void whenFirstShown(QWidget* widget, std::function<void()> work)
{
    // isVisible() is false while an ancestor is hidden, so a control on a page not yet shown waits
    // for its show event. One that was shown earlier but is hidden now waits for the next.
    if (widget->isVisible())
        work();
    else
        onceOnEvent(widget, QEvent::Show, std::move(work));
}

void runOpening(QWidget* root)
{
    auto* queue = root->findChild<OpeningQueue*>(QStringLiteral("OpeningQueue"), Qt::FindDirectChildrenOnly);
    if (!queue)
        return;
    // The handlers are taken out and the queue deleted before the first one runs, so a second call
    // finds nothing. A handler that queues another creates a new queue, which waits for the next
    // runOpening().
    const auto handlers = std::move(queue->handlers);
    delete queue;
    for (const auto& handler : handlers)
        handler();
}

QWidget* resolveParent(QWidget* root, const Parent& parent, const char* child)
{
    // Names the row first and then what it lacks, as in "lblPfad: no tab 3 of TabPanel1".
    auto missing = [&](const QString& what) {
        return std::runtime_error(QStringLiteral("%1: no %2").arg(QLatin1String(child), what).toStdString());
    };
    switch (parent.kind) {
    case Parent::Kind::Window:
    case Parent::Kind::None:
        return root;
    case Parent::Kind::Control: {
        auto* widget = root->findChild<QWidget*>(QLatin1String(parent.name));
        if (!widget)
            throw missing(QLatin1String(parent.name));
        return widget;
    }
    case Parent::Kind::Tab: {
        auto* panel = root->findChild<TabPanel*>(QLatin1String(parent.name));
        // Tables count from 1 and panels from 0, so tab 3 asks for page(2). A missing panel and a
        // missing page end in the same exception.
        QWidget* pageWidget = panel ? panel->page(parent.number - 1) : nullptr;
        if (!pageWidget)
            throw missing(QStringLiteral("tab %1 of %2").arg(parent.number).arg(QLatin1String(parent.name)));
        adoptPage(panel, pageWidget);
        return pageWidget;
    }
    case Parent::Kind::Page: {
        auto* panel = root->findChild<PagePanel*>(QLatin1String(parent.name));
        QWidget* pageWidget = panel ? panel->page(parent.number - 1) : nullptr;
        if (!pageWidget)
            throw missing(QStringLiteral("page %1 of %2").arg(parent.number).arg(QLatin1String(parent.name)));
        adoptPage(panel, pageWidget);
        return pageWidget;
    }
    }
    return root;
}

// Runs before the row's own settings, so a row can override any of these.
void applyKindDefaults(QObject* object)
{
    if (auto* slider = qobject_cast<QSlider*>(object)) {
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(1, 100);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTracking(true);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(object)) {
        // Without this, Tab would type a tab character and the keyboard could not leave the area
        // by it.
        area->setTabChangesFocus(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
        // Otherwise Enter in an editable combo box would add the typed text to its rows.
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
}

void setFont(QWidget* widget, int points, int style)
{
    QFont font = widget->font();
    if (points > 0)
        font.setPointSize(points);
    // The three styles are set outright, not added: style 3 gives bold and italic and clears an
    // underline that was there. Only the size can be left as it was, with 0 points.
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    widget->setFont(font);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    // Different kinds of control draw their text with different roles: labels with WindowText,
    // fields with Text, buttons with ButtonText.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void setBackgroundColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    // Base is the role text fields fill their background with; the Window role is left as it is.
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
}

namespace {

// Where a control keeps its source texts: "context\nsource".
const char* roleProperty(TextRole role)
{
    switch (role) {
    case TextRole::Text:
        return "ctTextSource";
    case TextRole::Cue:
        return "ctCueSource";
    case TextRole::Tooltip:
        return "ctTipSource";
    }
    return "";
}
constexpr char kRowsSource[] = "ctRowsSource"; // QStringList: context, then the sources

QString translated(const QByteArray& context, const QByteArray& source)
{
    return QCoreApplication::translate(context.constData(), source.constData());
}

// False for a control whose text is the user's own.
bool showText(QObject* control, TextRole role, const QString& text)
{
    // The result tells setTranslated() whether to keep the source on the control. The Text cases
    // that return false show the text once and are not touched by a later change of language.
    switch (role) {
    case TextRole::Text:
        if (auto* group = qobject_cast<QGroupBox*>(control)) {
            group->setTitle(text);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(text);
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
            area->setPlainText(text);
            return false;
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            field->setText(text);
            return false;
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            combo->setEditText(text);
            return false;
        } else {
            control->setProperty("text", text);
        }
        return true;
    case TextRole::Cue:
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            if (combo->lineEdit())
                combo->lineEdit()->setPlaceholderText(text);
            else
                combo->setPlaceholderText(text);
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
            area->setPlaceholderText(text);
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            field->setPlaceholderText(text);
        } else {
            control->setProperty("placeholderText", text);
        }
        return true;
    case TextRole::Tooltip:
        if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setToolTip(text);
        return true;
    }
    return false;
}

void renameRows(QComboBox* popup, const QStringList& kept)
{
    const QByteArray context = kept.value(0).toUtf8();
    // Renaming keeps the selected row; no handler hears of it as a new choice.
    const QSignalBlocker quiet(popup);
    // Entry 0 is the context, so source i belongs to row i - 1. Rows are matched by position from
    // the top, which requires the translated rows to be the first in the popup; rows added after
    // them keep their text.
    for (int i = 1; i < kept.size() && i - 1 < popup->count(); ++i)
        popup->setItemText(i - 1, translated(context, kept.at(i).toUtf8()));
}

} // namespace

void setTranslated(QObject* control, TextRole role, const char* context, const char* source)
{
    const QString text = QCoreApplication::translate(context, source);
    // Context and source go into one value, such as "TextPage\nPfad". It is split at the first
    // line break, so the source may contain more of them but the context none.
    if (showText(control, role, text))
        control->setProperty(roleProperty(role), QByteArray(context) + '\n' + QByteArray(source));
}

void setTranslatedRows(QComboBox* popup, const char* context, const std::vector<const char*>& sources)
{
    QStringList kept{QString::fromUtf8(context)};
    for (const char* source : sources) {
        kept << QString::fromUtf8(source);
        popup->addItem(QCoreApplication::translate(context, source));
    }
    popup->setProperty(kRowsSource, kept);
}

void retranslate(QWidget* root)
{
    // findChildren() does not return the root itself, so it is put in front. The search takes in
    // plain QObjects too, since texts can be kept on those.
    QList<QObject*> controls{root};
    for (QObject* child : root->findChildren<QObject*>())
        controls << child;
    for (QObject* control : controls) {
        for (TextRole role : {TextRole::Text, TextRole::Cue, TextRole::Tooltip}) {
            const QByteArray kept = control->property(roleProperty(role)).toByteArray();
            const qsizetype split = kept.indexOf('\n');
            // Skips controls with nothing kept, where indexOf() gives -1, and values with an empty
            // context, where it gives 0.
            if (split > 0)
                showText(control, role, translated(kept.left(split), kept.mid(split + 1)));
        }
        if (auto* popup = qobject_cast<QComboBox*>(control)) {
            const QStringList rows = popup->property(kRowsSource).toStringList();
            if (!rows.isEmpty())
                renameRows(popup, rows);
        }
    }
}

namespace detail {

void finishControl(QObject* object, const char* name, QWidget* parent, const QRect& rect, int locks)
{
    // Named first, because later rows may look this control up by name as their parent.
    object->setObjectName(QLatin1String(name));
    applyKindDefaults(object);
    if (!object->isWidgetType() || !parent)
        return;
    auto* widget = static_cast<QWidget*>(object);
    // A row without a place passes an empty rectangle, and so does one with zero width or height
    // in effect: the control keeps its parent but is neither placed nor anchored.
    if (rect.isValid()) {
        place(widget, rect);
        anchor(widget, locks);
    }
}

} // namespace detail

} // namespace ControlTable
