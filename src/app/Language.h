#pragma once

#include <QString>

// The user-interface language. Every text of the program is written in German (the source
// language of tr()); English is a translation embedded in the program. Switching installs
// or removes that translator, and Qt's own translation for German (its dialogs, buttons and
// messages are English in themselves) is installed while the interface is German. Qt then
// sends QEvent::LanguageChange to every widget, and each window sets its texts again in its
// changeEvent.
namespace Language {

// Switches to "DE" or "EN" and keeps App::Sprache in step; the start applies "DE" for Qt's
// texts. The windows have rebuilt their texts when it returns. Any other code changes nothing and gives false, as does an English
// translation that cannot be loaded.
bool apply(const QString& code);

// Whether the program has texts in a language code ("DE" or "EN"). A code App::Sprache may
// hold that is neither gets no notes where a text exists only in those two.
bool isSpoken(const QString& code);

// The language the texts are in now: "EN" while the English translation is installed,
// otherwise "DE".
QString current();

} // namespace Language
