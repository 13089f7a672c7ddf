#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// The captions, cue texts and help tags of the extra contact fields window and the
// name-format assistant in German and English, as tables.
class ContactFieldTexts
{
    Q_DECLARE_TR_FUNCTIONS(ContactFieldTexts)

public:
    enum class Window { MehrFelder, NameHilfe };

    // The program's language code in capitals ("DE", "EN", or whatever else is set).
    static QString language();

    // A field's cue text and help tag, which always say the same.
    static void setHint(QLineEdit* field, const QString& text);
    static std::function<void(QLineEdit*)> hint(const QString& text);

    // The explanation on the card at the top of the window, German.
    static QString cardText();
    // The explanation above the assistant's fields, German.
    static QString assistantText();

    // Sets the texts of one window in the language; another code than "DE" or "EN"
    // changes nothing. exampleOnly: only the cue texts, help tags and the note's caption
    // that the example contact sets again.
    static void apply(QWidget* window, Window which, const QString& language, bool exampleOnly = false);
};
