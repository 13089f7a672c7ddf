#pragma once

#include <QString>


class QLineEdit;
class QWidget;

// What the form pages do with the window: write the payload (the text area's change
// regenerates and checks the code), preset the scale, tell the user, open a test link.
namespace FormActions {

// The whole payload replaced; the payload area's change does the rest.
void writePayload(const QString& payload);
// Selects a row of the scale popup, whose own handler applies it, while the settings let
// the generate buttons choose their scale.
void presetScale(int row);
// A toast of the window (kinds of ToastControl: 0 information, 1 warning, 2 error,
// 3 success) at the width the settings ask for.
void toast(int kind, const QString& title, const QString& message);
// Opens a link that the user could have typed or pasted: http, https and mailto only;
// anything else is refused with a warning toast and nothing is opened.
void openTestLink(const QString& link);

// Writes `text` into the field only when it differs, caret at the end, so the change
// this causes finds nothing more to do.
void rewrite(QLineEdit* field, const QString& text);
// Upper case for IBAN and BIC fields; the caret stays where it was.
void upperCase(QLineEdit* field);

// The pointing hand over an icon and its help tag in the program's language; for another
// language code the icon keeps the tag it had.
void pointWithTip(QWidget* icon, const QString& tip);

// An address of an outside service: the setting `key`, or `fallback` when it is unset or
// not an https address.
QString serviceAddress(const QString& key, const QString& fallback);

} // namespace FormActions
