#pragma once

#include <QImage>
#include <QPushButton>

// A push button in the system's look that shows a picture, a caption or both. It never
// takes the keyboard focus. Pressed is QAbstractButton::clicked.
class PictureButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    // The picture at its own (device-independent) size; a null picture shows none.
    void setIconImage(const QImage& picture);
};
