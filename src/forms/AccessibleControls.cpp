#include "forms/AccessibleControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <functional>

#include "forms/AccessibleFields.h"
#include "widgets/ApplicationWatch.h"
#include "widgets/Canvas.h"
#include "widgets/ChildHelper.h"
#include "widgets/PlainText.h"

namespace AccessibleControls {

namespace {

const QString kNamerName = QStringLiteral("AccessibleNamer");

// The scroll buttons of a tab bar: Qt names them once, when the bar is made, in the language
// of that moment. They are told apart by the arrow they show, as the user tells them apart.
bool isTabBarScroller(const QWidget* control)
{
    return qobject_cast<const QToolButton*>(control) && qobject_cast<const QTabBar*>(control->parentWidget());
}

const char* tabBarScrollText(const QWidget* control)
{
    if (!isTabBarScroller(control))
        return nullptr;
    switch (static_cast<const QToolButton*>(control)->arrowType()) {
    case Qt::LeftArrow:
    case Qt::UpArrow:
        return "Scroll Left";
    case Qt::RightArrow:
    case Qt::DownArrow:
        return "Scroll Right";
    default:
        return nullptr;
    }
}

// Keeps a control's accessible name after what it shows, as long as nobody else names it.
class Namer : public QObject
{
public:
    explicit Namer(QWidget* control)
        : QObject(control)
        , m_control(control)
    {
        setObjectName(kNamerName);
        control->installEventFilter(this);
    }

    static Namer* of(const QWidget* control) { return childHelper<Namer>(control, kNamerName); }
    static Namer* attach(QWidget* control)
    {
        if (Namer* namer = of(control))
            return namer;
        return new Namer(control);
    }

    // Takes the name over from whoever set it before (a row that names its control).
    void own() { m_given = m_control->accessibleName(); }

    void refresh()
    {
        // A name that someone else gave after ours is theirs to keep.
        if (m_control->accessibleName() != m_given)
            return;
        const QString name = derivedName(m_control);
        if (name.isEmpty() || name == m_given)
            return;
        m_given = name;
        m_control->setAccessibleName(name);
        followedByInnerField();
    }

    QList<QPointer<QLabel>> labels;
    QByteArray source; // context, a line feed, the German text
    std::function<QString()> text;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A parent hears of a new language before its children, so the labels and cue
        // texts are already in it when the control hears. Shown again, a control may show
        // another arrow or stand beside a label that changed.
        if (watched == m_control
            && (event->type() == QEvent::LanguageChange || event->type() == QEvent::ToolTipChange
                || event->type() == QEvent::Show))
            refresh();
        return false;
    }

private:
    // The field inside a combo box or spin box speaks as the box.
    void followedByInnerField();

    QWidget* m_control;
    QString m_given;
};

bool isField(const QWidget* control);

bool isInnerField(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    return qobject_cast<const QLineEdit*>(control)
           && (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent));
}

void Namer::followedByInnerField()
{
    if (!qobject_cast<QComboBox*>(m_control) && !qobject_cast<QAbstractSpinBox*>(m_control))
        return;
    for (QObject* child : m_control->children()) {
        auto* inner = qobject_cast<QLineEdit*>(child);
        if (inner && isInnerField(inner) && (Namer::of(inner) || inner->accessibleName().isEmpty()))
            Namer::attach(inner)->refresh();
    }
}

// Controls that a screen reader stops at and that may show no caption of their own.
bool isNameable(const QWidget* control)
{
    if (control->isWindow())
        return false;
    if (isTabBarScroller(control))
        return true;
    if (!control->accessibleName().isEmpty())
        return false;
    return isField(control) || qobject_cast<const QAbstractButton*>(control) || qobject_cast<const Canvas*>(control)
           || !control->toolTip().isEmpty();
}

QString cueOf(const QWidget* control)
{
    if (auto* field = qobject_cast<const QLineEdit*>(control))
        return field->placeholderText();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(control))
        return area->placeholderText();
    if (auto* area = qobject_cast<const QTextEdit*>(control))
        return area->placeholderText();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->lineEdit() ? combo->lineEdit()->placeholderText() : combo->placeholderText();
    return {};
}

// A label that names the control as its buddy, wherever it lies in the window.
QString buddyLabelOf(const QWidget* control)
{
    const QList<QLabel*> labels = control->window()->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->buddy() == control)
            return labelName(label->text());
    }
    return {};
}

bool isField(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control)
           || qobject_cast<const QTreeView*>(control) || qobject_cast<const QTableView*>(control)
           || qobject_cast<const QComboBox*>(control) || qobject_cast<const QPlainTextEdit*>(control)
           || qobject_cast<const QTextEdit*>(control)
           || (qobject_cast<const QAbstractSlider*>(control) && !qobject_cast<const QScrollBar*>(control));
}

