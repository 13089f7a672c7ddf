#include "widgets/MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "widgets/ApplicationWatch.h"

namespace MenuBarKeys {

namespace {

// The application's look, with Alt's way into the bar.
class AltNavigation : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

    // The bar holds the focus only while the keys drive it: its marked title is drawn as
    // an open one.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem marked(*item);
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The menu bar of the window, if it shows one.
QMenuBar* barOf(QWidget* window)
{
    if (!window)
        return nullptr;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->window() == window && bar->isVisible() && !bar->isNativeMenuBar())
            return bar;
    }
    return nullptr;
}

class Watch : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            // Without a base the proxy follows the application's style and does not own it.
            if (auto* bar = qobject_cast<QMenuBar*>(watched); bar && !bar->property("altNavigation").toBool()) {
                bar->setProperty("altNavigation", true);
                auto* look = new AltNavigation;
                look->setParent(bar);
                bar->setStyle(look);
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier || QApplication::activePopupWidget())
            return false;
        QMenuBar* bar = barOf(static_cast<QWidget*>(watched)->window());
        if (!bar)
            return false;
        for (QAction* title : bar->actions()) {
            if (title->isVisible() && title->isEnabled() && title->menu()) {
                bar->setActiveAction(title);
                return true;
            }
        }
        return false;
    }
};

QPointer<Watch> g_watch;

} // namespace

void install()
{
    watchApplication(g_watch);
}

} // namespace MenuBarKeys
