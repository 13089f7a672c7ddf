#pragma once

#include <QDialog>
#include <QString>

// A secondary window that a menu command opens: one at a time, modal to the whole program
// but shown without a nested event loop (the command returns at once and the window lives
// on until it is closed, then it is deleted). No key closes it unless it is made with
// EscKey::Closes; otherwise it closes through its close box or its own buttons.
class CommandWindow : public QDialog
{
    Q_OBJECT

public:
    enum class EscKey { Ignored, Closes };

    explicit CommandWindow(QWidget* parent = nullptr, EscKey esc = EscKey::Ignored);

    // Shows the window modally and brings it to the front; an open one is only raised.
    static void showModal(CommandWindow* window);

    // The text of the user's language: the German source translated in the context. The
    // English given here is shown only while the translation lacks the text; mark the
    // German with QT_TRANSLATE_NOOP so that it reaches the translation.
    static QString local(const char* context, const char* german, const char* english = nullptr);
    // A message of the program's own, in the user's language (as local).
    static QString say(const char* context, const char* german, const char* english = nullptr);
    // Two paragraphs of a label, with an empty line between them.
    static QString paragraphs(const QString& first, const QString& second);
    // The user's language code; "DE" before the application object exists.
    static QString language();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    EscKey m_esc;
};
