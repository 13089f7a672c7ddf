/*
 * Keeps the text area, its counter, its buttons and the payload in the code's model in step, in
 * both directions. Typed text goes from the area to the model and then out as payloadChanged; a
 * payload set elsewhere arrives through the model's payloadSet signal and is put into the area.
 * Two guards keep this from running in a circle: m_typing on the way out and a signal blocker on
 * the way in. CreateControls makes the controls and then the connection to the model, so it has to
 * run first.
 */
#include "mainwindow/pages/TextPage.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include "app/App.h"
#include "forms/PageRows.h"
#include "generation/QrCodeModel.h"
#include "generation/content/TextPageTools.h"
#include "mainwindow/Window1.h"
#include "mainwindow/Window1_PagesData.h"
#include "platform/Platform.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"

using namespace ControlTable;
using namespace PageRows;

TextPage::TextPage(QWidget* parent)
    : ContentPage(parent)
{
}

void TextPage::CreateControls(QWidget* root)
{
    using P = TextPage;
    // clang-format off
    build(*this, root, {
        ctl(&P::txtZeichen, "txtZeichen", here, 32, 653, 162, 20, L | B)
            .textColor(PagesData::CounterGrey).text(QStringLiteral("X Zeichen")).font(11),
        ctl(&P::TextArea1, "TextArea1", here, 32, 497, 788, 151, L | T | R | B)
            .name(QT_TR_NOOP("Text"))
            .background(kWhite).textColor(kBlack).tabIndex(1)
            .on(&QPlainTextEdit::textChanged, &P::TextArea1_TextChanged),
        plain(&P::PushButton1, "PushButton1", here, 740, 653, 80, 22, R | B, 5)
            .text(QT_TR_NOOP("Leeren"))
            .on(&QAbstractButton::clicked, &P::PushButton1_Pressed),
        plain(&P::pbVorlesen, "pbVorlesen", here, 648, 653, 80, 22, R | B, 6)
            .text(QT_TR_NOOP("Vorlesen"))
            .on(&QAbstractButton::clicked, &P::pbVorlesen_Pressed),
        plain(&P::pbVorlesen1, "pbVorlesen1", here, 556, 653, 80, 22, R | B, 7)
            .text(QT_TR_NOOP("Import"))
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseEnter(&P::pbVorlesen1_MouseEnter)
            .on(&QAbstractButton::clicked, &P::pbVorlesen1_Pressed)
            .onMouseExit(&P::txtName_MouseExit),
        // copies the payload into the text line
        plain(&P::chkWerbetextUebernehmen, "chkWerbetextUebernehmen", here, 278, 653, 266, 22,
              R | B, 8)
            .text(QT_TR_NOOP("Eingabe als \"Text im QR\" übernehmen"))
            .on(&CustomCheckBox::ValueChanged, &P::chkWerbetextUebernehmen_ValueChanged),
    });
    // clang-format on
    connect(&App::instance()->Code(), &QrCodeModel::payloadSet, this, &TextPage::Code_PayloadSet);
}

bool TextPage::takesOverPayload() const
{
    return chkWerbetextUebernehmen->isChecked();
}

namespace {

// Taken raw: a no-break space and a line separator stay what they are; only the breaks
// between paragraphs become line ends.
QString rawText(const QTextDocument* document)
{
    // toPlainText would turn a no-break space into a plain space and a line separator into a line
    // feed, and the payload would no longer be what was typed.
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

QString TextPage::rawPayload(const QPlainTextEdit* area)
{
    return rawText(area->document());
}

// Sends the text through a throwaway document, so it meets the same conversion as in the area:
// "a", CR LF, "b" comes back as "a", LF, "b". A caller can compare the result with rawPayload.
QString TextPage::asTyped(const QString& text)
{
    QTextDocument document;
    document.setPlainText(text);
    return rawText(&document);
}

void TextPage::focusAtEnd()
{
    TextArea1->setFocus();
    // textCursor() returns a copy; moving it does nothing on screen until setTextCursor hands it
    // back.
    QTextCursor caret = TextArea1->textCursor();
    caret.movePosition(QTextCursor::End);
    TextArea1->setTextCursor(caret);
}

void TextPage::showCount(const QString& payload)
{
    txtZeichen->setText(tr("%1 Zeichen").arg(TextPageTools::characterCount(payload)));
}

void TextPage::changeEvent(QEvent* event)
{
    // The counter's words are put together at run time, so a new language needs them built again.
    // The event can also come before CreateControls, while the area is still null.
    if (event->type() == QEvent::LanguageChange && TextArea1)
        showCount(rawPayload(TextArea1));
    ContentPage::changeEvent(event);
}

void TextPage::enableButtons(bool any)
{
    PushButton1->setEnabled(any);
    pbVorlesen->setEnabled(any);
}

void TextPage::TextArea1_TextChanged(QPlainTextEdit* sender)
{
    const QString payload = rawPayload(sender);
    enableButtons(!payload.isEmpty());
    showCount(payload);
    {
        // True only while setPayload runs, so Code_PayloadSet ignores the echo of this very text.
        // It is restored before payloadChanged goes out: a listener that then sets another payload
        // still gets it shown in the area.
        const QScopedValueRollback typing(m_typing, true);
        App::instance()->Code().setPayload(payload);
    }
    emit payloadChanged(payload);
}

void TextPage::Code_PayloadSet(const QString& payload)
{
    // Typed here (no second reading of the area on every key), or nothing the area would
    // show differently.
    if (m_typing || rawPayload(TextArea1) == payload)
        return;
    {
        // Without the blocker, setPlainText would run TextArea1_TextChanged and hand the payload
        // back to the model that has just sent it. With it, the buttons, the counter and
        // payloadChanged have to be seen to by hand below.
        const QSignalBlocker quiet(TextArea1);
        TextArea1->setPlainText(payload);
    }
    enableButtons(!payload.isEmpty());
    showCount(payload);
    emit payloadChanged(payload);
}

void TextPage::chkWerbetextUebernehmen_ValueChanged(CustomCheckBox* sender, bool)
{
    emit takeOverSwitched(sender->isChecked());
}

void TextPage::pbVorlesen1_MouseEnter(CustomButton* sender)
{
    helpIconEnter(sender, tr("Text aus Datei importieren."), 600);
}

void TextPage::pbVorlesen1_Pressed(CustomButton*)
{
    const QString path = Platform::instance().openFileName(this, QString(), tr("Textdateien (*.txt *.text)"));
    if (path.isEmpty())
        return;
    const TextPageTools::Import imported = TextPageTools::importFile(path);
    if (!imported.ok()) {
        message(imported.error);
        return;
    }
    // Signals stay on here, unlike in Code_PayloadSet: textChanged carries the imported text to
    // the model before the window is asked for the code.
    TextArea1->setPlainText(imported.text);
    // An empty file leaves no payload: the window says there is no input.
    if (Window1* w = mainWindow())
        w->QR();
}

void TextPage::pbVorlesen_Pressed(CustomButton*)
{
    readAloud(TextArea1->toPlainText());
}

void TextPage::PushButton1_Pressed(CustomButton*)
{
    // Clearing runs TextArea1_TextChanged, which empties the model's payload and disables this
    // very button; the focus then goes to the area so that typing can go on.
    TextArea1->clear();
    TextArea1->setFocus();
}
