/*
 * Forms the common base of the embedded-picture export windows around one stored picture of the
 * code, m_snapshot. takeSnapshot fills it, from the main window's callback if there is one and
 * otherwise from the code model, and the preview, the Base64 text and the facts are then derived
 * from it. A snapshot must therefore be taken before any of these is used. A window calls
 * useQuality before openWith, or the first character count has no label to appear in. The
 * EmbedControls functions build and place the controls.
 */
#include "export/embed/EmbedDialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

#include "app/App.h"
#include "app/FileTypes.h"
#include "export/FileSaver.h"
#include "export/UnmadePicture.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "generation/ColorText.h"
#include "generation/PreviewCheck.h"
#include "generation/QrCodeModel.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/ToastControl.h"
#include "widgets/htmlarea/HTMLColoredTextArea.h"

// The input is copied, so whatever its callbacks refer to has to live as long as the window does.
EmbedDialog::EmbedDialog(const EmbedExportInput& input, const char* name, const QString& title, QSize size,
                         QWidget* parent)
    : QDialog(parent)
    , m_input(input)
{
    setObjectName(QString::fromUtf8(name));
    setWindowTitle(title);
    // No close box: the window closes by its button or the Esc key.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Modal, so the user cannot change the code in the main window while an export is open.
    setModal(true);
    ControlTable::setContentRoot(this, size);
    resize(size);
    setMinimumSize(64, 64);
    FixedDialog::tabInReadingOrder(this);
}

// Null when there is no App or the payload cannot be encoded; snapshotReady later turns that into
// a message for the user.
QImage EmbedDialog::modelSnapshot()
{
    const App* app = App::instance();
    if (!app)
        return {};
    const QrCodeModel& model = app->Code();
    const PreviewCheck::Outcome outcome = PreviewCheck::encode(model.payload(), model.style());
    if (outcome.code.isNull())
        return {};
    // The logo is stretched to a square of the chosen side, whatever its own proportions.
    QList<PreviewCheck::Layer> layers;
    if (model.logo().enabled && !model.logo().picture.isNull())
        layers.append({model.logo().picture.scaled(model.logo().size, model.logo().size, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation),
                       model.logo().place, false});
    QImage shot = PreviewCheck::compose(outcome.code, layers);
    const QrCodeModel::TextLine& line = model.textLine();
    // Drawn after compose, so the text lies over both the code and the logo. Its rectangle starts
    // at the text's place and is as large as the whole picture; what reaches past the edge is cut
    // off.
    if (line.enabled && !line.text.isEmpty()) {
        QPainter painter(&shot);
        painter.setFont(line.font);
        painter.setPen(line.colour);
        painter.drawText(QRect(line.place, shot.size()), Qt::AlignLeft | Qt::AlignTop, line.text);
    }
    return shot;
}

// The size comes from the given snapshot and the rest from the model. Without an App only the size
// and the website are filled in.
EmbedText::HtmlFacts EmbedDialog::modelFacts(const QImage& snapshot)
{
    EmbedText::HtmlFacts f;
    f.sizeText = QStringLiteral("%1 x %2 px").arg(snapshot.width()).arg(snapshot.height());
    f.website = App::WebAddress(QStringLiteral("Website"));
    const App* app = App::instance();
    if (!app)
        return f;
    const QrStyle& style = app->Code().style();
    static const char* const levels[] = {"Niedrig (L)", "Mittel (M)", "Besser (Q)", "Hoch (H)"};
    // With a border of 2 and a scale of 7, the border below comes to 2 * 2 * 7 = 28 pixels.
    f.scale = style.scale;
    // A module is two pixels per scale step, and the quiet zone is counted in modules.
    f.borderPixels = style.border * 2 * style.scale;
    // The level indexes the array above, so it is held to 0 to 3; a level of -1 reads as "Niedrig
    // (L)".
    f.levelText = QString::fromLatin1(levels[qBound(0, style.level, 3)]);
    f.backgroundText = ColorText::format(style.background);
    f.foregroundText = ColorText::format(style.foreground);
    return f;
}

// A failed capture replaces the old picture with a null one, so no outdated code is exported.
// snapshotTaken runs after the assignment and so sees the new picture.
QImage EmbedDialog::takeSnapshot()
{
    m_snapshot = m_input.capturePreview ? m_input.capturePreview() : modelSnapshot();
    snapshotTaken();
    return m_snapshot;
}

// Judges the snapshot already held and takes no new one, so call it after takeSnapshot.
bool EmbedDialog::snapshotReady()
{
    if (!m_snapshot.isNull())
        return true;
    Platform::instance().messageBox(this, QString(), UnmadePicture::message(), Platform::Icon::Critical);
    return false;
}

