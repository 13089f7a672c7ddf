#pragma once

// What an assistive tool can ask of every control of a window over the accessibility bus
// that changes something, and what a user sees of the windows, to tell that nothing changed.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "support/AccessibilityBus.h"

namespace BusRequests {

// Shows the main window with `platform` as the program's and finds the program on the
// desktop's accessibility bus with a new presser; what is missing, else nothing.
inline QString showOnTheBus(std::unique_ptr<AccessibilityBus::Presser>& presser, Platform* platform)
{
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }))
        return QStringLiteral("no accessibility bus: run under tests/support/with-accessibility-bus.sh");
    presser = std::make_unique<AccessibilityBus::Presser>();
    if (!presser->connected())
        return QStringLiteral("no connection to the accessibility bus");
    Platform::setInstance(platform);
    Window1* main = Window1::instance();
    main->show();
    if (!QTest::qWaitForWindowExposed(main))
        return QStringLiteral("the main window does not show");
    if (!presser->findApplication())
        return QStringLiteral("the program is not on the bus");
    return {};
}

// What a user sees of a window: every control's text, check, value, page and visibility,
// and where its focus rests.
inline QStringList stateOf(QWidget* top)
{
    QStringList state{QStringLiteral("window %1 visible %2 focus %3")
                          .arg(top->objectName())
                          .arg(top->isVisible())
                          .arg(top->focusWidget() ? top->focusWidget()->objectName() : QString())};
    const QList<QWidget*> controls = top->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // A window of its own (the dialog) is not part of what it covers.
        if (control->window() != top)
            continue;
        QString line = QStringLiteral("%1 %2 shown %3 enabled %4")
                           .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName())
                           .arg(control->isVisible())
                           .arg(control->isEnabled());
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            line += QStringLiteral(" checked %1 text %2").arg(button->isChecked()).arg(button->text());
        else if (auto* field = qobject_cast<QLineEdit*>(control))
            line += QStringLiteral(" text %1 caret %2 selected %3")
                        .arg(field->text())
                        .arg(field->cursorPosition())
                        .arg(field->selectedText());
        else if (auto* area = qobject_cast<QPlainTextEdit*>(control))
            line += QStringLiteral(" text %1 caret %2").arg(area->toPlainText()).arg(area->textCursor().position());
        else if (auto* rich = qobject_cast<QTextEdit*>(control))
            line += QStringLiteral(" text %1 caret %2").arg(rich->toPlainText()).arg(rich->textCursor().position());
        else if (auto* slider = qobject_cast<QAbstractSlider*>(control))
            line += QStringLiteral(" value %1").arg(slider->value());
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
            line += QStringLiteral(" value %1").arg(spin->text());
        else if (auto* box = qobject_cast<QComboBox*>(control))
            line += QStringLiteral(" row %1 %2").arg(box->currentIndex()).arg(box->currentText());
        else if (auto* tabs = qobject_cast<QTabBar*>(control))
            line += QStringLiteral(" tab %1").arg(tabs->currentIndex());
        else if (auto* pages = qobject_cast<QStackedWidget*>(control))
            line += QStringLiteral(" page %1").arg(pages->currentIndex());
        else if (auto* label = qobject_cast<QLabel*>(control))
            line += QStringLiteral(" text %1").arg(label->text());
        state << line;
    }
    return state;
}

// The state of the windows, the code and the clipboard.
inline QStringList stateOfAll(const QList<QPointer<QWidget>>& windows)
{
    QStringList state;
    for (const QPointer<QWidget>& top : windows)
        state << (top ? stateOf(top) : QStringList{QStringLiteral("gone")});
    state << QStringLiteral("code %1").arg(App::instance()->Code().payload());
    state << QStringLiteral("clipboard %1").arg(QGuiApplication::clipboard()->text());
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    state << QStringLiteral("clipboard holds %1").arg(held ? held->formats().join(QLatin1Char(' ')) : QString());
    return state;
}

// The windows on show besides the dialog or menu in front.
inline QStringList shownWindows()
{
    QStringList names;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !qobject_cast<QFileDialog*>(top) && !qobject_cast<QMenu*>(top))
            names << QString::fromLatin1(top->metaObject()->className()) + QLatin1Char(' ') + top->objectName();
    }
    names.sort();
    return names;
}

// The first lines in which two states differ, for the failure message.
inline QString difference(const QStringList& before, const QStringList& after)
{
    QStringList lines;
    for (qsizetype i = 0; i < qMax(before.size(), after.size()) && lines.size() < 6; ++i) {
        const QString was = before.value(i);
        const QString now = after.value(i);
        if (was != now)
            lines << QStringLiteral("- %1\n+ %2").arg(was, now);
    }
    return lines.join(QLatin1Char('\n'));
}

// One request of the bridge to one object, and what it was.
struct Request
{
    QString what;
    QDBusPendingCall call;
};

