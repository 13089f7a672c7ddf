// Handlers of the frame, preview and styling controls. Most of them get their work with
// the preview, styling, logo and content features; until then they are bound and do
// nothing (a MouseDown or KeyDown that does nothing lets the control handle the event).
// The rows that popups and combo boxes receive when they open, and the splitter's place
// between the preview and the tabs, belong to the layout and are here.
#include "mainwindow/Window1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "app/App.h"
#include "mainwindow/HoverHelp.h"
#include "mainwindow/WindowSplitter.h"
#include "widgets/RaziduzoWindowNotifier.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/PictureButton.h"
#include "widgets/TabPanel.h"
#include "widgets/UpDownArrows.h"

// --- rows added when a control opens ---

void Window1::PopupMenu2_Opening(QComboBox* sender)
{
    for (int n = 0; n <= 10; ++n)
        sender->addItem(QString::number(n));
    sender->setCurrentIndex(2);
}

void Window1::puFehlerkorrektur_Opening(QComboBox* sender)
{
    sender->addItems({QStringLiteral("Niedrig (L)"), QStringLiteral("Mittel (M)"),
                      QStringLiteral("Besser (Q)"), QStringLiteral("Hoch (H)")});
    sender->setCurrentIndex(0);
}


// --- the splitter between the preview and the tabs ---

void Window1::WindowSplitter1_Opening(WindowSplitter* sender)
{
    sender->AddControl(Canvas1, true);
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
void Window1::modalAppBeenden_DataAvailable(RaziduzoModal* sender, RaziduzoModalInstance* instance,
                                            QVariantMap&)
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

// --- hover help, shared by many controls; each body works on its sender ---

// A control without a tooltip item gets no tooltip step.
void Window1::txtName_MouseMove(QWidget* sender, int, int)
{
    showHoverItem(tooltipController, sender);
}

void Window1::txtName_MouseEnter(QWidget* sender)
{
    txtName_MouseMove(sender, 0, 0);
}

void Window1::txtName_MouseExit(QWidget* sender)
{
    hideHoverItem(tooltipController, sender);
}

// The pointing hand is the control's own cursor, so the window shows its arrow again by
// itself once the mouse has left; only the tooltip needs hiding.
void Window1::canHelpTweet_MouseExit(QWidget* sender)
{
    txtName_MouseExit(sender);
}

void Window1::canEinfLinks_MouseExit(QWidget*) {}

// --- bound, work still to come ---

void Window1::txtName_Opening(QWidget*) {}
