#pragma once

#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>

class QLineEdit;

// A one-line field's text to a screen reader: its text, caret and selection as the field
// holds them (a masked field gives none of its characters), and its changes over the bus as
// typing makes them (TypedText). Both a field's own interface and a picker's, whose field
// lies inside it, read and change the text through this.
class LineEditText : public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

    void deleteText(int start, int end) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int start, int end, const QString& text) override;

protected:
    // The field whose text this is.
    virtual QLineEdit* lineEdit() const = 0;
};
