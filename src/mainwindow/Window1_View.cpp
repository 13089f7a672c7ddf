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

struct ForegroundToast {
    const char* title;
    const char* message;
};
// [state off/on][language DE/EN]
const ForegroundToast kForegroundToasts[2][2] = {
    {{"Vordergrund deaktiviert", "Das Fenster wird nicht länger zwingend im Vordergrund gehalten."},
     {"Foreground deactivated", "The window is no longer necessarily kept in the foreground."}},
    {{"Vordergrund aktiviert", "Fenster wird gezwungen im Vordergrund zu bleiben."},
     {"Foreground activated", "Window is forced to remain in the foreground."}},
};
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

    // German and English are two separate tests: a language code that is neither shows no toast.
    const QString language = App::instance()->Sprache;
    const auto& texts = kForegroundToasts[onTop ? 1 : 0];
    if (language == QLatin1String("DE"))
        Toast(ToastControl::Information, QString::fromUtf8(texts[0].title), QString::fromUtf8(texts[0].message));
    if (language == QLatin1String("EN"))
        Toast(ToastControl::Information, QString::fromUtf8(texts[1].title), QString::fromUtf8(texts[1].message));
    Platform::instance().playSound(kMenuSound);
}
