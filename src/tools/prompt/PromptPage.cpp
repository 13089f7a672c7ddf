/*
 * Gives the prompt pages their common behaviour, so that a page adds its own choices and its own
 * way to build a prompt. A finished prompt goes through showPrompt into the text area, and from
 * then on the area is the one store: prompt() reads it back, so edits by the user are part of what
 * is copied. The icon and text handlers turn input into signals and leave copying and help to
 * whoever is connected.
 */
#include "tools/prompt/PromptPage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "widgets/Canvas.h"
#include "widgets/PagePanel.h"

PromptPage::PromptPage(QWidget* parent)
    : QWidget(parent)
{
}

void PromptPage::takePlace(PagePanel* panel, int index)
{
    panel->setPage(index, this);
    ControlTable::adoptPage(panel, this);
}

QString PromptPage::prompt() const
{
    return promptArea()->toPlainText().trimmed();
}

bool PromptPage::closesOnEsc(QWidget*, QKeyEvent* key)
{
    // The key code alone is compared, so Esc closes the window with Shift or Ctrl held down too.
    if (key->key() != Qt::Key_Escape)
        return false;
    window()->close();
    return true;
}

bool PromptPage::canHelpPrompt_MouseDown(Canvas*, int, int)
{
    emit helpRequested();
    return false;
}

void PromptPage::canHelpPrompt_MouseEnter(Canvas* icon)
{
    icon->setCursor(Qt::PointingHandCursor);
    icon->setToolTip(tr("Hilfe zum Prompt-Generator."));
}

bool PromptPage::canPromptKopieren_MouseDown(Canvas*, int, int)
{
    emit copyRequested(prompt());
    return false;
}

void PromptPage::canPromptKopieren_MouseEnter(Canvas* icon)
{
    icon->setCursor(Qt::PointingHandCursor);
    icon->setToolTip(tr("Der generierte Prompt wird an die Zwischenablage übergeben."));
}

void PromptPage::icon_MouseExit(Canvas*)
{
    window()->unsetCursor();
}

bool PromptPage::txtPrompt_KeyDown(QPlainTextEdit* area, QKeyEvent* key)
{
    return closesOnEsc(area, key);
}

void PromptPage::txtPrompt_TextChanged(QPlainTextEdit* area)
{
    // The AI buttons follow the text as it stands after the change, so they are never
    // enabled over an empty area or disabled over a prompt.
    emit promptPresent(!area->toPlainText().trimmed().isEmpty());
}

void PromptPage::showPrompt(const QString& prompt)
{
    promptArea()->setPlainText(prompt);
    // Sent after the text is set, so a slot that calls prompt() reads the new text.
    emit promptBuilt();
}

void PromptPage::pageLabel(QWidget* label)
{
    auto* text = static_cast<QLabel*>(label);
    text->setTextFormat(Qt::PlainText);
    text->setAutoFillBackground(true);
}

void PromptPage::whiteField(QWidget* field)
{
    QPalette palette = field->palette();
    // The Disabled group is left out, so a disabled field keeps its own look instead of black on
    // white.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
}

void PromptPage::promptAreaStyle(QPlainTextEdit* area)
{
    whiteField(area);
    // Tab moves on to the next control instead of putting a tab character into the prompt.
    area->setTabChangesFocus(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void PromptPage::copyIcon(Canvas* icon)
{
    icon->setBackdrop(Assets::picture(QStringLiteral("clipboard2x")).image());
}

void PromptPage::helpIcon(Canvas* icon)
{
    icon->setBackdrop(Assets::picture(QStringLiteral("questionmark2x")).image());
}

void PromptPage::createButton(QWidget* button)
{
    // In a dialog, Enter presses an auto-default button; with this off, Enter in another field
    // does not set off the button.
    static_cast<QPushButton*>(button)->setAutoDefault(false);
}

void PromptPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
