#pragma once

// The text fields to a screen reader: what Qt's own interfaces read of a one-line field and
// of a text area with a character limit, while whatever changes the text over the
// accessibility bus (setting it, inserting, deleting, cutting, pasting) goes the way typing
// goes (TypedText). Qt's own write the text past the field's validator, and into a text area
// past its limit, so a field could show what no key can type and the output would not carry.

#include <QString>

class QAccessibleInterface;
class QObject;

namespace AccessibleFields {

// The interface of a field of this class (as the factory is asked, class by class up from
// the object's own), or nullptr where Qt's own interface serves.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object);

} // namespace AccessibleFields
