#pragma once

#include <QStringList>

// The fixed choices of the prompt builder. The rows go into the prompts word for word, so
// they are German whatever the user-interface language is, and they never pass through a
// translation.
namespace PromptPickLists {

// "KEINE", then eleven groups, each headed by "# <group>" and, from the second on, set off
// by an empty row. Every row, header and empty row included, is an ordinary choice.
QStringList symbols();
// "<emoji> – <German name>"; some emoji are sequences (variation selector, joiner).
QStringList emoji();
QStringList colours();
QStringList styles();
QStringList forms();
QStringList languages();
// "Zeichen", "Wörter".
QStringList lengthUnits();
// "1" to "60".
QStringList counts();
QStringList colourConcepts();

// The rows a new window shows first.
inline constexpr int kFirstLanguage = 14;      // "Deutsch"
inline constexpr int kFirstLengthUnit = 1;     // "Wörter"
inline constexpr int kFirstLimit = 4;          // "5"
inline constexpr int kFirstVariantCount = 2;   // "3"
inline constexpr int kFirstColourConcept = 10; // "Tints (Hell)"

} // namespace PromptPickLists
