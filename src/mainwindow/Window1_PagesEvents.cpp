// Handlers of the content-page controls. Their work comes with the content forms, the
// link templates, the maps and the text-line styling; until then they are bound to their
// controls and do nothing. A MouseDown or KeyDown handler that does nothing lets the
// control handle the event as usual (returns false).
#include "mainwindow/Window1.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/DateControl.h"
#include "widgets/PictureButton.h"
#include "widgets/TimeControl.h"

// "Text"
void Window1::pbVorlesen1_MouseEnter(CustomButton*) {}
void Window1::pbVorlesen1_Pressed(CustomButton*) {}
void Window1::pbVorlesen_Pressed(CustomButton*) {}
void Window1::PushButton1_Pressed(CustomButton*) {}

// "Link"
void Window1::lblLinkanzahl_Opening(QLabel*) {}
bool Window1::canEinfLinks_MouseDown(Canvas*, int, int) { return false; }
void Window1::canEinfLinks_MouseEnter(Canvas*) {}
bool Window1::canLinkliste_MouseDown(Canvas*, int, int) { return false; }
void Window1::canLinkliste_MouseEnter(Canvas*) {}
bool Window1::pbKuerzen_MouseDown(Canvas*, int, int) { return false; }
void Window1::pbKuerzen_MouseEnter(Canvas*) {}
bool Window1::pbLinktest_MouseDown(Canvas*, int, int) { return false; }
void Window1::pbLinktest_MouseEnter(Canvas*) {}

// "Kontakt"
void Window1::pbKontaktMehr_Pressed(CustomButton*) {}
void Window1::pbKontaktGEN_Pressed(CustomButton*) {}
void Window1::RadioButton1_ValueChanged(CustomRadioButton*, bool) {}
void Window1::RadioButton2_ValueChanged(CustomRadioButton*, bool) {}
void Window1::RadioButton3_ValueChanged(CustomRadioButton*, bool) {}
void Window1::pbVCDatei_MenuAction(CustomButton*, QAction*) {}

// "WIFI"
void Window1::CheckBox4_ValueChanged(CustomCheckBox*, bool) {}
void Window1::pbWIFIgen_Pressed(CustomButton*) {}

// "Termin"
void Window1::TimeStart_ValueChanged(TimeControl*) {}
void Window1::DateStart_ValueChanged(DateControl*) {}
void Window1::DateEnde_ValueChanged(DateControl*) {}
void Window1::TimeEnde_ValueChanged(TimeControl*) {}
void Window1::pbTerminGen_Pressed(CustomButton*) {}
void Window1::chkFullDay_ValueChanged(CustomCheckBox*, bool) {}

// "Geodaten"
void Window1::txtBreitengrad_TextChanged(QLineEdit*) {}
void Window1::txtLaengengrad_TextChanged(QLineEdit*) {}
void Window1::popAnbieter_SelectionChanged(QComboBox*, int) {}
bool Window1::canHelpTweet_MouseDown(Canvas*, int, int) { return false; }
void Window1::canHelpGeodaten_MouseEnter(Canvas*) {}
void Window1::pbGeoTest_Pressed(CustomButton*) {}
void Window1::pbGeoGEN_Pressed(CustomButton*) {}
void Window1::chkOptIn_SelectionChanged(QComboBox*, int) {}

// "OrtungNavigation"
void Window1::popOrtungAnbieter_SelectionChanged(QComboBox*, int) {}
void Window1::pbOrtungGEN_Pressed(CustomButton*) {}
void Window1::pbOrtungTest_Pressed(CustomButton*) {}
void Window1::RGortung1_ValueChanged(CustomRadioButton*, bool) {}
void Window1::RGortung2_ValueChanged(CustomRadioButton*, bool) {}

// PayPal pages
void Window1::txtArtikelnr_TextChanged(QLineEdit*) {}
void Window1::txtPPBetrag_TextChanged(QLineEdit*) {}
void Window1::pbPPZahlungGEN_Pressed(CustomButton*) {}
void Window1::pbPPZahlungTest_Pressed(CustomButton*) {}
void Window1::pbPPSpendeGEN_Pressed(CustomButton*) {}
void Window1::pbPPSpendeTest_Pressed(CustomButton*) {}
void Window1::pbPPMEGEN_Pressed(CustomButton*) {}
void Window1::pbPPMETest_Pressed(CustomButton*) {}

// "IBAN" and "GiroCode"
void Window1::txtIBAN_TextChanged(QLineEdit*) {}
void Window1::txtIBANbetrag_TextChanged(QLineEdit*) {}
void Window1::pbPPSpendeGEN1_Pressed(CustomButton*) {}
bool Window1::txtIBANbetragGC_KeyDown(QLineEdit*, const QString&) { return false; }
void Window1::txtVerwendungszweckGC_TextChanged(QLineEdit*) {}
void Window1::txtKtoReferenzGC_TextChanged(QLineEdit*) {}
void Window1::txtHinweisGC_TextChanged(QLineEdit*) {}
void Window1::pbGiroCodeGEN_Pressed(CustomButton*) {}
void Window1::comZweckcodeGC_Opening(QComboBox*) {}
void Window1::comZweckcodeGC_SelectionChanged(QComboBox*, int) {}
bool Window1::canHelpEPC_MouseDown(Canvas*, int, int) { return false; }
void Window1::canHelpEPC_MouseEnter(Canvas*) {}
void Window1::pbEPCDatei_MenuAction(CustomButton*, QAction*) {}
bool Window1::canEinfIBAN_MouseDown(Canvas*, int, int) { return false; }
void Window1::canEinfIBAN_MouseEnter(Canvas*) {}

// "TOTP"
void Window1::pbTOTPgen_Pressed(CustomButton*) {}
void Window1::CheckBox3_ValueChanged(CustomCheckBox*, bool) {}

// "Tweet"
void Window1::txtTweet_TextChanged(BoundedTextArea*) {}
void Window1::txtTweet_Opening(BoundedTextArea*) {}
void Window1::canHelpTweet_MouseEnter(Canvas*) {}
void Window1::pbTweetGEN_Pressed(CustomButton*) {}
void Window1::pbTweetTest_Pressed(CustomButton*) {}
void Window1::pbVorlesenTweet_Pressed(CustomButton*) {}

// text-line font and position, logo size
void Window1::sliderPixelCanvas2_ValueChanged(QSlider*) {}
