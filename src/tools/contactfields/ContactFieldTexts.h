#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// The captions, cue texts and help tags of the extra contact fields window and the
// name-format assistant, as tables (German; English through the translation).
class ContactFieldTexts
{
    Q_DECLARE_TR_FUNCTIONS(ContactFieldTexts)

public:
    enum class Window { MehrFelder, NameHilfe };

    // A field's cue text and help tag, which always say the same.
    static void setHint(QLineEdit* field, const QString& text);
    static std::function<void(QLineEdit*)> hint(const QString& text);

    // The explanation on the card at the top of the window, German.
    static QString cardText();
    // The explanation above the assistant's fields, German.
    static QString assistantText();

    // Sets the texts of one window in the user's language. exampleOnly: only the cue texts,
    // help tags and the note's caption that the example contact sets again.
    static void apply(QWidget* window, Window which, bool exampleOnly = false);
};
