#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>

class QKeyEvent;

// The base of every content that a modal overlay shows. A content reports back through two
// channels: it raises Action with a dictionary when the user has made a choice, and the
// release of a key is sorted into Enter, Escape or any other key.
class RaziduzoModalContainer : public QWidget
{
    Q_OBJECT

public:
    explicit RaziduzoModalContainer(QWidget* parent = nullptr);

    // Sorts a released key by the code of its first character: 3 or 13 raise
    // EnterKeyPressed, 27 EscapeKeyPressed, anything else KeyPressed with the text.
    virtual void onKeyUp(const QString& key);
    // Raises Shown; called by the overlay when the content has come into view.
    void RaiseShown();

    // The text a key event stands for: its text, or the control character of Return,
    // Enter and Escape where the platform gives none.
    static QString KeyText(const QKeyEvent* event);

signals:
    // What the content sends; every listener receives this very dictionary.
    void Action(QVariantMap& data);
    void EnterKeyPressed();
    void EscapeKeyPressed();
    void KeyPressed(const QString& key);
    // When the content is first shown.
    void Opening();
    void Shown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_opened = false;
};
