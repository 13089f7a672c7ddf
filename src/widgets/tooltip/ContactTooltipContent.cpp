#include "widgets/tooltip/ContactTooltipContent.h"

#include <QFrame>
#include <QLabel>
#include <QStringList>

namespace {
constexpr int BandHeight = 35;
constexpr int SideMargin = 20;

struct Design
{
    ContactTooltipContent::Note note;
    QSize size;
    QRgb band;
    int bodyTop;
    int bodyHeight;
    const char* title;
    // Lines of the body, joined with CR LF; no line end after the last.
    const char* body[5];
};

// clang-format off
const Design Designs[] = {
    {ContactTooltipContent::Note::VCard4De, {390, 204}, 0x0096FF, 47, 157,
     "Problem mit Umlauten behoben",
     {"Bislang konnten Umlaute (ä, ö, ü) auf dem Smartphone mit der vCard 4 nicht korrekt dargestellt werden.",
      "",
      "Dies wurde durch ein Charset behoben und sollte nun zu keinerlei Problemen führen.",
      "",
      "Die Faxnummer wird in der vCard 4.0 auch auf dem Smartphone korrekt dargestellt."}},
    {ContactTooltipContent::Note::VCard4En, {390, 204}, 0x0096FF, 47, 157,
     "Problem with umlauts fixed",
     {"Until now, umlauts (ä, ö, ü) could not be displayed correctly on smartphones with vCard 4.",
      "",
      "This has been fixed by a charset and should now not lead to any problems.",
      "",
      "The fax number is also displayed correctly on smartphones in vCard 4.0."}},
    {ContactTooltipContent::Note::NameDe, {486, 198}, 0xFF7E79, 42, 154,
     "Aufteilung durch Semikolon",
     {"Wenn Sie Vor- und Nachname jeweils getrennt voneinander in die jeweils dafür vorgesehenen "
      "Eingabefelder an das Smartphone übergeben wollen, dann geben Sie (umgekehrt) Nach- und "
      "Vorname mit einem Semikolon (;) getrennt voneinander ein.",
      "",
      "Beispiel:",
      "<Nachname>;<Vorname>;<zusätzliche Vornamen>;<Präfix>;<Suffix>",
      "Mustermann;Max;;Dr. med;"}},
    {ContactTooltipContent::Note::NameEn, {486, 198}, 0xFF7E79, 42, 154,
     "Division by semicolon",
     {"If you want to enter the first name and surname separately in the respective input fields "
      "on the smartphone, enter the surname and first name separated by a semicolon (;).",
      "",
      "Example:",
      "<last name>;<first name>;<additional first names>;<prefix>;<suffix>",
      "Mustermann;Max;;Dr. med;"}},
};
// clang-format on

const Design& designOf(ContactTooltipContent::Note note)
{
    for (const Design& d : Designs) {
        if (d.note == note)
            return d;
    }
    return Designs[0];
}
} // namespace

ContactTooltipContent::ContactTooltipContent(Note note, QWidget* parent)
    : QWidget(parent)
{
    const Design& design = designOf(note);
    setGeometry(0, 0, design.size.width(), design.size.height());
    setFocusPolicy(Qt::NoFocus);
    // No background of its own: the tooltip window shows through.
    setAutoFillBackground(false);
    const int w = design.size.width();

    m_rectangle1 = new QFrame(this);
    m_rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    m_rectangle1->setGeometry(0, 0, w, BandHeight);
    QPalette band = m_rectangle1->palette();
    band.setColor(QPalette::Window, QColor(design.band));
    m_rectangle1->setPalette(band);
    m_rectangle1->setAutoFillBackground(true);

    m_label1 = new QLabel(QString::fromUtf8(design.title), m_rectangle1);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(SideMargin, 4, w - 2 * SideMargin, 27);
    QFont titleFont = m_label1->font();
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    m_label1->setFont(titleFont);
    QPalette white = m_label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_label1->setPalette(white);
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setTextFormat(Qt::PlainText);

    QStringList lines;
    for (const char* line : design.body)
        lines.append(QString::fromUtf8(line));
    m_label2 = new QLabel(lines.join(QStringLiteral("\r\n")), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(SideMargin, design.bodyTop, w - 2 * SideMargin, design.bodyHeight);
    QPalette black = m_label2->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    m_label2->setPalette(black);
    m_label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label2->setWordWrap(true);
    // "<Nachname>;<Vorname>" is text, not markup.
    m_label2->setTextFormat(Qt::PlainText);
    m_bodyBottomGap = design.size.height() - design.bodyTop - design.bodyHeight;
    Label2_Opening(m_label2);
}

void ContactTooltipContent::Label2_Opening(QLabel* label)
{
    // Sizes are in the unit of the layout (device-independent pixels), so the text fits
    // the fixed boxes it was laid out for.
    QFont font = label->font();
    font.setPixelSize(13);
    label->setFont(font);
}

void ContactTooltipContent::resizeEvent(QResizeEvent* event)
{
    // The band and the title follow the right edge, the body all four edges.
    const int w = width();
    m_rectangle1->resize(w, BandHeight);
    m_label1->resize(w - 2 * SideMargin, m_label1->height());
    m_label2->resize(w - 2 * SideMargin, height() - m_label2->y() - m_bodyBottomGap);
    QWidget::resizeEvent(event);
}
