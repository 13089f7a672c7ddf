#include "mainwindow/pages/TweetPage.h"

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

TweetPage::TweetPage(QWidget* parent)
    : ContentPage(parent)
{
}

void TweetPage::createControls(QWidget* root)
{
    using P = TweetPage;
    build(*this, root, {
        label(&P::Label32, "Label32", here, 43, 532, 765, 28, L | T | R, 0)
            .text("Geben Sie hier einen Text ein, welcher nach dem Abscannen vom Nutzer auf X "
                  "(ehemals Twitter) gepostet werden kann.")
            .multiline(),
        label(&P::Label31, "Label31", here, 43, 500, 346, 20, L | T, 1)
            .text("X (ehemals Twitter) Tweet").font(0, Bold),
        field(&P::txtTweet, "txtTweet", here, 43, 563, 472, 78, L | T | R | B, 4)
            .with([](BoundedTextArea* a) { a->setMaximumCharactersAllowed(280); })
            .on(&QPlainTextEdit::textChanged, &P::txtTweet_TextChanged)
            .onOpening(&P::txtTweet_Opening),
        label(&P::txtZeichenTweet, "txtZeichenTweet", here, 43, 642, 162, 20, L | B, 5,
              PagesData::CounterGrey)
            .text("X Zeichen")
            .font(11),
        icon(&P::canHelpTweet, "canHelpTweet", here, 520, 625, R | B, 7,
             "questionmark2x")
            .onMouseDown(&P::canHelpTweet_MouseDown)
            .onMouseEnter(&P::canHelpTweet_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        plain(&P::pbTweetGEN, "pbTweetGEN", here, 679, 563, 129, 22, T | R, 8)
            .text("Generieren")
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbTweetGEN_Pressed),
        plain(&P::pbTweetTest, "pbTweetTest", here, 538, 563, 129, 22, T | R, 9)
            .text("Testen")
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbTweetTest_Pressed),
        plain(&P::pbVorlesenTweet, "pbVorlesenTweet", here, 421, 646, 94, 22, T | R, 10)
            .text("Vorlesen")
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbVorlesenTweet_Pressed),
    });
}

void TweetPage::txtTweet_TextChanged(BoundedTextArea*) {}
void TweetPage::txtTweet_Opening(BoundedTextArea*) {}
bool TweetPage::canHelpTweet_MouseDown(Canvas*, int, int) { return false; }
void TweetPage::canHelpTweet_MouseEnter(Canvas*) {}
void TweetPage::pbTweetGEN_Pressed(CustomButton*) {}
void TweetPage::pbTweetTest_Pressed(CustomButton*) {}
void TweetPage::pbVorlesenTweet_Pressed(CustomButton*) {}
