#include "canvas/frmLeinwand.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSlider>

#include "app/App.h"
#include "assets/Assets.h"
#include "export/UnmadePicture.h"
#include "forms/AccessibleControls.h"
#include "generation/PreviewCheck.h"
#include "generation/QrCodeModel.h"
#include "generation/QrEncoder.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/PictureButton.h"

QImage frmLeinwand::modelPicture() const
{
    App* app = App::instance();
    if (!app)
        return {};
    const QrCodeModel& code = app->Code();
    QrEncoder::Picture encoded = QrEncoder::raster(code.payload(), code.style());
    if (!encoded.ok() || encoded.image.isNull())
        return {};
    QList<PreviewCheck::Layer> layers;
    const QrCodeModel::Logo& logo = code.logo();
    if (logo.enabled && !logo.picture.isNull() && logo.size > 0)
        layers.append({logo.picture.scaled(logo.size, logo.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                       logo.place, false});
    const QrCodeModel::TextLine& line = code.textLine();
    if (line.enabled && !line.text.isEmpty()) {
        const QFontMetrics metrics(line.font);
        const QSize size = metrics.size(Qt::TextSingleLine, line.text);
        QImage text(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        text.fill(Qt::transparent);
        QPainter g(&text);
        g.setFont(line.font);
        g.setPen(line.colour);
        g.drawText(text.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.text);
        g.end();
        layers.append({text, line.place, false});
    }
    return PreviewCheck::compose(encoded.image, layers);
}

QImage frmLeinwand::snapshot()
{
    const QImage shot = m_input.capturePreview ? m_input.capturePreview() : modelPicture();
    if (!shot.isNull() && m_input.keepSnapshot)
        m_input.keepSnapshot(shot);
    return shot;
}

bool frmLeinwand::snapshotUsable(const QImage& shot)
{
    if (!m_input.capturePreview && !App::instance()) {
        Platform::instance().messageBox(this, QString(), QStringLiteral("Canvas oder ImageWell ist nicht verfügbar."),
                                        Platform::Icon::Warning);
        return false;
    }
    if (shot.isNull() || shot.width() <= 0 || shot.height() <= 0) {
        Platform::instance().messageBox(this, QString(), UnmadePicture::message(), Platform::Icon::Critical);
        return false;
    }
    return true;
}

int frmLeinwand::marginFor(int previewWidth) const
{
    // The field is hidden and holds "20"; anything that is not a number counts as 0.
    return Composition::margin(previewWidth, txtStartwert->text().trimmed().toLongLong());
}

void frmLeinwand::composeBackground(const QImage& pic, const QImage& shot)
{
    const QSize size = Composition::backgroundSize(shot.size(), marginFor(shot.width()));
    const QImage background = Composition::stretched(pic, size);
    // A background that cannot be made (no size, no memory) leaves the old one in place.
    if (background.isNull())
        return;
    canHintergrund->resize(size);
    canHintergrund->setBackdrop(background);
    fitCode(shot);
}

void frmLeinwand::placeCode(int left, int top)
{
    // Window coordinates to the background canvas's own.
    canQR1->move(left - canHintergrund->x(), top - canHintergrund->y());
}

void frmLeinwand::centreCode()
{
    placeCode(Composition::centred(canHintergrund->x(), canHintergrund->width(), canQR1->width()),
              Composition::centred(canHintergrund->y(), canHintergrund->height(), canQR1->height()));
}

int frmLeinwand::largestCode() const
{
    // A code larger than the canvas would be cut off where it is saved and copied.
    return qMax(sliderPixelcanQR->minimum(), qMin(canHintergrund->width(), canHintergrund->height()));
}

void frmLeinwand::fitCode(const QImage& given)
{
    {
        // The value the slider keeps within the new range is the one drawn here.
        const QSignalBlocker quiet(sliderPixelcanQR);
        sliderPixelcanQR->setMaximum(largestCode());
    }
    const QImage shot = given.isNull() ? snapshot() : given;
    if (shot.isNull())
        return;
    const int side = sliderPixelcanQR->value();
    canQR1->resize(side, side);
    // Scaled from the snapshot every time, never from an earlier scaled code.
    canQR1->setBackdrop(shot.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    canQR1->show();
    centreCode();
    showSizeText();
    compositionChanged();
}

void frmLeinwand::setCodeSide(int side, const QImage& shot)
{
    {
        const QSignalBlocker quiet(sliderPixelcanQR);
        sliderPixelcanQR->setMaximum(largestCode());
        sliderPixelcanQR->setValue(side);
    }
    fitCode(shot);
}

void frmLeinwand::showSizeText()
{
    const int side = sliderPixelcanQR->value();
    Label1->setText(
        tr("Leiwand: %1 x %2px - QR: %3 x %3px").arg(canHintergrund->width()).arg(canHintergrund->height()).arg(side));
    // The slider is named after the size line above it, which changes with every size.
    AccessibleControls::nameAfter(sliderPixelcanQR, {Label1});
}

void frmLeinwand::Leinwand(const QImage& pic)
{
    // Everything is checked first: a composition that cannot be made changes nothing.
    if (pic.isNull())
        return;
    const QImage shot = snapshot();
    if (!snapshotUsable(shot))
        return;
    stopOnlineLoad();
    leavePictureModeSwitch();
    setMode(false, false);
    composeBackground(pic, shot);
}

void frmLeinwand::LeinwandFree(const QImage& pic)
{
    Leinwand(pic);
}

void frmLeinwand::canHintergrund_Paint(QPainter* g)
{
    // The canvas stands for its whole area on screen, so nothing of an earlier picture or
    // code may stay where the picture now leaves room: there it is the white the copied and
    // saved picture has, under the picture as there.
    g->fillRect(canHintergrund->rect(), Composition::Uncovered);
    g->drawImage(canHintergrund->BackdropPlace(), canHintergrund->Backdrop());
    Composition::Fill fill;
    fill.einfarbig = m_model.Leinwand_einfarbig;
    fill.verlauf = m_model.Leinwand_verlauf;
    fill.colour1 = m_model.Hintergrund;
    fill.colour2 = m_model.Hintergrund2;
    for (int i = 0; i < 4; ++i)
        fill.directions[size_t(i)] = pbR[i]->isChecked();
    Composition::paintFill(*g, QSizeF(canHintergrund->size()), fill);
}

void frmLeinwand::sliderPixelcanQR_ValueChanged(int)
{
    fitCode();
}

void frmLeinwand::Button1_Pressed()
{
    const QImage shot = snapshot();
    if (shot.isNull())
        return;
    const int side = shot.width() + marginFor(shot.width());
    const QImage background = Composition::stretched(Assets::picture(u"lw1").image(), QSize(side, side));
    if (background.isNull())
        return;
    canHintergrund->resize(side, side);
    canHintergrund->setBackdrop(background);
    setCodeSide(shot.width(), shot);
}

QImage frmLeinwand::Drehung90Uhrzeiger(const QImage& pic, bool clockwise)
{
    return Composition::quarterTurn(pic, clockwise);
}

QImage frmLeinwand::ProportionalScale(const QImage& pic, int w, int h)
{
    return Composition::proportionalScale(pic, w, h);
}

void frmLeinwand::pbDrehenRechts_Pressed()
{
    const QImage turned = Drehung90Uhrzeiger(canHintergrund->Backdrop(), true);
    if (!turned.isNull())
        canHintergrund->setBackdrop(turned);
}

void frmLeinwand::pbDrehenLinks_Pressed()
{
    const QImage turned = Drehung90Uhrzeiger(canHintergrund->Backdrop(), false);
    if (!turned.isNull())
        canHintergrund->setBackdrop(turned);
}

QImage frmLeinwand::composedPicture() const
{
    // Drawing into a picture changes nothing on the canvas.
    const QScopedValueRollback drawing(m_rendering, true);
    // Opaque, on the white the canvas shows where no picture covers it: a transparent part
    // would be black to the readers and in many programs, not what the user sees here.
    QImage picture(canHintergrund->size(), QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Composition::Uncovered);
    canHintergrund->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}
