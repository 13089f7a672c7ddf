// The live preview: regeneration of the code picture, the preview canvases, their
// information tooltip and context menu, the built-in logo templates, and the tab panel's
// own handlers.
#include "mainwindow/HandOutGate.h"
#include "mainwindow/PreviewLayout.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "mainwindow/panels/LogoPanel.h"
#include "mainwindow/panels/StylePanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "app/App.h"
#include "assets/Assets.h"
#include "export/UnmadePicture.h"
#include "forms/ControlTable.h"
#include "generation/ColorText.h"
#include "generation/LocalText.h"
#include "generation/LogoPicture.h"
#include "generation/LogoTemplates.h"
#include "generation/PreviewRunner.h"
#include "generation/QrEncoder.h"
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

const QString SampleText = QStringLiteral("Mein erster QR-Code!");

// A code whose last picture took less than this is made on the user-interface thread
// when the payload changed by at most QuickPayloadStep characters (a key or a word).
constexpr double QuickEncodingMs = 4.0;
constexpr qsizetype QuickPayloadStep = 16;

QString language()
{
    return App::instance()->Sprache;
}

// Puts the logo canvas's centre on the preview canvas's centre; the logo canvas lies
// inside the preview canvas.
void centreLogo(Canvas* preview, Canvas* logo)
{
    logo->move(LogoPanel::centredPlace(preview, logo->width()) + preview->BackdropPlace());
    ControlTable::rememberGeometry(logo);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Regeneration

void Window1::Code_Changed(QrCodeModel::Changes what)
{
    QrCodeModel& code = App::instance()->Code();
    const QPoint corner = Canvas1->BackdropPlace();
    code.adoptPlaces(Canvas2->pos() - corner, lblQRtext->pos() - corner);
    if (what & (QrCodeModel::LogoChange | QrCodeModel::TextLineChange))
        ++m_layersRevision;
    if (!code.payload().isEmpty())
        m_noInputShown = false;
    if (code.payload().isEmpty()) {
        // An emptied payload keeps the last code on show, which is no longer the input's:
        // the check says so. A new look without a payload is shown on the sample text.
        if (what & QrCodeModel::StyleChange)
            startEncoding(SampleText);
        else
            CheckQR();
        return;
    }
    if (what & (QrCodeModel::PayloadChange | QrCodeModel::StyleChange))
        QR();
    else
        CheckQR();
}

void Window1::QR()
{
    const QString& payload = App::instance()->Code().payload();
    if (payload.isEmpty()) {
        // Said once for an empty payload, however often the preview is asked for.
        if (!m_noInputShown) {
            const QString title = tr("Keine Eingabe");
            const QString message = tr("Es gibt keine Daten die verarbeitet werden können.");
            Toast(ToastControl::Warning, title, message);
            m_noInputShown = true;
        }
        layOutPreview();
        return;
    }
    startEncoding(payload);
}

void Window1::startEncoding(const QString& payload)
{
    const QrStyle style = App::instance()->Code().style();
    // Asked again for what is on show, or on its way: only the place can have changed.
    if (payload == m_requestedPayload && style == m_requestedStyle) {
        layOutPreview();
        if (m_encoder->busy())
            return; // the picture on its way is checked with what lies on it then
        if (m_gate->stale())
            showUnreadable(m_gate->failure());
        else if (m_requestedLayers != m_layersRevision) {
            m_requestedLayers = m_layersRevision;
            CheckQR();
        }
        return;
    }
    // A key typed into a small code costs less than handing the work to a worker thread
    // and back: such a code is made at once. A new look or a paste goes to the worker,
    // since its cost is not known yet.
    const double lastCost = m_encoder->lastCost();
    const bool quick = lastCost >= 0 && lastCost < QuickEncodingMs && style == m_gate->shownStyle()
                       && std::abs(payload.size() - m_gate->shownPayload().size()) <= QuickPayloadStep;
    m_requestedPayload = payload;
    m_requestedStyle = style;
    m_requestedLayers = m_layersRevision;
    const QSize shownSize = Canvas1->Backdrop().size();
    const QList<PreviewCheck::Layer> layers = previewLayers();
    const PreviewCheck::Room room = m_layout->room(style.background);
    m_checkingDelay->start();
    m_encoder->start([payload, style, shownSize, layers,
                      room] { return PreviewCheck::encodeAndCheck(payload, style, shownSize, layers, room); },
                     quick);
}

void Window1::encodingFinished(const PreviewCheck::Outcome& outcome)
{
    if (outcome.failed) {
        // Nothing is known of this payload: the next request tries again. The code on show
        // is an older one, so it does not count as readable.
        m_requestedPayload.clear();
        m_checkingDelay->stop();
        showUnreadable(QString());
        emit CheckShown();
        return;
    }
    if (outcome.error.isError()) {
        showEncodingFailure(outcome.error.title.in(language()), outcome.error.message.in(language()));
        m_checkingDelay->stop();
        emit CheckShown();
        return;
    }
    m_gate->pictureMade(m_requestedPayload, m_requestedStyle);
    const QrStyle& shownStyle = m_gate->shownStyle();

    const QImage& image = outcome.code;
    // What lies on the preview follows the code's size, not the room around the old code.
    m_layout->dropRoom();
    Canvas1->setBackdrop(image);
    Canvas1->resize(image.size());
    // A code picture without transparency covers the canvas: what lies under it need not
    // be drawn again for every new picture.
    Canvas1->setAttribute(Qt::WA_OpaquePaintEvent, !image.hasAlphaChannel() && image.devicePixelRatio() == 1.0);
    layOutPreview();
    ttQRinfo->setHGfarbe(ColorText::format(shownStyle.background));
    ttQRinfo->setVGfarbe(ColorText::format(shownStyle.foreground));
    // The border in the pixels it really takes: a module is 2 x scale pixels.
    ttQRinfo->setPixelRand(qint64(shownStyle.border) * 2 * shownStyle.scale);
    // Every new picture is checked: on the worker already when nothing on it moved.
    if (outcome.checked && m_requestedLayers == m_layersRevision && !m_checker->busy())
        showVerdict(outcome);
    else
        CheckQR();
}

void Window1::layOutPreview()
{
    const QSize size = Canvas1->Backdrop().size();
    if (size.isEmpty())
        return;
    m_layout->dropRoom();
    Canvas1->setGeometry(QRect(m_layout->codeHome(size), size));
    ControlTable::rememberGeometry(Canvas1);
    // What lies on the preview follows its new size now, not when the resize event comes:
    // the preview's sheet is no anchored container that would pass the change on.
    ControlTable::relayout(Canvas1);
    m_layout->fitLineLabel(lblQRtext->isVisibleTo(Canvas1) || App::instance()->Code().textLine().enabled);
    if (m_logo->keepsLogoCentred())
        centreLogo(Canvas1, Canvas2);
    fitPreviewToLine();
}

void Window1::fitPreviewToLine(bool lineMoved)
{
    const PreviewLayout::LineFit fit = m_layout->fitToLine();
    if (fit != PreviewLayout::LineFit::FitsNowhere)
        m_lineTooLargeSaid = false;
    switch (fit) {
    case PreviewLayout::LineFit::BroughtIn:
        // The line lies elsewhere than the latest check saw it.
        ++m_layersRevision;
        // An arrow stops at the bound without a word; any other change is said, once
        // while the line stays at its bound.
        if (!lineMoved && !m_lineBroughtInSaid) {
            m_lineBroughtInSaid = true;
            const QString title = tr("Textzeile verschoben");
            const QString message = tr("Die Textzeile passte nicht mehr vollständig in das Bild; sie wurde näher an "
                                       "den QR-Code gerückt.");
            Toast(ToastControl::Information, title, message, 500);
        }
        break;
    case PreviewLayout::LineFit::Whole:
        m_lineBroughtInSaid = false;
        break;
    case PreviewLayout::LineFit::FitsNowhere:
        // Said at the change that made it so, with what helps; every route that hands the
        // picture out refuses it for the same reason.
        if (!m_lineTooLargeSaid) {
            m_lineTooLargeSaid = true;
            Toast(ToastControl::Error, UnmadePicture::lineTooLargeTitle(), UnmadePicture::lineTooLarge(), 500);
        }
        break;
    }
    // The check takes the room from the line itself, so a new room needs no check of its own.
    fitPreviewSheet();
    showPictureSize();
    const QPoint corner = Canvas1->BackdropPlace();
    App::instance()->Code().adoptPlaces(Canvas2->pos() - corner, lblQRtext->pos() - corner);
}

void Window1::showPictureSize()
{
    m_style->showPictureSize(Canvas1->size());
    if (ttQRinfo)
        ttQRinfo->setGroesse(m_style->pictureSizeText());
}

QPoint Window1::BoundedLinePlace(const QPoint& place) const
{
    return m_layout->boundedLinePlace(place);
}

bool Window1::LineFitsNowhere() const
{
    return m_layout->lineFitsNowhere();
}

bool Window1::CheckPending() const
{
    return App::instance()->Code().pending() || m_encoder->busy() || m_checker->busy();
}

void Window1::showEncodingFailure(const QString& title, const QString& message)
{
    // Each payload that cannot be made is said, whichever page wrote it; the same note on
    // show is replaced, so key presses in a text that stays too long do not pile notes up.
    if (!title.isNull())
        Toast(ToastControl::Warning, title, message);
    m_gate->pictureFailed(message);
    // The preview still shows the previous code: the checker tab must not call it readable.
    showUnreadable(message);
}

// ---------------------------------------------------------------------------------------
// Preview canvas and logo canvas

void Window1::Canvas1_Opening(Canvas* sender)
{
    // The tooltip item embeds the content in its own window.
    ttQRinfo = new tooltipContainerVC3();
    // The application keeps the tooltip's latest text.
    connect(ttQRinfo, &tooltipContainerVC3::TextChanged, App::instance(),
            [](const QString& text) { App::instance()->QRinfo = text; });
    ttQRinfo->setGroesse(m_style->pictureSizeText());
    const QrStyle& style = App::instance()->Code().style();
    ttQRinfo->setPixelRand(qint64(style.border) * 2 * style.scale);
    ttQRinfo->setpuFehlerkorrektur(m_style->levelCaption());
    ttQRinfo->setHGfarbe(ColorText::format(m_style->background()));
    ttQRinfo->setVGfarbe(ColorText::format(m_style->foreground()));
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

void Window1::hidePreviewTooltip()
{
    if (const RaziduzoTooltip::ItemPtr item = tooltipController->Item(Canvas1); item && item->IsShown)
        item->Hide();
}

void Window1::Canvas1_Paint(Canvas* sender, QPainter* g)
{
    g->setRenderHint(QPainter::Antialiasing, true);
    g->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The room around the code for the text line, in the code's background colour.
    const QImage code = sender->Backdrop();
    const QRect codeRect(sender->BackdropPlace(), code.size());
    if (sender == Canvas1 && !code.isNull() && codeRect != sender->rect()) {
        for (const QRect& band : QRegion(sender->rect()).subtracted(codeRect))
            g->fillRect(band, QColor::fromRgb(m_gate->shownStyle().background.rgb()));
    }
}

void Window1::Canvas2_Opening(Canvas* sender)
{
    QrCodeModel::Logo logo = App::instance()->Code().logo();
    logo.picture = LogoPanel::defaultPicture(sender->width());
    App::instance()->Code().setLogo(logo);
}

void Window1::Code_LogoSet(const QrCodeModel::Logo& logo)
{
    if (Canvas2->Backdrop().cacheKey() != logo.picture.cacheKey())
        Canvas2->setBackdrop(logo.picture);
    if (logo.size > 0)
        Canvas2->resize(logo.size, logo.size);
    Canvas2->move(logo.place + Canvas1->BackdropPlace());
    ControlTable::rememberGeometry(Canvas2);
    m_layout->clipLogoToCode();
    Canvas2->setVisible(logo.enabled);
}

QImage Window1::PreviewSnapshot() const
{
    // A picture beyond the one limit, or one that cannot hold its text line whole, is not
    // made: nothing could read it back, or it would be handed out cut.
    if (!m_layout->pictureCanBeMade())
        return {};
    QImage snapshot(Canvas1->size(), QImage::Format_RGB32);
    if (snapshot.isNull())
        return snapshot;
    // White where the code picture does not reach (a canvas without a code yet).
    const QImage backdrop = Canvas1->Backdrop();
    if (QRect(Canvas1->BackdropPlace(), backdrop.size()) != snapshot.rect())
        snapshot.fill(Qt::white);
    Canvas1->render(&snapshot, QPoint(), QRegion(), QWidget::DrawChildren);
    return snapshot;
}

QPoint Window1::previewCorner() const
{
    const QImage code = Canvas1->Backdrop();
    const QPoint codeAt = code.isNull() ? Canvas1->pos() : m_layout->codeHome(code.size());
    return m_previewArea->pos() + m_previewArea->viewport()->pos() + codeAt;
}

bool Window1::Canvas1_MouseDown(Canvas*, int, int)
{
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    if (keys & (Qt::ControlModifier | Qt::MetaModifier))
        return true;
    if (!(QGuiApplication::mouseButtons() & Qt::RightButton))
        return false;
    showPreviewMenu(QCursor::pos());
    return true;
}

QPoint Window1::previewMenuPlace() const
{
    // The middle of what shows of the code; the whole canvas's when none of it shows.
    const QRect shown = codeOnScreen();
    if (shown.isEmpty())
        return Canvas1->mapToGlobal(Canvas1->rect().center());
    return centralWidget()->mapToGlobal(shown.center());
}

void Window1::showPreviewMenu(const QPoint& at)
{
    QMenu menu(Canvas1);
    struct Entry
    {
        QString caption;
        int tab; // -1: no tab
    };
    const Entry copyEntry{tr("QR-Code in die Zwischenablage kopieren"), -1};
    const Entry canvasEntry{tr("QR-Code mit Leinwand"), -1};
    // clang-format off
    const Entry tabEntries[] = {
        {tr("Farben und Größe"), 1},
        {tr("Logo im QR-Code"), 2},
        {tr("Text im QR-Code"), 3},
    };
    // clang-format on
    QAction* copyAction = menu.addAction(copyEntry.caption);
    QAction* canvasAction = menu.addAction(canvasEntry.caption);
    QMenu* settings = menu.addMenu(tr("Einstellungen"));
    QList<QPair<QAction*, int>> tabActions;
    for (const Entry& entry : tabEntries)
        tabActions.append({settings->addAction(entry.caption), entry.tab});

    hidePreviewTooltip();
    QAction* chosen = Platform::instance().popUp(menu, at);
    if (!chosen)
        return;

    if (chosen == copyAction) {
        CopyCode();
    } else if (chosen == canvasAction) {
        App::OpenWindow(QStringLiteral("frmLeinwand"));
    } else {
        for (const auto& [action, tab] : tabActions) {
            // The styling tab alone: the input tab keeps the page it names.
            if (chosen == action)
                TabPanel1->setSelectedPanelIndex(tab);
        }
    }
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

    // The finest representation, stretched to the square: proportions are not kept.
    QrCodeModel::Logo onCode = App::instance()->Code().logo();
    onCode.picture = LogoPicture::fitted(picture.representations().last(), Canvas2->width());
    if (m_logo->keepsLogoCentred())
        onCode.place = LogoPanel::centredPlace(Canvas1, Canvas2->width());
    App::instance()->Code().setLogo(onCode);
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
