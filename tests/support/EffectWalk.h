#pragma once

// What a user's input changed in the program, told as facts that can be compared: the
// values, check states and texts of a window's controls, what they tell a screen reader,
// the windows and menus that opened, the clipboard, the code, and what the program handed
// to the desktop (links, messages, questions, file and colour dialogs, sounds). Two inputs
// that leave the same facts did the same thing.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <functional>

#include "support/TestPlatform.h"
#include "widgets/Canvas.h"
#include "widgets/RaziduzoRating.h"

namespace EffectWalk {

using Facts = QMap<QString, QString>;

// Input controls whose click means a place inside them (a tab, a row, a caret, a step of a
// slider, a number of stars) or that take typed keys: Space types, it does not press them.
// Their keys are the arrows, and the bus sets their value.
inline bool isPlaceOrTextInput(const QWidget* w)
{
    return qobject_cast<const QTabBar*>(w) || qobject_cast<const RaziduzoRating*>(w)
           || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w);
}

inline bool insidePlaceOrTextInput(const QWidget* w)
{
    for (const QWidget* up = w->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (isPlaceOrTextInput(up) || qobject_cast<const QComboBox*>(up))
            return true;
    }
    return false;
}

// A step of a widget's path: class, name and place among the siblings of that class and name.
inline QString stepOf(QWidget* w)
{
    int index = 0;
    if (QWidget* parent = w->parentWidget()) {
        for (QObject* sibling : parent->children()) {
            if (sibling == w)
                break;
            if (sibling->isWidgetType() && sibling->objectName() == w->objectName()
                && sibling->metaObject() == w->metaObject())
                ++index;
        }
    }
    return QStringLiteral("%1:%2#%3")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
        .arg(index);
}

// A widget's path from its window, the same for the same control of a window built anew.
inline QString pathOf(QWidget* w, QWidget* root)
{
    QStringList steps;
    for (QWidget* at = w; at && at != root; at = at->parentWidget())
        steps.prepend(stepOf(at));
    return steps.join(QLatin1Char('/'));
}

inline QWidget* widgetAtPath(QWidget* root, const QString& path)
{
    QWidget* at = root;
    for (const QString& step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QWidget* next = nullptr;
        for (QObject* child : at->children()) {
            if (auto* w = qobject_cast<QWidget*>(child); w && stepOf(w) == step) {
                next = w;
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
    }
    return at;
}

// How a screen reader names the control, and its name in the code.
inline QString nameOf(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    const QString spoken = face ? face->text(QAccessible::Name) : QString();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(), spoken,
             QString::fromLatin1(w->metaObject()->className()));
}

inline QStringList actionsOf(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

inline bool isTransient(const QWidget* w)
{
    // Hover texts come and go with the pointer, not with a press.
    return w->windowType() == Qt::ToolTip || w->inherits("QTipLabel") || w->inherits("RaziduzoTooltipWindow");
}

inline QString describeWindow(QWidget* w)
{
    if (auto* menu = qobject_cast<QMenu*>(w)) {
        QStringList rows;
        for (QAction* action : menu->actions())
            rows << action->text();
        return QStringLiteral("menu %1 [%2]").arg(menu->objectName(), rows.join(QLatin1Char('|')));
    }
    if (w->inherits("QComboBoxPrivateContainer")) {
        QWidget* box = w->parentWidget();
        return QStringLiteral("list of %1").arg(box ? box->objectName() : QString());
    }
    return QStringLiteral("window %1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

inline QString hashOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

inline QString imageHash(const QImage& image)
{
    if (image.isNull())
        return QStringLiteral("none");
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    return QStringLiteral("%1x%2 %3")
        .arg(plain.width())
        .arg(plain.height())
        .arg(hashOf(QByteArray::fromRawData(reinterpret_cast<const char*>(plain.constBits()), plain.sizeInBytes())));
}

// The facts of one control: its value, check state, text, whether it shows, what a screen
// reader hears of its state and value.
inline void factsOfControl(QWidget* w, QWidget* root, Facts& facts)
{
    const QString path = pathOf(w, root);
    facts.insert(path + QStringLiteral(" shown"), w->isVisibleTo(root) ? QStringLiteral("yes") : QStringLiteral("no"));
    facts.insert(path + QStringLiteral(" enabled"), w->isEnabled() ? QStringLiteral("yes") : QStringLiteral("no"));
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        facts.insert(path + QStringLiteral(" text"), button->text());
        if (button->isCheckable())
            facts.insert(path + QStringLiteral(" checked"),
                         button->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
    } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
        facts.insert(path + QStringLiteral(" text"), field->text());
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        facts.insert(path + QStringLiteral(" text"), area->toPlainText());
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        facts.insert(path + QStringLiteral(" text"), rich->toPlainText());
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        facts.insert(path + QStringLiteral(" index"), QString::number(box->currentIndex()));
        facts.insert(path + QStringLiteral(" text"), box->currentText());
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        facts.insert(path + QStringLiteral(" text"), spin->text());
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(w); slider && !qobject_cast<QScrollBar*>(w)) {
        facts.insert(path + QStringLiteral(" value"), QString::number(slider->value()));
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        facts.insert(path + QStringLiteral(" index"), QString::number(tabs->currentIndex()));
    } else if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
        facts.insert(path + QStringLiteral(" index"), QString::number(stack->currentIndex()));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        facts.insert(path + QStringLiteral(" text"), label->text());
    }
    // A painted control shows what it holds through its picture (the designer's background).
    if (auto* canvas = qobject_cast<Canvas*>(w))
        facts.insert(path + QStringLiteral(" picture"), imageHash(canvas->Backdrop()));
    if (auto* rating = qobject_cast<RaziduzoRating*>(w))
        facts.insert(path + QStringLiteral(" rating"), QString::number(rating->Value()));
    // Controls of the program's own: what they tell a screen reader is their state.
    if (!w->metaObject()->className()[0] || w->metaObject()->className()[0] != 'Q') {
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w)) {
            const QAccessible::State state = face->state();
            facts.insert(path + QStringLiteral(" state"),
                         QStringLiteral("%1%2%3").arg(state.checked ? QStringLiteral("checked ") : QString(),
                                                      state.expanded ? QStringLiteral("expanded ") : QString(),
                                                      state.collapsed ? QStringLiteral("collapsed") : QString()));
            facts.insert(path + QStringLiteral(" spoken value"), face->text(QAccessible::Value));
            if (QAccessibleValueInterface* value = face->valueInterface())
                facts.insert(path + QStringLiteral(" value"), value->currentValue().toString());
        }
    }
}

