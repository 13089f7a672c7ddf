#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// A horizontal bar that the user drags up and down to share the window's height between
// the controls above it and those below it. Controls above keep their top and their
// bottom edge follows the bar; controls below keep their bottom and their top edge
// follows the bar.
// The bar never leaves less than MinBeforeArea pixels above it or MinAfterArea pixels
// below it, also after its parent has changed size. Attached controls follow the bar while
// it is dragged, keeping the gap they had to it when they were attached.
class WindowSplitter : public QWidget
{
    Q_OBJECT

public:
    explicit WindowSplitter(QWidget* parent = nullptr);

    int MinBeforeArea = 0;
    int MinAfterArea = 0;

    // Attaches a control above (before) or below (after) the bar.
    void AddControl(QWidget* control, bool before);

    // The bar's top in its parent, in pixels.
    int Position() const { return y(); }
    void setPosition(int top);
    // Puts the bar back within its limits after its parent has changed size (a bar that
    // keeps its distance to the bottom would leave the parent's top edge behind), and the
    // attached controls with it.
    void keepWithinParent() { setPosition(Position()); }

signals:
    // The bar is shown for the first time and asks for its place.
    void InitialPosition();
    // The mouse button was released after a press on the bar (bar coordinates).
    void MouseUp(int x, int y);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Attached
    {
        QPointer<QWidget> control;
        int gap = 0; // pixels between the control and the bar
    };
    void placeAttached();

    QList<Attached> m_before;
    QList<Attached> m_after;
    bool m_placed = false;
    int m_grab = -1; // press offset inside the bar while dragging
};