// The one-line label that a sighted user reads as the field's: just left of it on its line,
// else just above it, flush with its left edge.
QString besideLabelOf(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent || !isField(control) || qobject_cast<const QAbstractItemView*>(control))
        return {};
    const QRect field = control->geometry();
    const QLabel* left = nullptr;
    const QLabel* above = nullptr;
    int leftGap = 41;
    int aboveGap = 13;
    for (QObject* child : parent->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        if (!label || label->isHidden() || label->wordWrap() || (label->buddy() && label->buddy() != control))
            continue;
        const QRect box = label->geometry();
        const int besideGap = field.left() - box.right() - 1;
        const bool beside = besideGap >= -2 && besideGap < leftGap
                            && qAbs(box.center().y() - field.center().y()) <= field.height() / 2;
        const int overGap = field.top() - box.bottom() - 1;
        const bool over = overGap >= -2 && overGap < aboveGap && qAbs(box.left() - field.left()) <= 12;
        // The text last: a label in markup is read through a whole text document.
        if ((!beside && !over) || labelName(label->text()).isEmpty())
            continue;
        if (beside) {
            left = label;
            leftGap = besideGap;
        }
        if (over) {
            above = label;
            aboveGap = overGap;
        }
    }
    if (left)
        return labelName(left->text());
    return above ? labelName(above->text()) : QString();
}

// A list or table that nothing else names is called after its column headings.
QString headingsOf(const QWidget* control)
{
    auto* view = qobject_cast<const QAbstractItemView*>(control);
    if (!view || !view->model())
        return {};
    auto* tree = qobject_cast<const QTreeView*>(view);
    auto* table = qobject_cast<const QTableView*>(view);
    if ((tree && tree->isHeaderHidden()) || (table && table->horizontalHeader()->isHidden()) || (!tree && !table))
        return {};
    QStringList headings;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if ((tree && tree->isColumnHidden(column)) || (table && table->isColumnHidden(column)))
            continue;
        const QString heading = plainText(view->model()->headerData(column, Qt::Horizontal).toString());
        if (!heading.isEmpty())
            headings << heading;
    }
    return headings.join(QStringLiteral(", "));
}

QString nameOf(const QWidget* control)
{
    const QString own = control->accessibleName();
    return own.isEmpty() ? derivedName(control) : own;
}

