/*
 * Holds the colours and line width that paintEvent reads. Changes go through the setters, because
 * they also request the repaint.
 */
#pragma once

#include <QColor>
#include <QWidget>

// An ellipse that fills its rectangle: FillColor inside a BorderColor line.
class Oval : public QWidget
{
    Q_OBJECT

public:
    explicit Oval(QWidget* parent = nullptr);

    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor& color);
    QColor BorderColor() const { return m_border; }
    void setBorderColor(const QColor& color);
    double BorderThickness() const { return m_thickness; }
    // Zero or less draws no border line.
    void setBorderThickness(double thickness);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill{Qt::white};
    QColor m_border{Qt::black};
    double m_thickness = 1.0;
};
