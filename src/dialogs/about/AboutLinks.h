#pragma once

#include <QString>

// The addresses the about and rating windows lead to, and the mail links they hand to the
// desktop's mail program.
namespace AboutLinks {

// The maker's web site, support mail address, the page about this release's code name and
// the web site of the GUI framework the program is built on.
QString developerSite();
QString supportMail();
QString infoPage();
QString frameworkSite();
// The newsletter sign-up page (the same one the menu and the rating prompt open).
QString newsletter();
// This release's code name.
QString codename();

// The program's version, its four numbers joined by "." ("7.8.1.1").
QString version();
// A number as text without a locale: "." as decimal separator, no trailing zeros (4, 3.5).
QString number(double value);

// Percent-encodes a text for a mail link: UTF-8, everything but letters, digits and "-._~"
// written as %XX (a blank as %20), so no character of it can end the subject or body or
// start another field.
QString encode(const QString& text);

// "mailto:" the address, with the encoded subject and, when given, the encoded body.
QString mail(const QString& address, const QString& subject, const QString& body = QString());

// The mail link of a rating in the language "DE" or "EN" (any letter case); empty for any
// other language. The message's line breaks, whatever their form, become CR LF.
QString ratingMail(const QString& language, double stars, const QString& message, bool publish);

} // namespace AboutLinks
