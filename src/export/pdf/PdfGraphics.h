#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;

// One drawing surface for a PDF page and for a picture, so the same calls draw the same
// page on both (the preview is the page drawn a second time). Units are points on the page
// and pixels on a picture, one to one; y grows downwards. The settings hold for the
// drawing that follows.
class PdfGraphics
{
public:
    // Draws through a painter that is already active on the page or the picture.
    PdfGraphics(QPainter& painter, double width, double height);

    double Width() const { return m_width; }
    double Height() const { return m_height; }

    bool AntiAliased = false;
    QColor DrawingColor = Qt::black;
    QString FontName = QStringLiteral("Helvetica");
    double FontSize = 12;
    bool Bold = false;
    double PenSize = 1;

    // The standard fonts by number, as the page's layout names them (1 is "Arial").
    static QString standardFont(int number);

    // The text with the baseline of its first line at y; every line break starts a new
    // line, and a wrap width above 0 also breaks between words so no line is wider.
    void DrawText(const QString& text, double x, double y, double wrapWidth = 0);
    // How far the text that DrawText would draw with the current settings reaches below the
    // baseline of its first line; 0 for a text with nothing to see.
    double TextDepth(const QString& text, double wrapWidth = 0);
    // How wide the widest line of the text is as DrawText draws it with the current
    // settings, without wrapping.
    double TextWidth(const QString& text);
    void DrawLine(double x1, double y1, double x2, double y2);
    // The source rectangle of the picture scaled into the destination rectangle; a
    // negative size stands for the picture's own.
    void DrawPicture(const QImage& picture, double x, double y, double width = -1, double height = -1,
                     double sourceX = 0, double sourceY = 0, double sourceWidth = -1, double sourceHeight = -1);

private:
    void apply();
    // Lays the text out as DrawText draws it, drawing it only when asked; its depth, and
    // the width of its widest line where asked.
    double flow(const QString& text, double x, double y, double wrapWidth, bool draw, double* width = nullptr);

    QPainter& m_painter;
    double m_width;
    double m_height;
};
