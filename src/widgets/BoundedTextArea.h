#pragma once

#include <QPlainTextEdit>

// A text area that takes at most MaximumCharactersAllowed characters from the user
// (0: no limit), counted as the user sees them (an emoji is one). Typing, pasting, dropping
// and input-method text beyond the limit is cut to what still fits, never inside a
// character; text set by code is taken as it is.
class BoundedTextArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit BoundedTextArea(QWidget* parent = nullptr);

    int MaximumCharactersAllowed() const { return m_maximum; }
    void setMaximumCharactersAllowed(int maximum);

    // Characters the user may still add when the current selection is replaced.
    int room() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int m_maximum = 0;
};
