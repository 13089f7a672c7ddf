#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>

class QAbstractButton;
class QKeyEvent;

// The base of every content that a modal overlay shows. A content reports back through two
// channels: it raises Action with a dictionary when the user has made a choice, and the
// release of a key is sorted into Enter, Escape or any other key.
class RaziduzoModalContainer : public QWidget
{
    Q_OBJECT

public:
    explicit RaziduzoModalContainer(QWidget* parent = nullptr);

    // What a released key means to a content. Keys are told by the key itself, never by the
    // text a platform puts with it: Ctrl+C carries the character 3, Ctrl+M 13 and Ctrl+[ 27
    // on some platforms, and none of them is Enter or Escape.
    enum class KeyMeaning { Enter, Escape, Other };
    static KeyMeaning meaningOf(const QKeyEvent& event);

    // Sorts a released key: Return or Enter presses the content's button that has the focus,
    // as a click would; with no button focused it raises EnterKeyPressed. Escape raises
    // EscapeKeyPressed, anything else KeyPressed with the key's text.
    virtual void onKeyUp(const QKeyEvent& event);
    // Raises Shown; called by the overlay when the content has come into view.
    void RaiseShown();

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
    // The push button of this content that has the keyboard, if any.
    QAbstractButton* focusedButton() const;

    bool m_opened = false;
};
