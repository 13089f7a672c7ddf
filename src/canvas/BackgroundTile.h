#pragma once

#include "widgets/Canvas.h"

// A canvas that acts as a button: the designer's thumbnails and icons. It reports the
// press and the pointer entering and leaving it; what they do belongs to the window.
class BackgroundTile : public Canvas
{
    Q_OBJECT

public:
    explicit BackgroundTile(QWidget* parent = nullptr);

signals:
    void MouseDown();
    void MouseEnter();
    void MouseExit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// A filled rectangle with optional round corners: the designer's heading bars and the
// frame of the hover preview.
class FilledShape : public QWidget
{
    Q_OBJECT

public:
    FilledShape(const QColor& fill, int cornerSize, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    int m_corner;
};
