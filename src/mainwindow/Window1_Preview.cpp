// The live preview: regeneration of the code picture, the preview canvases, their
// information tooltip and context menu, the built-in logo templates, and the tab panel's
// own handlers.
#include "mainwindow/Window1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>

#include "app/App.h"
#include "assets/Assets.h"
#include "generation/Centring.h"
#include "generation/ColorText.h"
#include "generation/LocalText.h"
#include "generation/LogoTemplates.h"
#include "generation/QrEncoder.h"
#include "mainwindow/ControlTable.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"
#include "widgets/tooltip/tooltipContainerVC3.h"

namespace {

QString language()
{
    return App::instance()->Sprache;
}

// Puts the logo canvas's centre on the preview canvas's centre. Both rectangles are in
// window coordinates; the logo canvas lies inside the preview canvas.
void centreLogo(Canvas* preview, Canvas* logo)
{
    const QRect previewRect = ControlTable::windowGeometry(preview);
    const QPoint topLeft = Centring::centredOver(previewRect, logo->size());
    logo->move(topLeft - previewRect.topLeft());
    ControlTable::rememberGeometry(logo);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Regeneration

void Window1::QR()
{
    App* app = App::instance();
    const QString payload = TextArea1->toPlainText();
    if (payload.isEmpty()) {
        const LocalText title{QStringLiteral("Keine Eingabe"), QStringLiteral("No input")};
        const LocalText message{QStringLiteral("Es gibt keine Daten die verarbeitet werden können."),
                                QStringLiteral("There is no data to process.")};
        if (!title.in(language()).isNull())
            Toast(ToastControl::Warning, title.in(language()), message.in(language()));
        return;
    }

    // A caption that is not a colour text leaves the colour its property holds.
    QrStyle style;
    style.background = ColorText::parse(lblFarbwert->text()).value_or(QRhg);
    style.foreground = ColorText::parse(lblFarbwert2->text()).value_or(QRvg);
    ttQRinfo->setHGfarbe(ColorText::format(QRhg));
    ttQRinfo->setVGfarbe(ColorText::format(QRvg));
    style.level = int(app->QRfehlerkorrektur);
    style.scale = int(app->Scalefaktor);
    style.border = std::max(0, PopupMenu2->currentIndex());

    const QrEncoder::Picture picture = QrEncoder::raster(payload, style);
    if (!picture.ok()) {
        showEncodingFailure(picture.error.title.in(language()), picture.error.message.in(language()));
        return;
    }
    m_previewStale = false;
    m_encodingFailure.clear();

    const QImage& image = picture.image;
    Canvas1->setBackdrop(image);
    const int left = Centring::centredLeft(centralWidget()->width(), image.width());
    Canvas1->setGeometry(left, Canvas1->y(), image.width(), image.height());
    ControlTable::rememberGeometry(Canvas1);

    lblPix->setText(QStringLiteral("%1 x %2 px").arg(Canvas1->width()).arg(Canvas1->height()));
    ttQRinfo->setGroesse(lblPix->text());
    // The border in the pixels it really takes: a module is 2 x scale pixels.
    ttQRinfo->setPixelRand(qint64(style.border) * 2 * style.scale);

    if (chkCenter->isChecked())
        centreLogo(Canvas1, Canvas2);
    update();
}

void Window1::showEncodingFailure(const QString& title, const QString& message)
{
    // One note per failure, not one per key press while the payload stays too long.
    if (!m_previewStale || message != m_encodingFailure) {
        if (!title.isNull())
            Toast(ToastControl::Warning, title, message);
    }
    m_previewStale = true;
    m_encodingFailure = message;
    // The preview still shows the previous code: the checker tab must not call it readable.
    showUnreadable(message);
}

void Window1::TextArea1_TextChanged(QPlainTextEdit* sender)
{
    const QString payload = sender->toPlainText();
    // An empty payload keeps the last code and its verdict.
    if (payload.isEmpty())
        return;
    if (chkWerbetextUebernehmen->isChecked())
        txtText->setText(payload.trimmed());
    QR();
    CheckQR();
}

// ---------------------------------------------------------------------------------------
// Preview canvas and logo canvas

void Window1::Canvas1_Opening(Canvas* sender)
{
    // The tooltip item embeds the content in its own window.
    ttQRinfo = new tooltipContainerVC3();
    ttQRinfo->setGroesse(lblPix->text());
    const int border = std::max(0, PopupMenu2->currentIndex());
    ttQRinfo->setPixelRand(qint64(border) * 2 * App::instance()->Scalefaktor);
    ttQRinfo->setpuFehlerkorrektur(puFehlerkorrektur->currentText());
    ttQRinfo->setHGfarbe(ColorText::format(QRhg));
    ttQRinfo->setVGfarbe(ColorText::format(QRvg));
    tooltipController->Add(std::make_shared<RaziduzoTooltipItem>(sender, ttQRinfo));
}

void Window1::Canvas1_MouseEnter(Canvas* sender)
{
    Canvas1_MouseMove(sender, 0, 0);
}

void Window1::Canvas1_MouseMove(Canvas* sender, int, int)
{
    // A preview that reaches down to the tab panel shows no tooltip: it would cover the
    // controls the user is working with.
    if (sender->height() >= TabPanel1->y())
        return;
    if (!App::instance()->settToolTippQR)
        return;
    if (const RaziduzoTooltip::ItemPtr item = tooltipController->Item(sender))
        item->Show();
}

void Window1::Canvas1_MouseExit(Canvas* sender)
{
    if (!App::instance()->settToolTippQR)
        return;
    if (const RaziduzoTooltip::ItemPtr item = tooltipController->Item(sender))
        item->Hide();
}

void Window1::Canvas1_Paint(Canvas*, QPainter* g)
{
    g->setRenderHint(QPainter::Antialiasing, true);
    g->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void Window1::Canvas2_Opening(Canvas* sender)
{
    QImage start(sender->size(), QImage::Format_ARGB32_Premultiplied);
    start.fill(Qt::transparent);
    const Picture& heart = Assets::picture(u"herz_intro_2_ai");
    if (!heart.isNull()) {
        QPainter painter(&start);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawPixmap(start.rect(), heart.representations().last());
    }
    sender->setBackdrop(start);
}

QImage Window1::PreviewSnapshot() const
{
    QImage snapshot(Canvas1->size(), QImage::Format_RGB32);
    if (snapshot.isNull())
        return snapshot;
    // White where the code picture does not reach (a canvas taller than its picture).
    const QImage backdrop = Canvas1->Backdrop();
    if (backdrop.width() < snapshot.width() || backdrop.height() < snapshot.height())
        snapshot.fill(Qt::white);
    Canvas1->render(&snapshot, QPoint(), QRegion(), QWidget::DrawChildren);
    return snapshot;
}

bool Window1::Canvas1_MouseDown(Canvas* sender, int, int)
{
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    if (keys & (Qt::ControlModifier | Qt::MetaModifier))
        return true;
    if (!(QGuiApplication::mouseButtons() & Qt::RightButton))
        return false;

    const QString lang = language();
    QMenu menu(sender);
    struct Entry
    {
        LocalText caption;
        int tab; // -1: no tab
    };
    const Entry copyEntry{{QStringLiteral("QR-Code in die Zwischenablage kopieren"),
                           QStringLiteral("Copy QR code to the clipboard")}, -1};
    const Entry canvasEntry{{QStringLiteral("QR-Code mit Leinwand"), QStringLiteral("QR code with canvas")}, -1};
    const Entry tabEntries[] = {
        {{QStringLiteral("Farben und Größe"), QStringLiteral("Colours and size")}, 1},
        {{QStringLiteral("Logo im QR-Code"), QStringLiteral("Logo in the QR code")}, 2},
        {{QStringLiteral("Text im QR-Code"), QStringLiteral("Text in the QR code")}, 3},
    };
    QAction* copyAction = menu.addAction(copyEntry.caption.in(lang));
    QAction* canvasAction = menu.addAction(canvasEntry.caption.in(lang));
    QMenu* settings = menu.addMenu(LocalText{QStringLiteral("Einstellungen"), QStringLiteral("Settings")}.in(lang));
    QList<QPair<QAction*, int>> tabActions;
    for (const Entry& entry : tabEntries)
        tabActions.append({settings->addAction(entry.caption.in(lang)), entry.tab});

    QAction* chosen = Platform::instance().popUp(menu, QCursor::pos());
    if (!chosen)
        return true;

    if (chosen == copyAction) {
        const QImage picture = PreviewSnapshot();
        ImageWell1->setPixmap(QPixmap::fromImage(picture));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setImage(picture);
        const LocalText title{QStringLiteral("Zwischenablage"), QStringLiteral("Clipboard")};
        const LocalText message{QStringLiteral("QR-Code befindet sich in der Zwischenablage."),
                                QStringLiteral("QR code is in the clipboard.")};
        if (!title.in(lang).isNull())
            Toast(ToastControl::Success, title.in(lang), message.in(lang));
        Platform::instance().playSound(QStringLiteral("notification-1.mp3"));
    } else if (chosen == canvasAction) {
        App::OpenWindow(QStringLiteral("frmLeinwand"));
    } else {
        for (const auto& [action, tab] : tabActions) {
            if (chosen == action) {
                TabPanel1->setSelectedPanelIndex(tab);
                PagePanel1->setSelectedPanelIndex(tab);
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Built-in logo templates

void Window1::Icon(const QString& name)
{
    if (name == LogoTemplates::noTemplate())
        return;
    const QString pictureName = LogoTemplates::pictureName(name);
    if (pictureName.isEmpty())
        return;
    const Picture& picture = Assets::picture(pictureName);
    if (picture.isNull())
        return; // the canvas keeps what it shows
    LogoIcon = name;

    QImage logo(Canvas2->size(), QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The finest representation, stretched to the square: proportions are not kept.
    painter.drawPixmap(logo.rect(), picture.representations().last());
    painter.end();
    Canvas2->setBackdrop(logo);

    if (chkCenter->isChecked())
        centreLogo(Canvas1, Canvas2);
}

// ---------------------------------------------------------------------------------------
// Tab panel

void Window1::TabPanel1_PanelChanged(TabPanel* sender)
{
    // The German caption is the key the start-up recognises, in both languages.
    static const char* const Remembered[] = {nullptr, "Farben und Größe", "Logo im QR", "Text im QR", nullptr};
    const int index = sender->SelectedPanelIndex();
    if (index >= 0 && index < int(std::size(Remembered)) && Remembered[index])
        App::instance()->Zuletzt = QString::fromUtf8(Remembered[index]);
}

bool Window1::TabPanel1_MouseDown(TabPanel* sender, int, int)
{
    struct CaptionPage
    {
        const char* caption;
        int page;
    };
    static constexpr CaptionPage Pages[] = {
        {"Eingabe", 0}, {"Links", 1}, {"Kontakt", 2}, {"WiFi", 3}, {"Termin", 4},
        {"PayPal Zahlungen", 7}, {"PayPal Spende", 8}, {"PayPal.Me", 9}, {"IBAN", 10},
        {"GiroCode", 11}, {"TOTP", 12},
    };
    const QString caption = sender->TabCaption(0);
    for (const CaptionPage& row : Pages) {
        if (caption == QString::fromUtf8(row.caption))
            PagePanel1->setSelectedPanelIndex(row.page);
    }
    return false;
}

void Window1::lblPfad_MouseEnter(QLabel* sender)
{
    sender->setToolTip(sender->text());
}
