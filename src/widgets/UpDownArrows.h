#pragma once

#include <QWidget>

// A narrow pair of arrow buttons, one above the other. Holding a button down repeats it;
// each is a Tab stop that Space or Return presses.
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
    bool eventFilter(QObject* watched, QEvent* event) override;
};
