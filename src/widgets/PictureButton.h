#pragma once

#include <QImage>
#include <QPushButton>

// A push button in the system's look that shows a picture, a caption or both. Tab
// reaches it, a click leaves the focus where it was (FocusRing). Pressed is QAbstractButton::clicked.
class PictureButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    // The picture at its own (device-independent) size; a null picture shows none.
    void setIconImage(const QImage& picture);
    // Icon at the left edge, `iconOffset` pixels in; the caption after it, `captionOffset`
    // pixels from the icon, aligned left or right in the room that is left. Without this
    // call icon and caption sit together in the middle, as on a plain button.
    void setSideLayout(int iconOffset, int captionOffset, Qt::Alignment captionAlignment = Qt::AlignLeft);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_side = false;
    int m_iconOffset = 0;
    int m_captionOffset = 0;
    Qt::Alignment m_captionAlignment = Qt::AlignLeft;
};
