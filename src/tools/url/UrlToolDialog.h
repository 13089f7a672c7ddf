#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class QKeyEvent;
class QPainter;

// What the URL tool windows share: a fixed-size dialog that lives while it is open
// (deleted on close), shown modal over the whole program without a nested event loop,
// closed by Esc, and rebuilding its texts whenever the user-interface language changes.
// Each is the one window of its kind (SingleWindow).
class UrlToolDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows the window modal and in front. The caller goes on at once; the window ends
    // itself when it is closed.
    void showModal();

    // The Esc handler that the windows' text fields share: Esc closes the window and is
    // taken, every other key goes on to the field.
    bool closesOnEsc(QWidget* control, QKeyEvent* key);

    // Opens a link that the user typed or the encoder made in the browser. Only web pages
    // (http and https) are opened; anything else is refused with a message.
    static bool openWebLink(const QString& text, QWidget* parent);

    // The dark header band of the tool windows: one line per pixel row, from
    // RGB(55, 72, 104) at the top to RGB(34, 45, 67) on the lower edge.
    static void paintHeader(QPainter& painter, const QSize& size);

protected:
    UrlToolDialog(const char* name, QSize size);

    // Sets every text of the window in the current language.
    virtual void retranslateUi() = 0;

    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
