#include "export/pdf/frmPDF.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include "export/UnmadePicture.h"
#include "export/embed/EmbedDialog.h"
#include "export/embed/EmbedText.h"
#include "export/pdf/PdfGraphics.h"
#include "forms/AccessibleControls.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/ModalWindow.h"

using namespace ControlTable;

namespace {

template <typename Control>
Control* control(QWidget* parent, const char* name, const QRect& rect, int locks = L | T)
{
    auto* w = new Control(parent);
    w->setObjectName(QString::fromUtf8(name));
    place(w, rect);
    anchor(w, locks);
    return w;
}

// A control given fixed colours keeps the desktop's greyed look while it is disabled, so
// the information left out of a code-only page shows as such.
void greyWhenDisabled(QWidget* w)
{
    const QPalette standard = QApplication::palette(w);
    QPalette palette = w->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Base})
        palette.setColor(QPalette::Disabled, role, standard.color(QPalette::Disabled, role));
    w->setPalette(palette);
}

QLabel* label(QWidget* parent, const char* name, const QRect& rect, const QString& text, Qt::Alignment align)
{
    auto* l = control<QLabel>(parent, name, rect);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(align | Qt::AlignVCenter);
    setTextColor(l, Qt::black);
    greyWhenDisabled(l);
    return l;
}

void white(QWidget* w)
{
    setBackgroundColor(w, Qt::white);
    setTextColor(w, Qt::black);
    greyWhenDisabled(w);
}

// Page coordinates: the code's centre across and, when centred, down.
constexpr double CentreX = 305;
constexpr double CentreY = 393;
constexpr double CodeTop = 200;
constexpr double Margin = 50;
constexpr double RuleEnd = 540;
constexpr double WrapWidth = 490;
constexpr double HeaderRule = 80;
constexpr double FooterRule = 700;
// Between the code and a rule, as between the code and the text below it.
constexpr double Gap = 20;
constexpr double PageWidth = 612;
constexpr double PageHeight = 792;
// The size fields' bound, in points, for both sides alike.
constexpr double LargestSide = 9999;
// However long the text below it, the code is never fitted smaller than an inch.
constexpr double SmallestFit = 72;

} // namespace