QImage EmbedDialog::fitted(const QImage& picture, const QSize& size)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the strips beside the picture must be cleared.
    out.fill(Qt::transparent);
    if (!picture.isNull() && !size.isEmpty()) {
        // A picture of 300 x 150 in a canvas of 200 x 200 is shown as 200 x 100 with its corner at
        // (0, 50).
        const QSize shown = picture.size().scaled(size, Qt::KeepAspectRatio);
        const QPoint corner((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(corner, shown), picture);
    }
    return out;
}

// Fitted to the canvas size of this moment; after a resize or a new snapshot it has to be called
// again.
void EmbedDialog::showPreview(Canvas* canvas)
{
    canvas->setBackdrop(fitted(m_snapshot, canvas->size()));
}

void EmbedDialog::useQuality(QComboBox* popup, QLabel* count)
{
    m_quality = popup;
    m_count = count;
    popup->addItems(EmbedText::qualityNames());
    popup->setCurrentIndex(popup->findText(QStringLiteral("medium")));
    // Connected last, because filling the popup and selecting an entry both change its index and
    // would run the handler while the window is still being set up.
    connect(popup, &QComboBox::currentIndexChanged, this,
            [this] { ControlTable::guarded([this] { PopupMenu1_SelectionChanged(); }); });
}

// The snapshot comes first, as both the preview and the count are made from it.
void EmbedDialog::openWith(Canvas* preview)
{
    takeSnapshot();
    showPreview(preview);
    showCount(int(base64().size()));
}

// Encodes the held snapshot anew on each call; without a quality popup the quality name passed on
// is empty.
QString EmbedDialog::base64() const
{
    return EmbedText::P2Base64(&m_snapshot, m_quality ? m_quality->currentText() : QString());
}

// Does nothing in a window that never called useQuality.
void EmbedDialog::showCount(int count)
{
    if (m_count)
        m_count->setText(tr("Zeichen im String: %1").arg(count));
}

void EmbedDialog::PopupMenu1_SelectionChanged()
{
    // Only the count follows the quality; the texts change when they are made again.
    takeSnapshot();
    showCount(int(base64().size()));
}

// Line ends are converted before the encoding, while the text is still a QString.
bool EmbedDialog::saveText(const QString& path, const QString& text)
{
    const QString error = FileSaver::save(path, EmbedText::withCrLf(text).toUtf8());
    if (error.isEmpty())
        return true;
    Platform::instance().messageBox(this, windowTitle(), error, Platform::Icon::Critical);
    return false;
}

void EmbedDialog::copied(ToastControl* toasts, const QString& text, const QString& title, const QString& message)
{
    QGuiApplication::clipboard()->setText(text);
    Platform::instance().playSound(QStringLiteral("notification-1.mp3"));
    const App* app = App::instance();
    // The condition covers both tests: the width is 0 only when an App exists and settNotifiFull
    // is set, and 300 otherwise.
    toasts->NotificationWidth = app && app->settNotifiFull ? 0 : 300;
    toasts->TimedNotify(ToastControl::Success, title, message, true, 10);
}

void EmbedDialog::showText(QPlainTextEdit* area, const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    area->setPlainText(lines);
}

// The parent owns the new area and deletes it; callers see only the base class.
QPlainTextEdit* EmbedDialog::createHtmlTextArea(QWidget* parent)
{
    return new HTMLColoredTextArea(parent);
}

QString EmbedDialog::website() const
{
    return m_input.website.isEmpty() ? App::WebAddress(QStringLiteral("Website")) : m_input.website;
}

QString EmbedDialog::helpAddress(const QString& fallback) const
{
    return m_input.helpAddress.isEmpty() ? fallback : m_input.helpAddress;
}

// The website is set last, so it overrides the one from either source. Without the callback the
// size is that of the current snapshot, which must have been taken by then.
EmbedText::HtmlFacts EmbedDialog::facts() const
{
    EmbedText::HtmlFacts f = m_input.codeFacts ? m_input.codeFacts() : modelFacts(m_snapshot);
    f.website = website();
    return f;
}

void EmbedControls::placeAndAnchor(QWidget* control, const QRect& place, int locks)
{
    ControlTable::place(control, place);
    ControlTable::anchor(control, locks);
}

QLabel* EmbedControls::label(QWidget* parent, const char* name, const QRect& place, int locks, const QString& text)
{
    auto* l = make<QLabel>(parent, name, place, locks);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    ControlTable::setTextColor(l, QColor(0, 0, 0));
    return l;
}

// Qt reads "&" in a caption as an access key marker and "&&" as a plain "&", so "A & B" is passed
// on as "A && B".
QString EmbedControls::literalCaption(const QString& text)
{
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString EmbedControls::filter(const FileType* type)
{
    return type ? type->dialogFilter() : QString();
}

QString EmbedControls::defaultSuffix(const FileType* type)
{
    return type ? type->defaultSuffix() : QString();
}
