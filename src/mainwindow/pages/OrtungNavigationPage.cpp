#include "mainwindow/pages/OrtungNavigationPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "mainwindow/pages/PageRows.h"
#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/DateControl.h"
#include "widgets/PictureButton.h"
#include "widgets/TimeControl.h"

using namespace ControlTable;
using namespace PageRows;

OrtungNavigationPage::OrtungNavigationPage(QWidget* parent)
    : ContentPage(parent)
{
}

void OrtungNavigationPage::createControls(QWidget* root)
{
    using P = OrtungNavigationPage;
    build(*this, root, {
        label(&P::lblOrtungText, "lblOrtungText", here, 43, 532, 765, 37, L | T | R, 0)
            .text("Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen eingegebene "
                  "Adresse verweist.")
            .multiline(),
        label(&P::lblOrtungTitel, "lblOrtungTitel", here, 43, 500, 432, 20, L | T, 1)
            .text("Ortung und Navigation").font(0, Bold),
        field(&P::txtOrtungStrasse, "txtOrtungStrasse", here, 43, 581, 282, 22,
              L | T | R, 2)
            .cue("Straße inkl. Hausnummer")
            .on(&QLineEdit::textChanged, &P::txtName_Opening),
        field(&P::txtOrtungPLZ, "txtOrtungPLZ", here, 43, 615, 86, 22, L | T, 3)
            .cue("PLZ")
            .on(&QLineEdit::textChanged, &P::txtName_Opening),
        field(&P::txtOrtungOrt, "txtOrtungOrt", here, 131, 615, 194, 22, L | T | R, 8)
            .cue("Ort")
            .on(&QLineEdit::textChanged, &P::txtName_Opening),
        field(&P::txtOrtungLand, "txtOrtungLand", here, 43, 649, 282, 22, L | T | R, 9)
            .cue("Land")
            .on(&QLineEdit::textChanged, &P::txtName_Opening),
        plain(&P::popOrtungAnbieter, "popOrtungAnbieter", here, 346, 581, 172, 20,
              T | R, 10)
            .rows(PagesData::routeProviders(), 0)
            .on(&QComboBox::currentIndexChanged, &P::popOrtungAnbieter_SelectionChanged),
        plain(&P::pbOrtungGEN, "pbOrtungGEN", here, 679, 563, 129, 22, T | R, 12)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &P::pbOrtungGEN_Pressed),
        plain(&P::pbOrtungTest, "pbOrtungTest", here, 538, 563, 129, 22, T | R, 13)
            .text("Testen")
            .on(&QAbstractButton::clicked, &P::pbOrtungTest_Pressed),
        plain(&P::RGortung1, "RGortung1", here, 346, 615, 205, 22, R | B, 14)
            .text("Ort anzeigen")
            .checked()
            .on(&CustomRadioButton::ValueChanged, &P::RGortung1_ValueChanged),
        plain(&P::RGortung2, "RGortung2", here, 346, 649, 205, 22, R | B, 15)
            .text("Navigation vom Standort")
            .on(&CustomRadioButton::ValueChanged, &P::RGortung2_ValueChanged),
    });
}

void OrtungNavigationPage::popOrtungAnbieter_SelectionChanged(QComboBox*, int) {}
void OrtungNavigationPage::pbOrtungGEN_Pressed(CustomButton*) {}
void OrtungNavigationPage::pbOrtungTest_Pressed(CustomButton*) {}
void OrtungNavigationPage::RGortung1_ValueChanged(CustomRadioButton*, bool) {}
void OrtungNavigationPage::RGortung2_ValueChanged(CustomRadioButton*, bool) {}