frmPDF::frmPDF(const PdfExportInput& input, QWidget* parent)
    : PdfExportDialog(input, parent)
{
    setObjectName(QStringLiteral("frmPDF"));
    setWindowTitle(tr("PDF-Export"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setContentRoot(this, QSize(1054, 562));
    resize(1054, 562);
    // Narrower than this, the export button (kept to the right edge) would slide over the
    // check box beside it, and the document fields would leave no room for their text.
    setMinimumSize(1000, 64);
    CreateControls();
    Event_Opening();
}

frmPDF* frmPDF::exportCode(QWidget* parent, const PdfExportInput& input)
{
    return openModalWindow<frmPDF>(input, parent);
}

void frmPDF::CreateControls()
{
    const int widens = L | T | R;
    Rectangle1 = control<QFrame>(this, "Rectangle1", {20, 20, 353, 471});
    Rectangle1->setStyleSheet(
        QStringLiteral("QFrame#Rectangle1 { background: white; border: 1px solid black; border-radius: 8px; }"));
    Canvas1 = control<Canvas>(this, "Canvas1", {26, 29, 339, 454});
    Canvas2 = control<Canvas>(this, "Canvas2", {0, 402, 100, 100});
    Canvas2->hide();
    GroupBox1 = control<QGroupBox>(this, "GroupBox1", {398, 287, 235, 187});
    GroupBox1->setTitle(tr("Größe u. Position des QR-Codes"));
    txtHoehe = control<QLineEdit>(GroupBox1, "txtHoehe", {553, 330, 60, 22});
    Label4 = label(GroupBox1, "Label4", {526, 330, 23, 20}, QStringLiteral("x"), Qt::AlignHCenter);
    txtBreite = control<QLineEdit>(GroupBox1, "txtBreite", {461, 330, 60, 22});
    for (QLineEdit* size : {txtHoehe, txtBreite}) {
        size->setAlignment(Qt::AlignCenter);
        // Points on the page: whole numbers, and no code larger than a wall.
        size->setValidator(new QIntValidator(1, 9999, size));
        white(size);
    }
    Label5 = label(GroupBox1, "Label5", {408, 330, 41, 20}, tr("Px:"), Qt::AlignRight);
    chkZentriert = control<CustomCheckBox>(GroupBox1, "chkZentriert", {418, 365, 163, 22});
    chkZentriert->setText(tr("Vertikal zentrieren"));
    chkNurQR = control<CustomCheckBox>(GroupBox1, "chkNurQR", {418, 397, 195, 22});
    chkNurQR->setText(tr("Nur QR-Code anzeigen"));
    GroupBox2 = control<QGroupBox>(this, "GroupBox2", {657, 287, 377, 187}, widens);
    GroupBox2->setTitle(tr("Dokumenteninformationen"));
    Label3 = label(GroupBox2, "Label3", {664, 396, 93, 20}, tr("Schlagwörter:"), Qt::AlignRight);
    txtKeywords = control<QLineEdit>(GroupBox2, "txtKeywords", {769, 396, 238, 22}, widens);
    txtSubtitle = control<QLineEdit>(GroupBox2, "txtSubtitle", {769, 364, 238, 22}, widens);
    Label2 = label(GroupBox2, "Label2", {664, 364, 93, 20}, tr("Beschreibung:"), Qt::AlignRight);
    txtTitel = control<QLineEdit>(GroupBox2, "txtTitel", {769, 330, 238, 22}, widens);
    Label1 = label(GroupBox2, "Label1", {664, 330, 93, 20}, tr("Titel:"), Qt::AlignRight);
    for (QLineEdit* field : {txtKeywords, txtSubtitle, txtTitel})
        white(field);
    txtTitel->setText(tr("Mein QR-Code"));
    txtSubtitle->setText(tr("Exportierter QR-Code als PDF."));
    txtKeywords->setText(tr("QR, Matrix, Druck"));
    chkErstellt = control<CustomCheckBox>(GroupBox2, "chkErstellt", {769, 430, 203, 22});
    chkErstellt->setText(tr("Erstellungsdatum anzeigen"));
    chkErstellt->setChecked(true);
    GroupBox3 = control<QGroupBox>(this, "GroupBox3", {398, 20, 636, 255}, widens);
    GroupBox3->setTitle(tr("Eigener Text (oberhalb u. unterhalb)"));
    TextArea1 = control<QPlainTextEdit>(GroupBox3, "TextArea1", {418, 56, 590, 93}, widens);
    TextArea2 = control<QPlainTextEdit>(GroupBox3, "TextArea2", {418, 171, 590, 93}, widens);
    AccessibleControls::nameWith(TextArea1, "frmPDF", QT_TRANSLATE_NOOP("frmPDF", "Text oberhalb"));
    AccessibleControls::nameWith(TextArea2, "frmPDF", QT_TRANSLATE_NOOP("frmPDF", "Text unterhalb"));
    // "Px: width x height" reads as one line; each field says which of the two it holds.
    AccessibleControls::nameWith(txtBreite, "frmPDF", QT_TRANSLATE_NOOP("frmPDF", "Breite in Pixel"));
    AccessibleControls::nameWith(txtHoehe, "frmPDF", QT_TRANSLATE_NOOP("frmPDF", "Höhe in Pixel"));
    for (QPlainTextEdit* area : {TextArea1, TextArea2}) {
        white(area);
        area->setTabChangesFocus(true);
        // Long lines wrap; only the vertical bar scrolls.
        area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    TextArea1->setPlainText(
        tr("Der unten angezeigte QR-Code entspricht dem Ergebnis der zuvor getätigten Einstellungen."));
    chkLivevorschau = control<CustomCheckBox>(this, "chkLivevorschau", {489, 495, 382, 22});
    chkLivevorschau->setText(tr("Livevorschau deaktivieren (falls Rechner zu langsam)"));
    chkKomprimierung = control<CustomCheckBox>(this, "chkKomprimierung", {489, 522, 166, 22});
    chkKomprimierung->setText(tr("PDF komprimieren"));
    chkKomprimierung->setChecked(true);
    CheckBox1 = control<CustomCheckBox>(this, "CheckBox1", {667, 522, 188, 22});
    CheckBox1->setText(tr("PDF nach Export öffnen"));
    Button1 = control<CustomButton>(this, "Button1", {20, 522, 115, 22});
    Button1->setText(tr("Schließen"));
    // The export button keeps to the right edge, so it stays whole in a window narrower than
    // designed, as the window opens on a screen less wide than 1054 pixels.
    Button2 = control<CustomButton>(this, "Button2", {867, 522, 167, 22}, T | R);
    Button2->setText(tr("PDF exportieren..."));
    setTabOrder(txtHoehe, txtBreite);
    setTabOrder(txtBreite, txtKeywords);
    setTabOrder(txtKeywords, txtSubtitle);
    setTabOrder(txtSubtitle, txtTitel);
    setTabOrder(txtTitel, TextArea1);
    setTabOrder(TextArea1, TextArea2);
}

void frmPDF::Event_Opening()
{
    const QImage snapshot = PdfExport::snapshot(m_input);
    Canvas2->setBackdrop(snapshot);
    Canvas2->resize(snapshot.size());
    if (!snapshot.isNull())
        m_picture = snapshot.size();
    askSize(m_picture.width(), m_picture.height());
    txtBreite->setText(QString::number(codeWidth()));
    txtHoehe->setText(QString::number(codeHeight()));

    // Handlers are bound after the first texts are in, so filling the window builds once.
    const auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { handler(this); }); });
    };
    on(txtHoehe, &QLineEdit::textChanged, [](frmPDF* w) { w->sizeChanged(w->txtHoehe, w->txtBreite); });
    on(txtBreite, &QLineEdit::textChanged, [](frmPDF* w) { w->sizeChanged(w->txtBreite, w->txtHoehe); });
    on(chkZentriert, &CustomCheckBox::ValueChanged, [](frmPDF* w) { w->livePreview(); });
    on(chkErstellt, &CustomCheckBox::ValueChanged, [](frmPDF* w) { w->livePreview(); });
    on(chkNurQR, &CustomCheckBox::ValueChanged, [](frmPDF* w) { w->chkNurQR_ValueChanged(); });
    on(TextArea1, &QPlainTextEdit::textChanged, [](frmPDF* w) { w->livePreview(); });
    on(TextArea2, &QPlainTextEdit::textChanged, [](frmPDF* w) { w->livePreview(); });
    on(Button2, &QAbstractButton::clicked, [](frmPDF* w) { w->Button2_Pressed(); });
    connect(Button1, &QAbstractButton::clicked, this, &QDialog::close);
    FixedDialog::answerKeys(this, Button2);

    Vorschau();
}