// Every object of the window's tree the bridge lists, and with it every request it offers
// on that object that changes something, also in the shapes the bridge takes through its
// properties interface. Windows of their own on show (the dialog or menu in front) and
// whatever `front` names are left out: they are not covered.
inline QList<Request> requestEverything(AccessibilityBus::Presser& presser, QWidget* top,
                                        const std::function<bool(const QObject*)>& front = {})
{
    QList<Request> sent;
    QList<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(top)};
    const QString action = QStringLiteral("org.a11y.atspi.Action");
    const QString editable = QStringLiteral("org.a11y.atspi.EditableText");
    const QString text = QStringLiteral("org.a11y.atspi.Text");
    const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    while (!open.isEmpty()) {
        QAccessibleInterface* iface = open.takeLast();
        if (!iface || !iface->isValid())
            continue;
        const QObject* object = iface->object();
        const auto* widget = qobject_cast<const QWidget*>(object);
        if ((widget && widget != top && widget->isWindow() && widget->isVisible()) || (front && front(object)))
            continue;
        for (int i = 0; i < iface->childCount(); ++i)
            open << iface->child(i);
        const QString name =
            QStringLiteral("%1 \"%2\"").arg(object ? object->objectName() : QString(), iface->text(QAccessible::Name));
        const auto send = [&](const QString& interface, const QString& member, const QVariantList& arguments) {
            sent.append({QStringLiteral("%1.%2 on %3").arg(interface.section(QLatin1Char('.'), -1), member, name),
                         presser.call(iface, interface, member, arguments)});
        };
        if (QAccessibleActionInterface* actions = iface->actionInterface()) {
            const QStringList names = actions->actionNames();
            for (int i = 0; i < names.size(); ++i)
                send(action, QStringLiteral("DoAction"), {i});
            if (!names.isEmpty())
                send(properties, QStringLiteral("DoAction"), {action, QString()});
        }
        if (QAccessibleValueInterface* value = iface->valueInterface()) {
            const double now = value->currentValue().toDouble();
            const double other = now == value->maximumValue().toDouble() ? value->minimumValue().toDouble()
                                                                         : value->maximumValue().toDouble();
            send(properties, QStringLiteral("Set"),
                 {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"),
                  QVariant::fromValue(QDBusVariant(other))});
        }
        if (iface->editableTextInterface()) {
            send(editable, QStringLiteral("SetTextContents"), {QStringLiteral("geändert")});
            send(editable, QStringLiteral("InsertText"), {0, QStringLiteral("x"), 1});
            send(editable, QStringLiteral("DeleteText"), {0, 1});
            send(properties, QStringLiteral("SetTextContents"), {editable, QString()});
        }
        if (iface->textInterface()) {
            send(text, QStringLiteral("SetCaretOffset"), {1});
            send(text, QStringLiteral("AddSelection"), {0, 1});
        }
        if (iface->state().focusable)
            send(QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"), {});
    }
    return sent;
}

// The place at which the bridge lists an action of an object, -1 where it lists none.
inline int actionIndex(QAccessibleInterface* iface, const QString& name)
{
    return iface && iface->actionInterface() ? int(iface->actionInterface()->actionNames().indexOf(name)) : -1;
}

// The first control of the window that a user could give the focus with Tab now, other than
// `besides`: on show, enabled, in the window itself rather than in a window of its own.
inline QWidget* firstTabStop(QWidget* top, const QWidget* besides = nullptr)
{
    const QList<QWidget*> controls = top->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control != besides && control->window() == top && control->isVisible() && control->isEnabled()
            && (control->focusPolicy() & Qt::TabFocus))
            return control;
    }
    return nullptr;
}

// A dialog that a request opened (a window with a loop of its own) is noted and sent away at
// once, so that no test waits inside its loop.
class OpenedWindows : public QObject
{
public:
    explicit OpenedWindows(QObject* parent = nullptr)
        : QObject(parent)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                m_there << top;
        }
        m_sweep.setInterval(5);
        connect(&m_sweep, &QTimer::timeout, this, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                const bool holds = qobject_cast<QDialog*>(top) || top->isModal();
                if (!top->isVisible() || !holds || m_there.contains(top) || qobject_cast<QMenu*>(top))
                    continue;
                m_there << top;
                opened << QString::fromLatin1(top->metaObject()->className()) + QLatin1Char(' ') + top->objectName();
                if (auto* dialog = qobject_cast<QDialog*>(top))
                    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
                else
                    QMetaObject::invokeMethod(top, &QWidget::close, Qt::QueuedConnection);
            }
        });
        m_sweep.start();
    }

    QStringList opened;

private:
    QList<QPointer<QWidget>> m_there;
    QTimer m_sweep;
};

inline bool allAnswered(const QList<Request>& requests)
{
    return std::all_of(requests.cbegin(), requests.cend(), [](const Request& r) { return r.call.isFinished(); });
}

// The requests the bridge says it carried out.
inline QStringList taken(const QList<Request>& requests)
{
    QStringList found;
    for (const Request& request : requests) {
        const QDBusMessage reply = request.call.reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
            && reply.arguments().constFirst().toBool())
            found << request.what;
    }
    return found;
}

} // namespace BusRequests
