#pragma once

#include <QString>

// The three prompts of the prompt builder, made from the choices of their pages. The
// templates are German whatever the user-interface language is: they are addressed to the
// AI service, not to the user. Lines are joined by the platform's line end, with none
// after the last line.
namespace PromptTemplates {

// A chosen row goes into a template upper-cased and in square brackets.
QString bracketed(const QString& row);

// The emoji at the start of an emoji row ("❤️ – rotes Herz" gives "❤️"), whole: a
// sequence of several code points stays one emoji.
QString emojiOf(const QString& emojiRow);

struct IconChoices
{
    QString style;
    QString colour;
    QString form;
    QString symbol;        // a row of the symbol list
    QString emojiRow;      // a row of the emoji list
    bool useEmoji = false; // the emoji, not the symbol, stands in the middle
    bool transparent = false;
    bool usageAgreement = false;
};
QString iconPrompt(const IconChoices& choices);

struct HookChoices
{
    QString text; // the user's text; blanks around it are dropped
    bool variants = false;
    QString variantCount;
    QString limit; // a count
    QString unit;  // "Zeichen" or "Wörter"
    bool noEmoji = false;
    bool noSpecialCharacters = false;
    bool noAbbreviations = false;
    bool noHashtags = false;
    bool calmTone = false;
    bool variedWording = false;
    QString language;
};
QString hookPrompt(const HookChoices& choices);

struct CanvasChoices
{
    QString style;
    QString colour;
    QString harmony;
    QString description; // inserted as typed, blanks around it dropped
    bool usageAgreement = false;
};
QString canvasPrompt(const CanvasChoices& choices);

} // namespace PromptTemplates