void frmPDF::sizeChanged(QLineEdit* changed, QLineEdit* partner)
{
    // A size typed into one field sets the other by the picture's proportions, so the code
    // is never squeezed; text that is no size is copied as it is.
    if (m_mirroring)
        return;
    bool ok = false;
    const int size = changed->text().toInt(&ok);
    const bool valid = ok && size >= 1 && size <= LargestSide;
    if (valid && changed == txtBreite)
        askSize(size, double(size) * m_picture.height() / m_picture.width());
    else if (valid)
        askSize(double(size) * m_picture.width() / m_picture.height(), size);
    m_mirroring = true;
    if (valid) {
        const bool width = changed == txtBreite;
        partner->setText(QString::number(width ? codeHeight() : codeWidth()));
        // The typed side, where the bound on the other made it smaller, shows what is taken.
        const int taken = width ? codeWidth() : codeHeight();
        if (taken != size)
            changed->setText(QString::number(taken));
    } else {
        partner->setText(changed->text());
    }
    m_mirroring = false;
    changed->setFocus();
    changed->setCursorPosition(int(changed->text().size()));
    livePreview();
}

void frmPDF::askSize(double width, double height)
{
    // The larger side within the fields' bound, the proportions kept.
    const double larger = qMax(width, height);
    const double scale = larger > LargestSide ? LargestSide / larger : 1.0;
    m_width = width * scale;
    m_height = height * scale;
}

QRectF frmPDF::codeRect(double belowDepth) const
{
    // The room for the code: the page when it stands alone, else the band between the
    // heading's rule and the footer's rule, within the rules' ends, less what the text
    // below the code needs above the footer's rule. The code keeps its place (centred
    // across, at the top or centred down), so its room is what lies on both sides of
    // that place.
    const bool alone = chkNurQR->isChecked();
    const bool centred = chkZentriert->isChecked();
    QRectF room(0, 0, PageWidth, PageHeight);
    if (!alone) {
        const double textRoom = belowDepth > 0 ? Gap + belowDepth : 0;
        const double smallestBottom = centred ? CentreY + SmallestFit / 2 : CodeTop + SmallestFit;
        room = QRectF(QPointF(Margin, HeaderRule + Gap),
                      QPointF(RuleEnd, qMax(smallestBottom, FooterRule - Gap - textRoom)));
    }
    const double maxWidth = 2 * qMin(CentreX - room.left(), room.right() - CentreX);
    const double maxHeight = centred ? 2 * qMin(CentreY - room.top(), room.bottom() - CentreY)
                                     : room.bottom() - CodeTop;
    QSizeF size(m_width, m_height);
    if (size.width() > maxWidth || size.height() > maxHeight)
        size = size.scaled(QSizeF(maxWidth, maxHeight), Qt::KeepAspectRatio);
    const int x = int(CentreX - size.width() / 2);
    const int y = centred ? int(CentreY - size.height() / 2) : int(CodeTop);
    return QRectF(QPointF(x, y), size);
}