// Watches what opens while an input is handled: every window, dialog and menu shown is
// noted and closed again, as a user would answer it, so that the input's handler returns.
class OpeningWatch : public QObject
{
public:
    QStringList opened;
    QSet<QWidget*> before;
    QWidget* subject = nullptr;

    void start(QWidget* window)
    {
        subject = window;
        opened.clear();
        before.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                before.insert(w);
        }
        qApp->installEventFilter(this);
    }

    void stop() { qApp->removeEventFilter(this); }

    // Closes what the input left open; true when something was.
    bool closeLeftOpen()
    {
        bool any = false;
        for (int round = 0; round < 5; ++round) {
            QList<QWidget*> open;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && !before.contains(w) && w != subject && !isTransient(w))
                    open << w;
            }
            if (open.isEmpty())
                break;
            for (QWidget* w : open) {
                if (!opened.contains(describeWindow(w)))
                    opened << describeWindow(w);
                closeWindow(w);
                any = true;
            }
            QCoreApplication::processEvents();
        }
        return any;
    }

    static void closeWindow(QWidget* w)
    {
        if (auto* menu = qobject_cast<QMenu*>(w))
            menu->close();
        else if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
        if (w->isVisible())
            w->hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w != subject && !before.contains(w) && !isTransient(w)) {
                const QString what = describeWindow(w);
                if (!opened.contains(what))
                    opened << what;
                // A menu or a dialog that runs a loop of its own returns once it is closed.
                QPointer<QWidget> shown(w);
                QTimer::singleShot(0, w, [shown] {
                    if (shown && shown->isVisible())
                        closeWindow(shown);
                });
            }
        }
        return false;
    }
};

// What the program handed out, as the test platform recorded it.
inline void factsOfPlatform(const TestPlatform& platform, Facts& facts)
{
    // Counted as well: a dialog without a title is still a dialog.
    const auto list = [&facts](const char* what, const QStringList& items) {
        facts.insert(QString::fromLatin1(what),
                     QStringLiteral("%1: %2").arg(items.size()).arg(items.join(QLatin1Char('|'))));
    };
    QStringList urls;
    for (const QUrl& url : platform.opened)
        urls << url.toString();
    list("links handed out", urls);
    list("messages", platform.messages);
    QStringList dialogs;
    for (const TestPlatform::Dialog& dialog : platform.dialogs)
        dialogs << dialog.title + QLatin1Char(':') + dialog.message;
    list("questions", dialogs);
    list("file dialogs", platform.fileCaptions);
    list("colour dialogs", platform.colourTitles);
    list("menus", platform.menuSeen);
    list("sounds", platform.sounds);
    list("spoken", platform.spoken);
    list("files shown", platform.revealed);
}

inline void factsOfClipboard(Facts& facts)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) {
        facts.insert(QStringLiteral("clipboard"), QString());
        return;
    }
    QString what = data->formats().join(QLatin1Char(',')) + QLatin1Char(' ') + data->text();
    if (data->hasImage())
        what += QLatin1Char(' ') + imageHash(QGuiApplication::clipboard()->image());
    facts.insert(QStringLiteral("clipboard"), what);
}

// The facts in `after` that differ from `before`, one line each.
inline QStringList differences(const Facts& before, const Facts& after)
{
    QStringList lines;
    QSet<QString> keys(before.keyBegin(), before.keyEnd());
    for (auto it = after.keyBegin(); it != after.keyEnd(); ++it)
        keys.insert(*it);
    QStringList sorted(keys.begin(), keys.end());
    sorted.sort();
    for (const QString& key : std::as_const(sorted)) {
        const QString was = before.value(key, QStringLiteral("-")), is = after.value(key, QStringLiteral("-"));
        if (was != is)
            lines << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(key, was.left(120), is.left(120));
    }
    return lines;
}

} // namespace EffectWalk
