#pragma once

#include <QDialog>
#include <QImage>

class Canvas;
template <typename Window>
class SingleWindow;

// The editor's code preview: the code of the current payload, stretched over a 200 x 200
// canvas, and nothing else. A click, Esc or the close box closes it.
class frmTesten : public QDialog
{
    Q_OBJECT

public:
    // The one open preview, or a new one (not shown yet), drawn from the code as it is now.
    static frmTesten* instance();
    static bool isOpen();
    // Shows the preview modal over the program and returns at once.
    static frmTesten* openWindow();

    // The bare code picture of the code model: the picture the main window's preview shows
    // under its logo and text line. Null when there is no code (an empty payload).
    static QImage codePicture();

    Canvas* Canvas1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class SingleWindow<frmTesten>;
    frmTesten();
    void Layout();
    void CreateControls();
    void Event_Opening();
    bool Canvas1_MouseDown(Canvas* sender, int x, int y);
    void Canvas1_MouseEnter(Canvas* sender);
};