// A canvas that takes no click is a picture; one that does is made pressable by the press
// rule, which gives it its interface.
class CanvasInterface : public QAccessibleWidget
{
public:
    explicit CanvasInterface(QWidget* canvas)
        : QAccessibleWidget(canvas, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return nameOf(widget());
        case QAccessible::Description: {
            const QString tip = plainText(widget()->toolTip());
            if (!widget()->accessibleDescription().isEmpty())
                return widget()->accessibleDescription();
            return tip == nameOf(widget()) ? QString() : tip;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// A combo box named after its label; Qt's own names it after its value on this system. A
// reader finds the value where it looks for a labelled box's value: in the box's text, and
// in the row its list has selected.
class ComboInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ComboInterface(QWidget* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return nameOf(widget());
        case QAccessible::Value:
            return value();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The list first, then the field of an editable box, as in Qt's own.
    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->lineEdit() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (combo()->view()->isVisible())
                combo()->hidePopup();
            else if (combo()->isEnabled())
                combo()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // The value as read-only text: no caret to move, nothing to select.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = value();
        if (endOffset < 0 || endOffset > shown.size())
            endOffset = int(shown.size());
        startOffset = qBound(0, startOffset, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(value().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    QString value() const { return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText(); }
};

// Tells a reader of a box's new value as it changes, whether or not its list is open: the
// box's text changes, and its list selects the row that is the value.
class BoxValue : public QObject
{
public:
    explicit BoxValue(QComboBox* box)
        : QObject(box)
        , m_box(box)
        , m_said(box->currentText())
    {
        setObjectName(kBoxValueName);
        selectCurrentRow();
        connect(box, &QComboBox::currentTextChanged, this, &BoxValue::textChanged);
        connect(box, &QComboBox::currentIndexChanged, this, &BoxValue::selectCurrentRow);
        // A value set while the box's signals are blocked says nothing, but the box repaints
        // to show it, and a reader asks when the focus lands.
        box->installEventFilter(this);
    }

    static void attach(QComboBox* box)
    {
        if (!childHelper<BoxValue>(box, kBoxValueName))
            new BoxValue(box);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && (event->type() == QEvent::FocusIn || event->type() == QEvent::Paint)) {
            selectCurrentRow();
            textChanged(m_box->currentText());
        }
        return false;
    }

private:
    inline static const QString kBoxValueName = QStringLiteral("AccessibleBoxValue");

    // The field of an editable box tells of its own edits.
    void textChanged(const QString& text)
    {
        if (text == m_said || m_box->isEditable())
            return;
        QAccessibleTextUpdateEvent event(m_box, 0, m_said, text);
        m_said = text;
        QAccessible::updateAccessibility(&event);
    }

    // Only the selection, not the list's current row: that would tell the box's listeners
    // of a highlighted row the user never went to. An open list shows the user's own row.
    void selectCurrentRow()
    {
        QItemSelectionModel* rows = m_box->view() ? m_box->view()->selectionModel() : nullptr;
        if (!rows || m_box->view()->isVisible())
            return;
        const QModelIndex current = m_box->model()->index(m_box->currentIndex(), m_box->modelColumn(),
                                                          m_box->rootModelIndex());
        if (!current.isValid())
            rows->clearSelection();
        else if (!rows->isSelected(current) || rows->selectedIndexes().size() != 1)
            rows->select(current, QItemSelectionModel::ClearAndSelect);
    }

    QComboBox* m_box;
    QString m_said;
};

// A switch drawn by the program: a check box to a screen reader, toggled by a click.
class SwitchInterface : public QAccessibleWidget
{
public:
    explicit SwitchInterface(QWidget* button)
        : QAccessibleWidget(button, QAccessible::CheckBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString caption = labelName(button()->text());
            return caption.isEmpty() ? nameOf(widget()) : caption;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names = QStringList{toggleAction(), pressAction()} + names;
        return names;
    }
    void doAction(const QString& action) override
    {
        if ((action == toggleAction() || action == pressAction()) && widget()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// What an overlay shows is a dialog over its window.
class OverlayInterface : public QAccessibleWidget
{
public:
    explicit OverlayInterface(QWidget* content)
        : QAccessibleWidget(content, QAccessible::Dialog)
    {
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (QAccessibleInterface* field = AccessibleFields::interfaceFor(className, object))
        return field;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("Canvas"))
        return new CanvasInterface(widget);
    if (className == QLatin1String("QComboBox"))
        return new ComboInterface(widget);
    if (className == QLatin1String("CustomSwitch"))
        return new SwitchInterface(widget);
    if (className == QLatin1String("RaziduzoModalContainer"))
        return new OverlayInterface(widget);
    return nullptr;
}

// Names each control as it is polished, before it first shows.
class PolishWatch : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto* control = static_cast<QWidget*>(watched);
            if (auto* box = qobject_cast<QComboBox*>(control))
                BoxValue::attach(box);
            if (!Namer::of(control) && isNameable(control)) {
                Namer* namer = Namer::attach(control);
                if (isTabBarScroller(control))
                    namer->own();
                namer->refresh();
            }
        }
        return false;
    }
};

QPointer<PolishWatch> g_watch;

} // namespace

void install()
{
    // Qt asks the factory installed last first. The application object installs the one
    // for Qt's own widgets while it is made, so this one, installed after it, comes first.
    if (watchApplication(g_watch))
        QAccessible::installFactory(factory);
}

void nameAfter(QWidget* control, const std::vector<QLabel*>& labels)
{
    Namer* namer = Namer::attach(control);
    namer->labels.clear();
    for (QLabel* label : labels)
        namer->labels << label;
    namer->own();
    namer->refresh();
}

void nameWith(QWidget* control, const char* context, const char* source)
{
    Namer* namer = Namer::attach(control);
    namer->source = QByteArray(context) + '\n' + QByteArray(source);
    namer->own();
    namer->refresh();
}

void nameBy(QWidget* control, std::function<QString()> text)
{
    Namer* namer = Namer::attach(control);
    namer->text = std::move(text);
    namer->own();
    namer->refresh();
}

QString labelName(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                name += QLatin1Char('&');
            else
                continue;
            ++i;
            continue;
        }
        name += text.at(i);
    }
    name = plainText(name);
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

QString derivedName(const QWidget* control)
{
    if (const char* scroll = tabBarScrollText(control))
        return QCoreApplication::translate("QTabBar", scroll);
    if (isInnerField(control)) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(control->parentWidget());
        return box ? box->text(QAccessible::Name) : QString();
    }
    if (const Namer* namer = Namer::of(control)) {
        if (namer->text)
            return namer->text();
        const qsizetype split = namer->source.indexOf('\n');
        if (split > 0)
            return QCoreApplication::translate(namer->source.left(split).constData(),
                                               namer->source.mid(split + 1).constData());
        QStringList parts;
        for (const QPointer<QLabel>& label : namer->labels) {
            if (label && !labelName(label->text()).isEmpty())
                parts << labelName(label->text());
        }
        if (!parts.isEmpty())
            return parts.join(QLatin1Char(' '));
    }
    // The arrows of an up-down control say what they do to its value.
    if (auto* arrow = qobject_cast<const QToolButton*>(control);
        arrow && arrow->text().isEmpty() && arrow->parentWidget() && arrow->parentWidget()->inherits("UpDownArrows")) {
        if (arrow->arrowType() == Qt::UpArrow)
            return QCoreApplication::translate("AccessibleControls", "Mehr");
        if (arrow->arrowType() == Qt::DownArrow)
            return QCoreApplication::translate("AccessibleControls", "Weniger");
    }
    QString name = buddyLabelOf(control);
    // A list's neighbour is often its counter ("Einträge: 3"); its headings say what it holds.
    if (name.isEmpty() && qobject_cast<const QAbstractItemView*>(control))
        name = headingsOf(control);
    if (name.isEmpty())
        name = besideLabelOf(control);
    if (name.isEmpty())
        name = plainText(cueOf(control));
    if (name.isEmpty()) {
        // Qt names a button after its caption itself, and follows it.
        if (auto* button = qobject_cast<const QAbstractButton*>(control); button && !button->text().isEmpty())
            return {};
        name = plainText(control->toolTip());
    }
    return name;
}

} // namespace AccessibleControls
