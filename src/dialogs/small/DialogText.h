#pragma once

#include <QString>

// Texts of the small dialogs, the about and the rating window. They follow the language
// code the user chose last (App::Sprache), which the language window changes before the
// main window is switched over: a window opened in between already speaks the new language.
namespace DialogText {

// "DE" or "EN" for a code that is one of them in any letter case; empty for any other.
QString normalised(const QString& code);

// The text in that language: the German source for "DE", its English translation for "EN"
// (the German text while no finished translation exists), and a null string for any other
// code, so the caller keeps the German caption the control was made with.
QString in(const QString& code, const char* context, const char* german);

// The same in the language of App::Sprache ("DE" before the application object exists).
QString local(const char* context, const char* german);

// The user's language code as App::Sprache holds it.
QString language();

} // namespace DialogText