void frmPDF::chkNurQR_ValueChanged()
{
    const bool alone = chkNurQR->isChecked();
    GroupBox2->setEnabled(!alone);
    GroupBox3->setEnabled(!alone);
    livePreview();
}

void frmPDF::livePreview()
{
    if (!chkLivevorschau->isChecked())
        Vorschau();
}

void frmPDF::PDFgen(PdfGraphics& g)
{
    g.AntiAliased = true;
    const QImage code = Canvas2->Backdrop();
    const auto placeCode = [&](double belowDepth) {
        const QRectF place = codeRect(belowDepth);
        g.DrawPicture(code, place.x(), place.y(), place.width(), place.height(), 0, 0, Canvas2->width(),
                      Canvas2->height());
        return place;
    };
    if (chkNurQR->isChecked()) {
        placeCode(0);
        return;
    }
    g.DrawingColor = Qt::black;
    g.FontName = QStringLiteral("Helvetica");
    g.FontSize = 25;
    g.Bold = true;
    g.DrawText(QStringLiteral("Veltrano"), Margin, 70);
    g.FontSize = 10;
    g.DrawText(QStringLiteral("V") + EmbedText::versionNumbers(), 500, 70);
    g.PenSize = 5;
    g.DrawLine(Margin, HeaderRule, RuleEnd, HeaderRule);
    g.FontSize = 9;
    g.FontName = PdfGraphics::standardFont(1);
    g.Bold = false;
    g.DrawText(TextArea1->toPlainText(), Margin, 100, WrapWidth);
    // Still in the text's font: the code leaves the text below it room above the footer.
    const QString below = TextArea2->toPlainText();
    const QRectF codePlace = placeCode(g.TextDepth(below, WrapWidth));
    g.DrawText(below, Margin, codePlace.bottom() + Gap, WrapWidth);
    g.PenSize = 5;
    g.DrawLine(Margin, FooterRule, RuleEnd, FooterRule);
    g.DrawingColor = Qt::black;
    g.FontName = QStringLiteral("Helvetica");
    g.FontSize = 9;
    g.Bold = false;
    const QDateTime now = Platform::instance().now();
    g.DrawText(QStringLiteral("© %1 Veltrano").arg(now.date().year()), Margin, 720);
    g.DrawingColor = QColor(0, 42, 252);
    // The address ends where the footer's rule ends, however long it is.
    const QString website = PdfExport::website(m_input);
    g.DrawText(website, qMin(485.0, RuleEnd - g.TextWidth(website)), 720);
    if (chkErstellt->isChecked()) {
        g.DrawingColor = Qt::black;
        g.DrawText(QStringLiteral("Erstellt am: %1 um %2:%3 Uhr")
                       .arg(now.date().toString(QStringLiteral("dd.MM.yyyy")))
                       .arg(now.time().hour())
                       .arg(now.time().minute(), 2, 10, QLatin1Char('0')),
                   Margin, 735);
    }
}

void frmPDF::Vorschau()
{
    build(std::make_unique<PdfDocument>(), !chkNurQR->isChecked());
    Canvas1->setBackdrop(EmbedDialog::fitted(pBackPicture, Canvas1->size()));
}

void frmPDF::Button2_Pressed()
{
    Vorschau();
    // No page without its code: nothing is asked and nothing written.
    if (Canvas2->Backdrop().isNull()) {
        Platform::instance().messageBox(this, QString(), UnmadePicture::message(), Platform::Icon::Critical);
        return;
    }
    // The page as shown now is saved, from a copy of its own: the dialog's loop delivers
    // whatever comes meanwhile, and a preview built then replaces the window's document.
    const PdfDocument page = *pDocument;
    f = PdfExport::askForFile(this);
    if (!f.isEmpty())
        PdfExport::saveTo(this, page, f, CheckBox1->isChecked());
}
