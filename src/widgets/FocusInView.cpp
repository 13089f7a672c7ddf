/*
 * Ties the application's focusChanged signal to a walk up the focused widget's parents, scrolling
 * the scroll areas and accordions met below the window.
 */
#include "widgets/FocusInView.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>

#include "widgets/RaziduzoAccordion.h"

namespace FocusInView {

namespace {
QPointer<QObject> g_follower;
}

void bring(QWidget* control)
{
    // focusChanged hands over null when no widget takes the focus.
    if (!control)
        return;
    // Innermost first: an outer area then scrolls to where the inner one shows the control.
    for (QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            // An area's scroll bars are inside it but not part of its content, so there is nothing
            // to scroll to.
            if (area->widget() && area->widget()->isAncestorOf(control))
                area->ensureWidgetVisible(control, 8, 8);
        } else if (auto* accordion = qobject_cast<RaziduzoAccordion*>(up)) {
            accordion->ensureVisible(control);
        }
    }
}

void install()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (g_follower || !app)
        return;
    // Owned by the application, so the connection ends with it and g_follower turns null again.
    g_follower = new QObject(app);
    QObject::connect(app, &QApplication::focusChanged, g_follower, [](QWidget*, QWidget* now) { bring(now); });
}

} // namespace FocusInView
