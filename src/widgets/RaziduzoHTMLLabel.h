#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QFont;

// A label that draws a small subset of HTML: <b>, <i>, <u>, <font face= size= color=>,
// <a href=> and the break tags. Rows are placed left, centred or right and the block at
// the top, middle or bottom; a press on a link raises LinkClick with its address.
//
// The label paints through an off-screen picture in device pixels, so its text stays
// sharp at every scale factor. The row, measuring and picture methods are public so that
// the layout rules can be checked one by one.
class RaziduzoHTMLLabel : public QWidget
{
    Q_OBJECT

public:
    // 0 (default) and 1 both place rows at the left edge.
    enum TextAlignments { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };
    enum VerticalAlignments { Top = 0, Middle = 1, Bottom = 2 };

    // One link of the last painting, in points of the label's own coordinates.
    struct Link
    {
        QString URL;
        int Row = 0;
        double X1 = 0;
        double X2 = 0;
        int Y1 = 0;
        int Y2 = 0;
    };

    explicit RaziduzoHTMLLabel(QWidget* parent = nullptr);

    QString Text() const { return mText; }
    void setText(const QString& text);
    int TextAlign() const { return mTextAlign; }
    void setTextAlign(int align);
    int TextAlignVertical() const { return mTextAlignVertical; }
    void setTextAlignVertical(int align);
    QColor LinkColor() const { return mLinkColor; }
    void setLinkColor(const QColor& color);
    // A factor on the height of rows; never below 1.
    double LineSpacing() const { return mLineSpacing; }
    void setLineSpacing(double spacing);
    // A factor on the advance of every character.
    double CharacterSpacing() const { return mCharacterSpacing; }
    void setCharacterSpacing(double spacing);

    // --- markup preparation ---
    // Joins the text's lines and turns the break tags into line feeds; an empty line
    // becomes one blank so that it keeps its height.
    void PrepText();
    QString WorkText() const { return m_workText; }
    // "#RRGGBB" (the "#" optional, either letter case) to an opaque colour; unreadable
    // pairs read as 0.
    static QColor HexToRGB(const QString& text);
    // Closes the most recent open tag of that name.
    static void RemoveFromArray(QStringList& tags, const QString& name);

    // --- rows (device pixels) ---
    // One row drawn into a transparent picture at most widthLimit wide; a null picture
    // for a row without visible characters. Appends the row's links to Links().
    QImage DrawHTMLTextRow(const QString& row, double widthLimit, double, double, int rowNumber);
    double GetHTMLTextWidth(const QString& row) const;
    double GetHTMLTextWidth2(const QString& row, double widthLimit) const;
    double GetHTMLTextHeight(const QString& row, double width = 0) const;
    static int GetLargest(const QList<double>& values);

    // --- the whole block (device pixels) ---
    QImage DrawHTMLText(double width, double height);

    // --- links (points) ---
    const QList<Link>& Links() const { return m_links; }
    std::optional<Link> LinkFromXY(int x, int y) const;
    void UpdateRowLinks(int row, int shift);
    void UpdateRowLinks(int row, int top, int bottom);

    // Device pixels per point.
    double ScaleFactor() const;

    // --- picture effects (unused by the label's own painting) ---
    // A picture's transparency stands in for the grey mask of older picture formats:
    // a mask grey level v is an alpha of 255 - v.
    static QImage Blur(const QImage& source, int radius, int mode, int axes, bool overlaySource);
    static QImage Resize(const QImage& source, int percent);
    static QImage Resize(const QImage& source, int percent, int method);
    static QImage Resize(const QImage& source, int width, int height, int sizing);
    static QImage MaskOfMask(const QImage& mask);
    static qint64 Average(const QList<qint64>& values);
    static QColor AverageColors(const QList<QColor>& colors);

signals:
    void LinkClick(const QString& url);
    void Open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The style a row's open tags give one character.
    struct Style
    {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        QString face;
        double size = 0;
        QColor color = Qt::black;
        QString href; // empty: not inside a link with an address
    };
    enum class Pass { Draw, Width, Width2, Height };

    Style styleFor(const QStringList& openTags, Pass pass) const;
    QFont fontFor(const Style& style) const;
    // Walks a row up to its first line feed: visit(character, open tags) for each visible
    // character (returning false ends the walk), closed(tag name) after each closing tag.
    template <typename Visit, typename Closed>
    void scanRow(const QString& row, Visit visit, Closed closed) const;

    QString mText;
    int mTextAlign = AlignDefault;
    int mTextAlignVertical = Top;
    QColor mLinkColor = Qt::black;
    double mLineSpacing = 1.0;
    double mCharacterSpacing = 1.0;

    QString m_workText;
    QList<Link> m_links;
    bool m_opened = false;
};
