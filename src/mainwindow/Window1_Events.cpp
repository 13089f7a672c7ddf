// Handlers of the frame, preview and styling controls. Most of them get their work with
// the preview, styling, logo and content features; until then they are bound and do
// nothing (a MouseDown or KeyDown that does nothing lets the control handle the event).
// The splitter's place between the preview and the tabs belongs to the layout and is here.
#include "mainwindow/Window1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSlider>

#include "app/App.h"
#include "mainwindow/HoverHelp.h"
#include "mainwindow/WindowSplitter.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/PictureButton.h"
#include "widgets/RaziduzoWindowNotifier.h"
#include "widgets/TabPanel.h"
#include "widgets/UpDownArrows.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"

// --- the splitter between the preview and the tabs ---

void Window1::WindowSplitter1_Opening(WindowSplitter* sender)
{
    // The preview's area, not the preview itself: the preview keeps its picture's size and
    // the area scrolls it.
    sender->AddControl(m_previewArea, true);
    sender->AddControl(TabPanel1, false);
}

void Window1::WindowSplitter1_InitialPosition(WindowSplitter* sender)
{
    sender->setPosition(425);
}

void Window1::WindowSplitter1_MouseUp(WindowSplitter*, int, int)
{
    regenerateCode();
}

// --- the window's services ---

void Window1::controller_NotePressed(RaziduzoWindowNotifier* sender, RaziduzoNote* note)
{
    sender->Remove(note);
}

void Window1::tooltipController_ItemHidden(RaziduzoTooltip*, RaziduzoTooltipItem*) {}

// The quit confirmation (and a yes/no/cancel question or a form) closes once it has its
// answer. The answer may be to quit at once, so the tooltip switch is given back first:
// the closing saves it.
void Window1::modalAppBeenden_DataAvailable(RaziduzoModal* sender, RaziduzoModalInstance* instance, QVariantMap&)
{
    const QString name = instance->objectName();
    if (name == QLatin1String("okcancel"))
        RestoreToolTipAfterQuit(false);
    if (name == QLatin1String("okcancel") || name == QLatin1String("yesnocancel") || name == QLatin1String("form"))
        sender->Hide(instance);
}

// While the quit confirmation was up, the lower controls and the preview tooltip rested.
// Lower controls that the view menu has hidden stay hidden.
void Window1::modalAppBeenden_Hidden(RaziduzoModal*, RaziduzoModalInstance*)
{
    if (!LowerControlsHidden())
        WindowSplitter1->setVisible(true);
    RestoreToolTipAfterQuit(true);
}
