#pragma once

#include <QDialog>
#include <QString>

// A secondary window that a menu command opens: one at a time, modal to the whole program
// but shown without a nested event loop (the command returns at once and the window lives
// on until it is closed, then it is deleted). Neither Esc nor any other key closes it: it
// closes through its close box or its own buttons.
class CommandWindow : public QDialog
{
    Q_OBJECT

public:
    explicit CommandWindow(QWidget* parent = nullptr);

    // Shows the window modally and brings it to the front; an open one is only raised.
    static void showModal(CommandWindow* window);

    // The text of the user's language: German for "DE" (the source text of the
    // translation), English for "EN", and no text for any other code, so the caller keeps
    // the German text the control was made with.
    static QString local(const char* context, const char* german, const char* english);
    // A message of the program's own: English for "EN", German for any other code.
    static QString say(const char* context, const char* german, const char* english);
    // Two paragraphs of a label, with an empty line between them.
    static QString paragraphs(const QString& first, const QString& second);
    // The user's language code; "DE" before the application object exists.
    static QString language();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
