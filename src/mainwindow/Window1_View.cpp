// The two toggles of the view menu. Each toggle's state is the check mark of its menu item
// and nothing else: both start unchecked in every run, and nothing stores them.
#include "mainwindow/Window1.h"

#include <QAction>

#include "app/App.h"
#include "mainwindow/WindowSplitter.h"
#include "platform/Platform.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

namespace {
const QString kMenuSound = QStringLiteral("vlnr_menuchange.mp3");

struct ForegroundToast
{
    const char* title;
    const char* message;
};
// Off, then on.
// clang-format off
const ForegroundToast kForegroundToasts[2] = {
    {QT_TRANSLATE_NOOP("Window1", "Vordergrund deaktiviert"),
     QT_TRANSLATE_NOOP("Window1", "Das Fenster wird nicht länger zwingend im Vordergrund gehalten.")},
    {QT_TRANSLATE_NOOP("Window1", "Vordergrund aktiviert"),
     QT_TRANSLATE_NOOP("Window1", "Fenster wird gezwungen im Vordergrund zu bleiben.")},
};
// clang-format on
} // namespace

bool Window1::LowerControlsHidden()
{
    QAction* item = AnsichtBedienelemneeunteneinausblenden();
    return item && item->isChecked();
}

void Window1::ToggleLowerControls()
{
    QAction* item = AnsichtBedienelemneeunteneinausblenden();
    item->setCheckable(true);
    const bool hide = !item->isChecked();
    item->setChecked(hide);
    // Only the visibility changes: sizes, places, contents and the chosen tab stay.
    WindowSplitter1->setVisible(!hide);
    TabPanel1->setVisible(!hide);
    Platform::instance().playSound(kMenuSound);
}

void Window1::ToggleStayOnTop()
{
    QAction* item = AnsichtFensterimmerimVordergrundhalten();
    item->setCheckable(true);
    const bool onTop = !item->isChecked();
    item->setChecked(onTop);

    // Changing a window flag takes the window off the screen; put it back as it was.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        show();

    const ForegroundToast& texts = kForegroundToasts[onTop ? 1 : 0];
    Toast(ToastControl::Information, tr(texts.title), tr(texts.message));
    Platform::instance().playSound(kMenuSound);
}
