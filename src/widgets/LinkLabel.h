#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

// A label that acts as a hyperlink: link colour at rest, highlight colour while hovered or
// pressed, optional underline, finger cursor and address tooltip; a click released over it
// opens URL through Platform::instance().openUrl. It sizes itself to its text when first
// shown.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // Opened by a click; also the tooltip when ShowTooltipURL is set.
    QString URL;
    QColor LinkColor{0, 0, 255};
    QColor HighlightColor{0, 128, 255};
    bool UnderlineLink = true;
    // Finger cursor on hover.
    bool MousePointer = false;
    bool ShowTooltipURL = false;
    // Underline only while hovered.
    bool LineMouseover = false;

signals:
    // Label coordinates; raised after the label's own handling.
    void MouseDown(int x, int y);
    void MouseEnter();
    void MouseExit();
    void MouseUp(int x, int y);
    // Once, after the label has sized itself when first shown.
    void Open();

protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setTextColor(const QColor& color);
    void setUnderline(bool underline);

    bool opened = false;
};
