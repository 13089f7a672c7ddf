#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// A colour choice without a face of its own: Show opens the colour dialog (through the
// platform, so tests can answer it); a chosen colour arrives as ColorSelected, and
// Closed follows in any case.
class ColorPicker : public QObject
{
    Q_OBJECT

public:
    explicit ColorPicker(QObject* parent = nullptr);

    // The dialog offers the opacity as well; every picker of the program has it on, as the
    // colours it chooses keep their alpha byte.
    bool HasAlpha = true;
    // The window the dialog belongs to.
    void setParentWindow(QWidget* window) { m_window = window; }
    QWidget* parentWindow() const { return m_window; }

    void Show(const QColor& initial, const QString& title = QString());

signals:
    void ColorSelected(const QColor& color);
    void Closed();

private:
    QPointer<QWidget> m_window;
};
