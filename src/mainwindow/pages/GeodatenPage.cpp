#include "mainwindow/pages/GeodatenPage.h"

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

GeodatenPage::GeodatenPage(QWidget* parent)
    : ContentPage(parent)
{
}

void GeodatenPage::createControls(QWidget* root)
{
    using P = GeodatenPage;
    build(*this, root, {
        label(&P::lblGeoText, "lblGeoText", here, 43, 532, 765, 37, L | T | R, 0)
            .text("Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Google Maps "
                  "darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.")
            .multiline(),
        label(&P::lblGeoTitel, "lblGeoTitel", here, 43, 500, 765, 20, L | T, 1)
            .text("Geo-Daten: Google Maps").font(0, Bold),
        field(&P::txtBreitengrad, "txtBreitengrad", here, 43, 581, 282, 22, L | T | R, 4)
            .cue("Breitengrad / Latitude")
            .on(&QLineEdit::textChanged, &P::txtBreitengrad_TextChanged),
        field(&P::txtLaengengrad, "txtLaengengrad", here, 43, 615, 282, 22, L | T | R, 5)
            .cue("Längengrad / Longitude")
            .on(&QLineEdit::textChanged, &P::txtLaengengrad_TextChanged),
        plain(&P::popZoomfaktor, "popZoomfaktor", here, 446, 615, 80, 20, T | R, 6)
            .rows(PagesData::zoomRows(), 0),
        label(&P::Label28, "Label28", here, 334, 615, 100, 20, T | R, 7)
            .text("Zoomfaktor:").align(Qt::AlignRight),
        plain(&P::popAnbieter, "popAnbieter", here, 354, 581, 172, 20, T | R, 8)
            .rows(PagesData::geoProviders(), 0)
            .on(&QComboBox::currentIndexChanged, &P::popAnbieter_SelectionChanged),
        icon(&P::canHelpGeodaten, "canHelpGeodaten", here, 330, 584, T | R, 9,
             "questionmark2x")
            .onMouseDown(&P::canHelpTweet_MouseDown)
            .onMouseEnter(&P::canHelpGeodaten_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        plain(&P::pbGeoTest, "pbGeoTest", here, 538, 563, 129, 22, T | R, 10)
            .text("Testen")
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbGeoTest_Pressed),
        plain(&P::pbGeoGEN, "pbGeoGEN", here, 679, 563, 129, 22, T | R, 11)
            .text("Generieren")
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbGeoGEN_Pressed),
        plain(&P::chkOptIn, "chkOptIn", here, 587, 615, 70, 20, T | R, 12)
            .rows({"Ja", "Nein"}, 0)
            .hidden()
            .on(&QComboBox::currentIndexChanged, &P::chkOptIn_SelectionChanged),
        label(&P::Label29, "Label29", here, 532, 615, 43, 20, T | R, 13)
            .text("OptIn:")
            .align(Qt::AlignRight)
            .hidden(),
        field(&P::txtTitel, "txtTitel", here, 43, 649, 282, 22, L | T | R, 14)
            .cue("Titel")
            .hidden()
            .on(&QLineEdit::textChanged, &P::txtLaengengrad_TextChanged),
        field(&P::txtUntertitel, "txtUntertitel", here, 354, 649, 454, 22, T | R, 15)
            .cue("Untertitel")
            .hidden()
            .on(&QLineEdit::textChanged, &P::txtLaengengrad_TextChanged),
        plain(&P::popKartenstil, "popKartenstil", here, 711, 617, 97, 20, T | R, 16)
            .rows(PagesData::mapStyles(), 0)
            .hidden(),
        label(&P::Label34, "Label34", here, 669, 617, 30, 20, T | R, 17)
            .text("Stil:")
            .align(Qt::AlignRight)
            .hidden(),
    });
}

void GeodatenPage::txtBreitengrad_TextChanged(QLineEdit*) {}
void GeodatenPage::txtLaengengrad_TextChanged(QLineEdit*) {}
void GeodatenPage::popAnbieter_SelectionChanged(QComboBox*, int) {}
bool GeodatenPage::canHelpTweet_MouseDown(Canvas*, int, int) { return false; }
void GeodatenPage::canHelpGeodaten_MouseEnter(Canvas*) {}
void GeodatenPage::pbGeoTest_Pressed(CustomButton*) {}
void GeodatenPage::pbGeoGEN_Pressed(CustomButton*) {}
void GeodatenPage::chkOptIn_SelectionChanged(QComboBox*, int) {}
