/*
 * Takes the text of a post and makes from it a compose link, which either becomes the code's
 * payload or is opened as a test. Each change of the text updates the counter, its colour and the
 * three buttons, which the table starts disabled because there is no text yet. Both the generate
 * and the test handler get their link from composeLink, so what is tested is what the code will
 * carry. CreateControls has to run before the other methods, which use its controls.
 */
#include "mainwindow/pages/TweetPage.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "forms/PageRows.h"
#include "generation/content/TextPageTools.h"
#include "generation/content/TweetPayload.h"
#include "mainwindow/Window1_PagesData.h"
#include "platform/Platform.h"
#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"

using namespace ControlTable;
using namespace PageRows;

TweetPage::TweetPage(QWidget* parent)
    : ContentPage(parent)
{
}

void TweetPage::CreateControls(QWidget* root)
{
    using P = TweetPage;
    // clang-format off
    build(*this, root, {
        label(&P::Label32, "Label32", here, 43, 532, 765, 28, L | T | R, 0)
            .text(QT_TR_NOOP("Geben Sie hier einen Text ein, welcher nach dem Abscannen vom Nutzer auf X (ehemals "
                             "Twitter) gepostet werden kann."))
            .multiline(),
        label(&P::Label31, "Label31", here, 43, 500, 346, 20, L | T, 1)
            .text(QT_TR_NOOP("X (ehemals Twitter) Tweet")).font(0, Bold),
        field(&P::txtTweet, "txtTweet", here, 43, 563, 472, 78, L | T | R | B, 4)
            .name(QT_TR_NOOP("Tweet"))
            .with([](BoundedTextArea* a) { a->setMaximumCharactersAllowed(280); })
            .on(&QPlainTextEdit::textChanged, &P::txtTweet_TextChanged)
            .onOpening(&P::txtTweet_Opening),
        label(&P::txtZeichenTweet, "txtZeichenTweet", here, 43, 642, 162, 20, L | B, 5,
              PagesData::CounterGrey)
            .text(QStringLiteral("X Zeichen"))
            .font(11),
        icon(&P::canHelpTweet, "canHelpTweet", here, 520, 625, R | B, 7,
             "questionmark2x")
            .name(QT_TR_NOOP("Hilfe und Beispiel für einen X (ehemals Twitter) Tweet"))
            .onMouseDown(&P::canHelpTweet_MouseDown)
            .onMouseEnter(&P::canHelpTweet_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        plain(&P::pbTweetGEN, "pbTweetGEN", here, 679, 563, 129, 22, T | R, 8)
            .text(QT_TR_NOOP("Generieren"))
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbTweetGEN_Pressed),
        plain(&P::pbTweetTest, "pbTweetTest", here, 538, 563, 129, 22, T | R, 9)
            .text(QT_TR_NOOP("Testen"))
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbTweetTest_Pressed),
        plain(&P::pbVorlesenTweet, "pbVorlesenTweet", here, 421, 646, 94, 22, T | R, 10)
            .text(QT_TR_NOOP("Vorlesen"))
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbVorlesenTweet_Pressed),
    });
    // clang-format on
}

namespace {

// The table gives the counter its first colour from PagesData; this one applies from the first
// text change on. A different grey has to be set in both places.
const QColor CounterGrey(139, 139, 139);
const QColor CounterAtLimit(255, 45, 0);

} // namespace

void TweetPage::changeEvent(QEvent* event)
{
    // Guards against a language change that arrives before CreateControls, when there is no
    // counter to write to.
    if (event->type() == QEvent::LanguageChange && txtZeichenTweet)
        showCount();
    ContentPage::changeEvent(event);
}

void TweetPage::showCount()
{
    // Counts with characterCount, as the limit check and the choice of scale do, so the number
    // shown is the one they work with.
    txtZeichenTweet->setText(tr("%1 Zeichen").arg(TextPageTools::characterCount(txtTweet->toPlainText())));
}

void TweetPage::focusTweet()
{
    txtTweet->setFocus();
}

QString TweetPage::composeLink() const
{
    // The service has moved hosts before; the setting follows it without a new program.
    return TweetPayload::link(txtTweet->toPlainText(),
                              serviceAddress(QStringLiteral("settTweetURL"), QStringLiteral("https://x.com")));
}

void TweetPage::txtTweet_TextChanged(BoundedTextArea* sender)
{
    const qsizetype length = TextPageTools::characterCount(sender->toPlainText());
    // Starts from grey on every change, so the counter loses its warning colour as soon as the
    // text drops below the limit again.
    QColor colour = CounterGrey;
    const bool any = length > 0;
    pbTweetTest->setEnabled(any);
    pbTweetGEN->setEnabled(any);
    pbVorlesenTweet->setEnabled(any);
    showCount();
    // Tests for exactly the limit: one character fewer stays grey and silent. A change that leaves
    // the count at the limit, such as swapping one letter for another, can play the sound again.
    if (length == TweetPayload::MaximumCharacters) {
        colour = CounterAtLimit;
        Platform::instance().playSound(QStringLiteral("scale-e6.mp3"));
    }
    setTextColor(txtZeichenTweet, colour);
}

// Puts a real count in place of the table's "X Zeichen", which stands there until the text changes
// or the language does.
void TweetPage::txtTweet_Opening(BoundedTextArea*)
{
    showCount();
}

bool TweetPage::canHelpTweet_MouseDown(Canvas*, int, int)
{
    openHelpPage(QStringLiteral("/VLNR/b/E678B082-9A37-4470-A78F-0E6EAAB7F7EC/Eingabe"));
    return false;
}

void TweetPage::canHelpTweet_MouseEnter(Canvas* sender)
{
    helpIconEnter(sender, tr("Hilfe und Beispiel für einen X (ehemals Twitter) Tweet"), 200);
}

void TweetPage::pbTweetGEN_Pressed(CustomButton*)
{
    // The scale follows the length of the post as typed, not that of the finished link, which also
    // holds the service's address.
    presetScale(TweetPayload::scaleRow(TextPageTools::characterCount(txtTweet->toPlainText())));
    setPayload(composeLink());
}

void TweetPage::pbTweetTest_Pressed(CustomButton*)
{
    // fromEncoded takes the link as already percent-encoded, so a %20 in it is not escaped a
    // second time. toLatin1 cannot carry characters outside Latin-1, so the link has to have them
    // escaped by this point.
    Platform::openLink(QUrl::fromEncoded(composeLink().toLatin1()), Platform::LinkSchemes::Web, this);
}

void TweetPage::pbVorlesenTweet_Pressed(CustomButton*)
{
    readAloud(txtTweet->toPlainText());
}
