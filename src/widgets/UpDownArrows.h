#pragma once

#include <QWidget>

// A narrow pair of arrow buttons, one above the other. Holding a button down repeats it.
class UpDownArrows : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownArrows(QWidget* parent = nullptr);

signals:
    void UpPressed();
    void DownPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
