#include "mainwindow/panels/LogoPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include "app/App.h"
#include "generation/LogoTemplates.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/pages/PageRows.h"
#include "mainwindow/panels/PanelRows.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"
#include "widgets/UpDownArrows.h"

using namespace ControlTable;
using namespace PageRows;
using namespace PanelRows;

namespace {
const QColor kGrey(128, 128, 128);
} // namespace

LogoPanel::LogoPanel(QWidget* parent)
    : DesignPanel(parent)
{
}

void LogoPanel::createControls(QWidget* root)
{
    using P = LogoPanel;
    build(*this, root, {
        ctl(&P::lblPfad, "lblPfad", here, 143, 515, 388, 20, L | T | R)
            .textColor(kBlack).text("Pfad").font(10).disabled().with(plainText)
            .onMouseEnter(&P::lblPfad_MouseEnter),
        plain(&P::sliderPixelCanvas2, "sliderPixelCanvas2", here, 40, 610, 273, 24, L | T, 12)
            .range(10, 1000, 100)
            .disabled()
            .on(&QSlider::valueChanged, &P::sliderPixelCanvas2_ValueChanged),
        label(&P::lblPixelCanvas2, "lblPixelCanvas2", here, 40, 586, 273, 20, L | T, 13)
            .text("Pixel im Quadrat")
            .align(Qt::AlignHCenter)
            .disabled(),

        ctl(&P::GroupBox2, "GroupBox2", here, 543, 490, 267, 179, T | R)
            .text("Position").disabled(),
        ctl(&P::lblPixel, "lblPixel", in(&P::GroupBox2), 563, 614, 227, 20, R | B)
            .textColor(kBlack).text("Pixel pro Klick").font(11).align(Qt::AlignHCenter),
        ctl(&P::sliderPixel, "sliderPixel", in(&P::GroupBox2), 563, 638, 227, 24, R | B)
            .range(1, 100, 1)
            .on(&QSlider::valueChanged, &P::sliderPixel_ValueChanged),
        ctl(&P::PushButton9, "PushButton9", in(&P::GroupBox2), 637, 514, 80, 33, L | B)
            .with(icon("chevrontop2x"))
            .on(&PictureButton::clicked, &P::PushButton9_Pressed),
        ctl(&P::PushButton10, "PushButton10", in(&P::GroupBox2), 637, 548, 80, 33, L | B)
            .with(icon("chevronbottom2x"))
            .on(&PictureButton::clicked, &P::PushButton10_Pressed),
        ctl(&P::PushButton11, "PushButton11", in(&P::GroupBox2), 722, 514, 80, 67, L | B)
            .with(icon("chevronright2x"))
            .on(&PictureButton::clicked, &P::PushButton11_Pressed),
        ctl(&P::PushButton12, "PushButton12", in(&P::GroupBox2), 552, 514, 80, 67, L | B)
            .with(icon("chevronleft2x"))
            .on(&PictureButton::clicked, &P::PushButton12_Pressed),
        ctl(&P::PushButton13, "PushButton13", in(&P::GroupBox2), 552, 585, 250, 22, L | B)
            .text("Zentrieren")
            .on(&PictureButton::clicked, &P::PushButton13_Pressed),

        ctl(&P::canHelpLogo, "canHelpLogo", here, 434, 493, 16, 16, L | T)
            .with(backdrop("questionmark2x")).hidden()
            .onMouseDown(&P::canHelpLogo_MouseDown)
            .onMouseEnter(&P::canHelpLogo_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::popIcon, "popIcon", here, 143, 547, 170, 20, L | T)
            .rows(LogoTemplates::popupRows(), 0).disabled()
            .on(&QComboBox::currentIndexChanged, &P::popIcon_SelectionChanged),
        ctl(&P::lblLogovorlagen, "lblLogovorlagen", here, 33, 547, 98, 20, L | T)
            .textColor(kBlack).text("Logovorlagen:").disabled().align(Qt::AlignRight),
        ctl(&P::lblVorlagenzaehler, "lblVorlagenzaehler", here, 325, 547, 144, 20, L | T | R)
            .textColor(kGrey).text("x Vorlagen").font(10).hidden().disabled()
            .onMouseEnter(&P::lblPfad_MouseEnter),
        ctl(&P::UpDownPixelCanvas2, "UpDownPixelCanvas2", here, 325, 610, 13, 23, L | T)
            .disabled().tooltip("Pixelgenaue Vergößerung/Verkleinerung")
            .on(&UpDownArrows::DownPressed, &P::UpDownPixelCanvas2_DownPressed)
            .on(&UpDownArrows::UpPressed, &P::UpDownPixelCanvas2_UpPressed),
        ctl(&P::CheckBox2, "CheckBox2", here, 40, 490, 98, 22, L | T)
            .text("Bild an/aus")
            .on(&CustomCheckBox::ValueChanged, &P::CheckBox2_ValueChanged),
        ctl(&P::chkCenter, "chkCenter", here, 40, 642, 266, 22, L | T)
            .text("Beim Vergrößern zentriert halten").checked()
            .on(&CustomCheckBox::ValueChanged, &P::chkCenter_ValueChanged),
        ctl(&P::pbBildauswaehlen, "pbBildauswaehlen", here, 143, 490, 170, 22, L | T)
            .text("Bild wählen...").disabled()
            .on(&CustomButton::clicked, &P::pbBildauswaehlen_Pressed),
        ctl(&P::pbBildloeschen, "pbBildloeschen", here, 325, 490, 106, 22, L | T)
            .text("Bild entfernen").disabled()
            .on(&CustomButton::clicked, &P::pbBildloeschen_Pressed),
        ctl(&P::chkChecker, "chkChecker", here, 350, 610, 157, 22, L | T)
            .text("Gültigkeit prüfen").disabled().checked(),
        ctl(&P::btnAutoCheck, "btnAutoCheck", here, 351, 637, 156, 22, L | T)
            .text("Autom. anpassen").disabled()
            .on(&CustomButton::clicked, &P::btnAutoCheck_Pressed),

        ctl(&P::canHelpLogo1, "canHelpLogo1", here, 509, 640, 16, 16, L | T)
            .with(backdrop("questionmark2x")).hidden()
            .onMouseDown(&P::canHelpLogo1_MouseDown)
            .onMouseEnter(&P::canHelpLogo1_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::canPromptGen, "canPromptGen", here, 455, 493, 14, 16, L | T)
            .with(backdrop("gpt_promptgenerator")).hidden()
            .onMouseDown(&P::canPromptGen_MouseDown)
            .onMouseEnter(&P::canPromptGen_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
    });
}

bool LogoPanel::keepsLogoCentred() const
{
    return chkCenter->isChecked();
}

void LogoPanel::showSliderCaptions()
{
    lblPixel->setText(QString::number(sliderPixel->value()) + QStringLiteral(" Pixel pro Klick"));
    lblPixelCanvas2->setText(QString::number(sliderPixelCanvas2->value()) + QStringLiteral(" Pixel im Quadrat"));
}

void LogoPanel::showTemplateCount(const QString& language)
{
    // The first row ("---") is no template.
    const QString templates = QString::number(popIcon->count() - 1);
    if (language == QLatin1String("DE"))
        lblVorlagenzaehler->setText(templates + QStringLiteral(" Vorlagen verfügbar"));
    if (language == QLatin1String("EN"))
        lblVorlagenzaehler->setText(templates + QStringLiteral(" Templates available"));
}

void LogoPanel::lblPfad_MouseEnter(QLabel* sender)
{
    sender->setToolTip(sender->text());
}

bool LogoPanel::canPromptGen_MouseDown(Canvas*, int, int)
{
    App::OpenWindow(QStringLiteral("frmPrompt"));
    return false;
}

void LogoPanel::sliderPixelCanvas2_ValueChanged(QSlider*) {}
void LogoPanel::sliderPixel_ValueChanged(QSlider*) {}
void LogoPanel::PushButton9_Pressed(PictureButton*) {}
void LogoPanel::PushButton10_Pressed(PictureButton*) {}
void LogoPanel::PushButton11_Pressed(PictureButton*) {}
void LogoPanel::PushButton12_Pressed(PictureButton*) {}
void LogoPanel::PushButton13_Pressed(PictureButton*) {}
bool LogoPanel::canHelpLogo_MouseDown(Canvas*, int, int) { return false; }
void LogoPanel::canHelpLogo_MouseEnter(Canvas*) {}
void LogoPanel::popIcon_SelectionChanged(QComboBox*, int) {}
void LogoPanel::UpDownPixelCanvas2_DownPressed(UpDownArrows*) {}
void LogoPanel::UpDownPixelCanvas2_UpPressed(UpDownArrows*) {}
void LogoPanel::CheckBox2_ValueChanged(CustomCheckBox*, bool) {}
void LogoPanel::chkCenter_ValueChanged(CustomCheckBox*, bool) {}
void LogoPanel::pbBildauswaehlen_Pressed(CustomButton*) {}
void LogoPanel::pbBildloeschen_Pressed(CustomButton*) {}
void LogoPanel::btnAutoCheck_Pressed(CustomButton*) {}
bool LogoPanel::canHelpLogo1_MouseDown(Canvas*, int, int) { return false; }
void LogoPanel::canHelpLogo1_MouseEnter(Canvas*) {}
