/*
 * Runs the logo tab: choosing a picture file or a built-in template, its size and place, and a
 * search for the largest logo that still reads. The shared QrCodeModel holds the logo; handlers
 * copy it, change fields and set it back, and logoSet brings changes from anywhere to the controls
 * through Code_LogoSet. The chosen path is kept in the text of lblPfad, while m_file and
 * m_filePath cache the picture last read. The automatic search runs off the user-interface thread
 * and is driven by a timer and the window's check results.
 */
#include "mainwindow/panels/LogoPanel.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include "app/App.h"
#include "assets/Assets.h"
#include "export/LogoFile.h"
#include "forms/ControlTable.h"
#include "forms/PageRows.h"
#include "generation/Centring.h"
#include "generation/LocalText.h"
#include "generation/LogoLegibility.h"
#include "generation/LogoPicture.h"
#include "generation/LogoTemplates.h"
#include "generation/PreviewCheck.h"
#include "generation/QrEncoder.h"
#include "mainwindow/Window1.h"
#include "mainwindow/panels/PanelRows.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"
#include "widgets/UpDownArrows.h"

using namespace ControlTable;
using namespace PageRows;
using namespace PanelRows;

namespace {

const QColor kGrey(128, 128, 128);
// The path caption's text while no file is chosen, in both languages.
const QString NoPath = QStringLiteral("Pfad");

// Fetched from App on each call, not stored here; App::instance() has to exist by then.
QrCodeModel& code()
{
    return App::instance()->Code();
}

Window1* mainWindow()
{
    return Window1::instance();
}

// A message that names a file: shown as written, even where the name looks like markup.
QString plainMessage(const QString& text)
{
    // A name such as "<b>x.png" would otherwise be taken for markup and lose its tag. Text without
    // such signs passes unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

} // namespace

LogoPanel::LogoPanel(QWidget* parent)
    : DesignPanel(parent)
{
}

// The controls start in the state that belongs to an unticked switch: disabled or hidden until
// enableLogoControls(true). The event filter and the logoSet connection come after build, because
// Code_LogoSet uses the controls without testing for null. Positions count from the content area,
// also inside the group.
void LogoPanel::CreateControls(QWidget* root)
{
    using P = LogoPanel;
    // clang-format off
    build(*this, root, {
        ctl(&P::lblPfad, "lblPfad", here, 143, 515, 388, 20, L | T | R)
            .textColor(kBlack).text(QStringLiteral("Pfad")).font(10).disabled().with(plainText)
            .onMouseEnter(&P::lblPfad_MouseEnter),
        plain(&P::sliderPixelCanvas2, "sliderPixelCanvas2", here, 40, 610, 273, 24, L | T, 12)
            .name(QT_TR_NOOP("Pixel im Quadrat"))
            .range(SmallestSide, LargestSide, 100)
            .disabled()
            .on(&QSlider::valueChanged, &P::sliderPixelCanvas2_ValueChanged),
        label(&P::lblPixelCanvas2, "lblPixelCanvas2", here, 40, 586, 273, 20, L | T, 13)
            .text(QStringLiteral("Pixel im Quadrat"))
            .align(Qt::AlignHCenter)
            .disabled(),

        ctl(&P::placeGroup, "GroupBox2", here, 543, 490, 267, 179, T | R)
            .text(QT_TR_NOOP("Position")).disabled(),
        ctl(&P::lblPixel, "lblPixel", in(&P::placeGroup), 563, 614, 227, 20, R | B)
            .textColor(kBlack).text(QStringLiteral("Pixel pro Klick")).font(11).align(Qt::AlignHCenter),
        ctl(&P::sliderPixel, "sliderPixel", in(&P::placeGroup), 563, 638, 227, 24, R | B)
            .name(QT_TR_NOOP("Pixel pro Klick"))
            .range(1, 100, 1)
            .on(&QSlider::valueChanged, &P::sliderPixel_ValueChanged),
        ctl(&P::upButton, "PushButton9", in(&P::placeGroup), 637, 514, 80, 33, L | B)
            .tooltip(QT_TR_NOOP("Hoch"))
            .with(icon("chevrontop2x"))
            .on(&PictureButton::clicked, &P::upButton_Pressed),
        ctl(&P::downButton, "PushButton10", in(&P::placeGroup), 637, 548, 80, 33, L | B)
            .tooltip(QT_TR_NOOP("Runter"))
            .with(icon("chevronbottom2x"))
            .on(&PictureButton::clicked, &P::downButton_Pressed),
        ctl(&P::rightButton, "PushButton11", in(&P::placeGroup), 722, 514, 80, 67, L | B)
            .tooltip(QT_TR_NOOP("Rechts"))
            .with(icon("chevronright2x"))
            .on(&PictureButton::clicked, &P::rightButton_Pressed),
        ctl(&P::leftButton, "PushButton12", in(&P::placeGroup), 552, 514, 80, 67, L | B)
            .tooltip(QT_TR_NOOP("Links"))
            .with(icon("chevronleft2x"))
            .on(&PictureButton::clicked, &P::leftButton_Pressed),
        ctl(&P::centreButton, "PushButton13", in(&P::placeGroup), 552, 585, 250, 22, L | B)
            .text(QT_TR_NOOP("Zentrieren"))
            .on(&PictureButton::clicked, &P::centreButton_Pressed),

        ctl(&P::canHelpLogo, "canHelpLogo", here, 434, 493, 16, 16, L | T)
            .name(QT_TR_NOOP("Hilfe zur Logodatei"))
            .with(backdrop("questionmark2x")).hidden()
            .onMouseDown(&P::canHelpLogo_MouseDown)
            .onMouseEnter(&P::canHelpLogo_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::popIcon, "popIcon", here, 143, 547, 170, 20, L | T)
            .rows(LogoTemplates::popupRows(), 0).disabled().labelledBy(&P::lblLogovorlagen)
            .on(&QComboBox::currentIndexChanged, &P::popIcon_SelectionChanged),
        ctl(&P::lblLogovorlagen, "lblLogovorlagen", here, 33, 547, 98, 20, L | T)
            .textColor(kBlack).text(QT_TR_NOOP("Logovorlagen:")).disabled().align(Qt::AlignRight),
        ctl(&P::lblVorlagenzaehler, "lblVorlagenzaehler", here, 325, 547, 144, 20, L | T | R)
            .textColor(kGrey).text(QStringLiteral("x Vorlagen")).font(10).hidden().disabled()
            .onMouseEnter(&P::lblPfad_MouseEnter),
        ctl(&P::UpDownPixelCanvas2, "UpDownPixelCanvas2", here, 325, 610, 13, 23, L | T)
            .disabled().tooltip(QT_TR_NOOP("Pixelgenaue Vergößerung/Verkleinerung"))
            .on(&UpDownArrows::DownPressed, &P::UpDownPixelCanvas2_DownPressed)
            .on(&UpDownArrows::UpPressed, &P::UpDownPixelCanvas2_UpPressed),
        ctl(&P::logoSwitch, "CheckBox2", here, 40, 490, 98, 22, L | T)
            .text(QT_TR_NOOP("Bild an/aus"))
            .on(&CustomCheckBox::ValueChanged, &P::logoSwitch_ValueChanged),
        ctl(&P::chkCenter, "chkCenter", here, 40, 642, 266, 22, L | T)
            .text(QT_TR_NOOP("Beim Vergrößern zentriert halten")).checked()
            .on(&CustomCheckBox::ValueChanged, &P::chkCenter_ValueChanged),
        ctl(&P::pbBildauswaehlen, "pbBildauswaehlen", here, 143, 490, 170, 22, L | T)
            .text(QT_TR_NOOP("Bild wählen...")).disabled()
            .on(&CustomButton::clicked, &P::pbBildauswaehlen_Pressed),
        ctl(&P::pbBildloeschen, "pbBildloeschen", here, 325, 490, 106, 22, L | T)
            .text(QT_TR_NOOP("Bild entfernen")).disabled()
            .on(&CustomButton::clicked, &P::pbBildloeschen_Pressed),
        ctl(&P::chkChecker, "chkChecker", here, 350, 610, 157, 22, L | T)
            .text(QT_TR_NOOP("Gültigkeit prüfen")).disabled().checked(),
        ctl(&P::btnAutoCheck, "btnAutoCheck", here, 351, 637, 156, 22, L | T)
            .text(QT_TR_NOOP("Autom. anpassen")).disabled()
            .on(&CustomButton::clicked, &P::btnAutoCheck_Pressed),

        ctl(&P::canHelpLogo1, "canHelpLogo1", here, 509, 640, 16, 16, L | T)
            .name(QT_TR_NOOP("Hilfe zur Bedienung"))
            .with(backdrop("questionmark2x")).hidden()
            .onMouseDown(&P::canHelpLogo1_MouseDown)
            .onMouseEnter(&P::canHelpLogo1_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::canPromptGen, "canPromptGen", here, 455, 493, 14, 16, L | T)
            .with(backdrop("gpt_promptgenerator")).hidden()
            .name(QT_TR_NOOP("KI-Prompt-Generator öffnen"))
            .onMouseDown(&P::canPromptGen_MouseDown)
            .onMouseEnter(&P::canPromptGen_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
    });
    // clang-format on
    root->window()->installEventFilter(this);
    // Whoever changes the logo, the tab shows it.
    connect(&code(), &QrCodeModel::logoSet, this, &LogoPanel::Code_LogoSet);
}

// The way back from the model to the controls. Each control is changed with its signals blocked
// and only if it differs; otherwise its handler would set the logo again and start another round.
void LogoPanel::Code_LogoSet(const QrCodeModel::Logo& logo)
{
    // While the switch's own handler works, the box says what the user asked for; the
    // handler ticks it off itself where it refuses.
    if (!m_switching && logoSwitch->isChecked() != logo.enabled) {
        {
            // Unblocked, the tick would run switchOn, which reads the file again and recentres the
            // logo.
            const QSignalBlocker quiet(logoSwitch);
            logoSwitch->setChecked(logo.enabled);
        }
        // Has to be called by hand, as the blocked signal does not reach the switch's handler.
        enableLogoControls(logo.enabled);
    }
    // A size outside the slider's range is left out: setValue would clamp it, and the slider would
    // show a size the logo does not have.
    if (logo.size >= sliderPixelCanvas2->minimum() && logo.size <= sliderPixelCanvas2->maximum()
        && logo.size != sliderPixelCanvas2->value()) {
        {
            const QSignalBlocker quiet(sliderPixelCanvas2);
            sliderPixelCanvas2->setValue(logo.size);
        }
        // The caption normally follows from the slider's handler, which was kept quiet here.
        showSizeCaption();
    }
    const QString shown = logo.path.isEmpty() ? NoPath : logo.path;
    if (lblPfad->text() != shown)
        lblPfad->setText(shown);
}

bool LogoPanel::keepsLogoCentred() const
{
    return chkCenter->isChecked();
}

void LogoPanel::showSliderCaptions()
{
    sliderPixel_ValueChanged(sliderPixel);
    showSizeCaption();
}

void LogoPanel::showSizeCaption()
{
    const QString caption = tr("%1 Pixel im Quadrat");
    if (!caption.isNull())
        lblPixelCanvas2->setText(caption.arg(sliderPixelCanvas2->value()));
}

// The counted captions keep their numbers in the new language.
void LogoPanel::changeEvent(QEvent* event)
{
    // A language change can arrive before CreateControls has run; the label is null until then.
    if (event->type() == QEvent::LanguageChange && lblVorlagenzaehler) {
        showSliderCaptions();
        showTemplateCount();
    }
    DesignPanel::changeEvent(event);
}

void LogoPanel::showTemplateCount()
{
    // The first row ("---") is no template.
    lblVorlagenzaehler->setText(tr("%1 Vorlagen verfügbar").arg(popIcon->count() - 1));
}

void LogoPanel::lblPfad_MouseEnter(QLabel* sender)
{
    // The whole path, which the caption may cut off; a file name is never read as markup.
    sender->setToolTip(Qt::convertFromPlainText(sender->text(), Qt::WhiteSpaceNoWrap));
}

bool LogoPanel::canPromptGen_MouseDown(Canvas*, int, int)
{
    // The prompt builder's page for an icon inside the code.
    App::OpenWindow(QStringLiteral("frmPromptIcons"));
    return false;
}

// The label is the store of the path. The placeholder, in any letter case, means that no file is
// chosen and gives a null string.
QString LogoPanel::logoPath() const
{
    const QString shown = lblPfad->text();
    return shown.compare(NoPath, Qt::CaseInsensitive) == 0 ? QString() : shown;
}

// Only names the file: the picture is neither read nor changed here. Label and model receive the
// same text with native separators, so the logoSet that follows finds nothing to correct.
void LogoPanel::setLogoPath(const QString& path)
{
    const QString shown = path.isEmpty() ? NoPath : QDir::toNativeSeparators(path);
    lblPfad->setText(shown);
    QrCodeModel::Logo logo = code().logo();
    // The model gets an empty path for "no file", not the placeholder.
    logo.path = path.isEmpty() ? QString() : shown;
    code().setLogo(logo);
}

bool LogoPanel::showsLogo() const
{
    return logoSwitch->isChecked();
}

void LogoPanel::setShowsLogo(bool on)
{
    logoSwitch->setChecked(on);
}

int LogoPanel::logoSide() const
{
    return sliderPixelCanvas2->value();
}

void LogoPanel::setLogoSide(int side)
{
    // The slider clamps the value to its range, and its handler rescales the logo only if the
    // value really changes.
    sliderPixelCanvas2->setValue(side);
}

LogoPanel::Document LogoPanel::document() const
{
    return {.path = logoPath(), .side = logoSide()};
}

void LogoPanel::showDocument(const Document& document)
{
    // The order matters. With the path cleared first, the changes of template and size below work
    // with the default picture and do not read the previous file or ask about it. The new path
    // comes last and is only named; its picture is read at the next switch-on or change of size.
    setLogoPath(QString());
    popIcon->setCurrentIndex(0);
    setLogoSide(document.side);
    setLogoPath(document.path);
}

QImage LogoPanel::defaultPicture(int side)
{
    const Picture& heart = Assets::picture(u"herz_intro_2_ai");
    // last() needs at least one representation, so the null picture is handled first.
    if (heart.isNull())
        return LogoPicture::fitted(QImage(), side);
    return LogoPicture::fitted(heart.representations().last(), side);
}

// Gives the place relative to the top left corner of the code, not of the window: a centred square
// at (210, 310) over a code at (60, 160) gives (150, 150). That is the form Logo::place has.
QPoint LogoPanel::centredPlace(const Canvas* preview, int side)
{
    // On the code: the preview reaches lower where it makes room for the text line.
    QRect previewRect = ControlTable::windowGeometry(preview);
    // Without a backdrop the whole widget counts as the area to centre on.
    if (!preview->Backdrop().isNull())
        previewRect = QRect(previewRect.topLeft() + preview->BackdropPlace(), preview->Backdrop().size());
    return Centring::centredOver(previewRect, QSize(side, side)) - previewRect.topLeft();
}

bool LogoPanel::eventFilter(QObject* watched, QEvent* event)
{
    // An automatic test that ran on after its window closed would change a logo nobody sees.
    if (event->type() == QEvent::Close && watched == window())
        stopAutoCheck();
    // The event is only watched; whether it goes on is left to the base class.
    return DesignPanel::eventFilter(watched, event);
}

void LogoPanel::say(int kind, const QString& title, const QString& message)
{
    toast(kind, title, message);
}

// Changes picture, size and, if asked, place in one setLogo, so listeners do not see a new size
// with the old picture. Without `centre` the top left corner stays put, and `enabled` is
// untouched.
void LogoPanel::showLogo(const QImage& picture, int side, bool centre)
{
    QrCodeModel::Logo logo = code().logo();
    logo.picture = picture;
    logo.size = side;
    if (centre)
        logo.place = centredPlace(mainWindow()->Canvas1, side);
    code().setLogo(logo);
}

// ---------------------------------------------------------------------------------------
// Switching the logo on and off

void LogoPanel::logoSwitch_ValueChanged(CustomCheckBox* sender, bool)
{
    // A refusal unticks the box inside switchOn, which enters this handler a second time. The
    // rollback restores the value found on entry, so after the inner run the flag is still true
    // for the outer one.
    const QScopedValueRollback switching(m_switching, true);
    if (sender->isChecked())
        switchOn();
    else
        switchOff();
}

// Every test comes before the model is changed: a payload has to exist, and a chosen file has to
// be there and readable. Each refusal unticks the box and returns. Without a file the picture
// already in the model is used again.
void LogoPanel::switchOn()
{
    if (code().payload().isEmpty()) {
        untickLogoBox();
        say(ToastControl::Error, tr("Keine Daten!"),
            tr("Bitte geben Sie zuerst einen Wert ein, damit der QR-Code generiert werden kann."));
        return;
    }
    const int side = code().logo().size;
    QImage picture = code().logo().picture;
    const QString path = logoPath();
    if (!path.isEmpty()) {
        const QFileInfo file(path);
        // A relative path would depend on the working directory, so it is refused like a missing
        // file.
        if (!QDir::isAbsolutePath(path) || !file.exists()) {
            Platform::instance().messageBox(window(), QString(),
                                            tr("Pfad zum Bild/Logo ist nicht korrekt oder Bild/Logo ist nicht mehr "
                                               "vorhanden."),
                                            Platform::Icon::Warning);
            setLogoPath(QString());
            untickLogoBox();
            return;
        }
        // Read afresh: the file may have changed since. A picture that cannot be read
        // leaves everything as it was, the switch included.
        m_file = QImage();
        // readLogoFile returns early for a path equal to m_filePath; clearing it forces a real
        // read. Clearing m_reportedPath lets the message for this path appear once more.
        m_filePath.clear();
        m_reportedPath.clear();
        if (!readLogoFile(path, false)) {
            untickLogoBox();
            return;
        }
        picture = LogoPicture::fitted(m_file, side);
    }
    // Centred on every switch-on, also after the logo was moved by hand.
    QrCodeModel::Logo logo = code().logo();
    // Picture, place and the enabled flag go out together in one setLogo.
    logo.picture = picture;
    logo.place = centredPlace(mainWindow()->Canvas1, side);
    logo.enabled = true;
    code().setLogo(logo);
    enableLogoControls(true);
    // Row 0 stands for no template. A chosen template is put back after the file's picture was set
    // above.
    if (popIcon->currentIndex() > 0)
        mainWindow()->Icon(popIcon->currentText());
}

void LogoPanel::untickLogoBox()
{
    // Refused inside the box's own click: the change is reported at once, so the switch-off
    // runs here, before the switch-on goes on (the box itself keeps the refusal).
    logoSwitch->setCheckState(Qt::Unchecked);
}

// The search is stopped first, since it moves the slider and so changes the logo. Picture, size
// and path stay in the model; only the flag goes, so the next switch-on finds them again.
void LogoPanel::switchOff()
{
    stopAutoCheck();
    enableLogoControls(false);
    QrCodeModel::Logo logo = code().logo();
    logo.enabled = false;
    code().setLogo(logo);
}

// Keeps the controls in step with the switch. Three depend on more than `on`: removing needs a
// chosen file, the automatic test must not be running, and the arrows are locked while the logo is
// kept centred.
void LogoPanel::enableLogoControls(bool on)
{
    pbBildauswaehlen->setEnabled(on);
    if (!on)
        pbBildloeschen->setEnabled(false);
    else if (!logoPath().isEmpty())
        pbBildloeschen->setEnabled(true);
    lblPfad->setEnabled(on);
    lblPixelCanvas2->setEnabled(on);
    sliderPixelCanvas2->setEnabled(on);
    chkCenter->setEnabled(on);
    canHelpLogo->setVisible(on);
    canHelpLogo1->setVisible(on);
    canPromptGen->setVisible(on);
    lblLogovorlagen->setEnabled(on);
    popIcon->setEnabled(on);
    lblVorlagenzaehler->setVisible(on);
    lblVorlagenzaehler->setEnabled(on);
    UpDownPixelCanvas2->setEnabled(on);
    chkChecker->setEnabled(on);
    btnAutoCheck->setEnabled(on && !autoCheckRunning());
    placeGroup->setEnabled(on && !chkCenter->isChecked());
}

void LogoPanel::chkCenter_ValueChanged(CustomCheckBox* sender, bool)
{
    // Takes effect at the next centring; the logo stays where it is until then.
    placeGroup->setEnabled(!sender->isChecked());
}

// ---------------------------------------------------------------------------------------
// The logo file

bool LogoPanel::readLogoFile(const QString& path, bool quiet)
{
    // The path alone decides whether the cached picture is used; a file changed on disk is not
    // noticed here. Paths are compared with native separators, as logoPath() gives them.
    if (path == m_filePath)
        return true;
    const LogoFile::Loaded loaded = LogoFile::load(path);
    if (loaded.ok()) {
        // Picture and path change together and only on success, so m_filePath names the file that
        // m_file came from.
        m_file = loaded.image;
        m_filePath = path;
        m_reportedPath.clear();
        return true;
    }
    // One message per path: a second failure on the same path stays silent until a file is read or
    // the switch is used again. Quiet calls leave no mark, so a later loud call can still report.
    if (quiet || m_reportedPath == path)
        return false;
    m_reportedPath = path;
    QString message;
    switch (loaded.problem) {
    case LogoFile::Problem::NotLocal:
    case LogoFile::Problem::Missing:
    case LogoFile::Problem::NotAFile:
        message = tr("Die Datei ist ungültig oder existiert nicht.");
        break;
    case LogoFile::Problem::CannotOpen:
        message = tr("Die Datei konnte nicht geöffnet werden.");
        break;
    case LogoFile::Problem::NotAPicture:
        message = tr("Bilddaten konnten nicht gelesen werden.");
        break;
    case LogoFile::Problem::TooLarge:
    case LogoFile::Problem::None:
        // The loader's own text is shown here and may contain a file name, so it is kept from
        // being read as markup.
        message = plainMessage(loaded.error);
        break;
    }
    Platform::instance().messageBox(window(), QString(), message, Platform::Icon::Warning);
    return false;
}

void LogoPanel::pbBildauswaehlen_Pressed(CustomButton*)
{
    // Every file is offered: the picture is told by its content, not by its name.
    const QString chosen = Platform::instance().openFileName(window(), QString(), QString());
    if (chosen.isEmpty()) {
        // Cancelled: the earlier file, if there is one, stays and can still be removed.
        if (!logoPath().isEmpty())
            pbBildloeschen->setEnabled(true);
        return;
    }
    const LogoFile::Loaded loaded = LogoFile::load(chosen);
    if (!loaded.ok()) {
        // Nothing changes: the logo, its file and the template stay as they were.
        Platform::instance().messageBox(window(), QString(), plainMessage(loaded.error), Platform::Icon::Warning);
        return;
    }
    m_file = loaded.image;
    // Has to have the form setLogoPath gives the label. On Windows "C:/a/b.png" becomes
    // "C:\a\b.png"; stored otherwise, the comparison in readLogoFile would fail and the file would
    // be read again.
    m_filePath = QDir::toNativeSeparators(chosen);
    m_reportedPath.clear();
    // Has to come before the template is reset below: that change runs reloadLogo, which takes the
    // path from the label.
    setLogoPath(chosen);
    pbBildloeschen->setEnabled(true);
    // A file and a template are not chosen together; leaving a template shows the file.
    popIcon->setCurrentIndex(0);
    // Needed although the template's handler may have shown the file already: if row 0 was
    // selected before, no signal came.
    showLogo(LogoPicture::fitted(m_file, code().logo().size), code().logo().size, false);
}

void LogoPanel::pbBildloeschen_Pressed(CustomButton* sender)
{
    // Cleared before the template is reset, so that reloadLogo falls back to the default picture
    // and not to the file being removed.
    setLogoPath(QString());
    m_file = QImage();
    m_filePath.clear();
    popIcon->setCurrentIndex(0);
    // Shows the default picture even if row 0 was selected already and no handler ran.
    showLogo(defaultPicture(code().logo().size), code().logo().size, false);
    sender->setEnabled(false);
}

// ---------------------------------------------------------------------------------------
// Size and place

void LogoPanel::sliderPixelCanvas2_ValueChanged(QSlider* sender)
{
    showSizeCaption();
    // False means that the file could not be used and the old picture was only rescaled; the
    // template step is skipped then.
    if (!reloadLogo(sender->value()))
        return;
    Window1* w = mainWindow();
    // reloadLogo has just put the file's or the default picture in place, so the template on show
    // has to be applied again at the new size.
    if (w->LogoIcon == popIcon->currentText())
        w->Icon(popIcon->currentText());
}

// Rebuilds the logo at `side` from its source. No path gives the default picture; a good file is
// scaled from the cached original. If the file is missing or unreadable, the picture on show is
// rescaled in place and the result is false.
bool LogoPanel::reloadLogo(int side)
{
    const bool centre = chkCenter->isChecked();
    const QString path = logoPath();
    if (path.isEmpty()) {
        showLogo(defaultPicture(side), side, centre);
        return true;
    }
    if (!QDir::isAbsolutePath(path) || !QFileInfo::exists(path)) {
        // The square takes its new size with the picture it shows; nothing else moves.
        showLogo(LogoPicture::fitted(code().logo().picture, side), side, false);
        reportBrokenPath(path);
        return false;
    }
    // Quiet, because this runs at every step of the slider.
    if (!readLogoFile(path, true)) {
        showLogo(LogoPicture::fitted(code().logo().picture, side), side, false);
        return false;
    }
    showLogo(LogoPicture::fitted(m_file, side), side, centre);
    mainWindow()->QR();
    return true;
}

void LogoPanel::reportBrokenPath(const QString& path)
{
    // Once per path: dragging the slider must not bring the same question back at every step.
    if (m_reportedPath == path)
        return;
    // Noted before the question is asked: events still run while it is open, and another slider
    // step must not open a second one. Choosing or reading a good file clears the mark.
    m_reportedPath = path;
    const QString message = tr("Der angegebene Pfad zur Grafikdatei ist fehlerhaft.") + kNativeEol
                            + tr("Evtl. wurde das Bild am ausgewählten Ort gelöscht oder verschoben.") + kNativeEol
                            + kNativeEol + tr("Korrigieren Sie ggf. den Pfad bzw. öffnen Sie ein neues Bild.");
    const Platform::Answer answer = Platform::instance().messageDialog(
        nullptr, Platform::Icon::Critical, tr("Problem mit Bilddatei"), message, tr("OK"), tr("Neues Bild"), QString());
    // Closing the dialog any other way counts as "OK".
    if (answer == Platform::Answer::Alternate)
        pbBildauswaehlen_Pressed(pbBildauswaehlen);
}

void LogoPanel::UpDownPixelCanvas2_DownPressed(UpDownArrows*)
{
    // At the end of the range the slider keeps its value and sends no signal, so nothing is
    // redrawn.
    sliderPixelCanvas2->setValue(sliderPixelCanvas2->value() - 1);
}

void LogoPanel::UpDownPixelCanvas2_UpPressed(UpDownArrows*)
{
    sliderPixelCanvas2->setValue(sliderPixelCanvas2->value() + 1);
}

void LogoPanel::sliderPixel_ValueChanged(QSlider* sender)
{
    const QString caption = tr("%1 Pixel pro Klick");
    if (!caption.isNull())
        lblPixel->setText(caption.arg(sender->value()));
}

// `dx` and `dy` give the direction, the slider the distance. With 10 pixels per click, (0, -1)
// moves a logo from (50, 50) to (50, 40), as y grows downwards.
void LogoPanel::moveLogo(int dx, int dy)
{
    const int step = sliderPixel->value();
    QrCodeModel::Logo logo = code().logo();
    logo.place += QPoint(dx * step, dy * step);
    code().setLogo(logo);
    mainWindow()->QR();
}

void LogoPanel::upButton_Pressed(PictureButton*)
{
    moveLogo(0, -1);
}

void LogoPanel::downButton_Pressed(PictureButton*)
{
    moveLogo(0, 1);
}

void LogoPanel::rightButton_Pressed(PictureButton*)
{
    moveLogo(1, 0);
}

void LogoPanel::leftButton_Pressed(PictureButton*)
{
    moveLogo(-1, 0);
}

void LogoPanel::centreButton_Pressed(PictureButton*)
{
    QrCodeModel::Logo logo = code().logo();
    // The size comes from the model, so the place fits the logo as it is stored.
    logo.place = centredPlace(mainWindow()->Canvas1, logo.size);
    code().setLogo(logo);
    mainWindow()->QR();
}

// ---------------------------------------------------------------------------------------
// Built-in templates and help

void LogoPanel::popIcon_SelectionChanged(QComboBox* sender, int row)
{
    const QString name = sender->itemText(row);
    Window1* w = mainWindow();
    if (name == LogoTemplates::noTemplate()) {
        // Back to the file's picture, or the default one.
        w->LogoIcon = name;
        // If the chosen file cannot be used, the rescaled old picture stays and Icon is not
        // called.
        if (!reloadLogo(code().logo().size))
            return;
    }
    w->Icon(name);
}

bool LogoPanel::canHelpLogo_MouseDown(Canvas*, int, int)
{
    // Given decoded: the address encodes it once.
    openHelpPage(QStringLiteral("/VLNR/b/A465CDCF-51B1-4736-ADC3-EBDB566D9932/Logo-Datei-einfügen"));
    return false;
}

void LogoPanel::canHelpLogo_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, tr("Hilfe zur Logodatei"), 600);
}

bool LogoPanel::canHelpLogo1_MouseDown(Canvas*, int, int)
{
    // The help site's start page: how to use the program.
    Platform::openLink(QUrl(App::WebAddress(QStringLiteral("Hilfe"))));
    return false;
}

void LogoPanel::canHelpLogo1_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, tr("Hilfe zur Bedienung"), 600);
}

// ---------------------------------------------------------------------------------------
// The automatic test: the logo grows one pixel at a time from its smallest size while the
// code reads, and the last size that reads is kept. The sizes are tried on copies of the
// preview (the code, the logo at that size, the text line) off the user-interface thread,
// with the same check as the checker tab; the window then shows the size found and its own
// check confirms it. The window stays usable and nothing waits inside a handler.

void LogoPanel::btnAutoCheck_Pressed(CustomButton* sender)
{
    // Reached by a second press or a call while a search is on; the running one goes on
    // undisturbed.
    if (autoCheckRunning())
        return;
    // Timer and connections are made at the first press only. Made at every press, the connections
    // would pile up and one verdict would start several steps.
    if (!m_autoTimer) {
        m_autoTimer = new QTimer(this);
        m_autoTimer->setSingleShot(true);
        connect(m_autoTimer, &QTimer::timeout, this, &LogoPanel::autoCheckStep);
        // A verdict is in: the next stage at once, not at the next look.
        connect(mainWindow(), &Window1::CheckShown, this, [this] {
            // Verdicts that arrive while a step is moving the slider are left out; that step
            // starts the timer itself.
            if (autoCheckRunning() && !m_inAutoStep)
                m_autoTimer->start(0);
        });
    }
    // Done before the state becomes Searching, so the search starts from the smallest size and
    // this change counts as an ordinary one.
    sliderPixelCanvas2->setValue(sliderPixelCanvas2->minimum());
    window()->setCursor(Qt::WaitCursor);
    // The last stage relies on the window's own check, so that check has to be switched on.
    if (!chkChecker->isChecked())
        chkChecker->setChecked(true);
    sender->setEnabled(false);
    m_auto = AutoCheck::Searching;
    m_searchStarted = false;
    // Zero delay: the first step runs from the event loop, after this handler has returned.
    m_autoTimer->start(0);
}

// One look at the state. Searching starts the background search once and then waits for its
// watcher; after that, in SteppingBack, the step judges the preview on show. It does not block: if
// it is too early, it sets the timer and returns.
void LogoPanel::autoCheckStep()
{
    if (!autoCheckRunning())
        return;
    // A step still under way (a question about the file may be open), or the preview of
    // the last change still coming: look again shortly.
    if (m_inAutoStep || mainWindow()->CheckPending()) {
        // Two milliseconds later the same test is made again; CheckShown may bring the step
        // forward.
        m_autoTimer->start(2);
        return;
    }
    if (m_auto == AutoCheck::Searching) {
        if (!m_searchStarted)
            startSearch();
        return;
    }
    // The check tab's verdict, and both readers on the preview as drawn: the tab never
    // contradicts the size found.
    Window1* w = mainWindow();
    // Both readers have to agree. The second runs only if the first has passed.
    autoCheckVerdict(w->CheckReadable()
                     && LogoLegibility::readable(w->PreviewSnapshot(), QrEncoder::prepare(code().payload())));
}

// Gives the picture in its source size, so that each trial size is scaled from the original and
// not from an already shrunken copy. The order is the template on show, the default picture if
// there is no file, the cached file, and last the picture in the model.
QImage LogoPanel::logoSource() const
{
    const QString name = popIcon->currentText();
    // The popup's choice counts only if the window shows that template as well.
    if (mainWindow()->LogoIcon == name && name != LogoTemplates::noTemplate()) {
        const Picture& picture = Assets::picture(LogoTemplates::pictureName(name));
        if (!picture.isNull())
            return picture.representations().last().toImage();
    }
    const QString path = logoPath();
    if (path.isEmpty()) {
        const Picture& heart = Assets::picture(u"herz_intro_2_ai");
        return heart.isNull() ? QImage() : heart.representations().last().toImage();
    }
    // A file that no longer reads keeps the picture it showed.
    if (m_filePath == path && !m_file.isNull())
        return m_file;
    return code().logo().picture;
}

// Gathers all it needs on the user-interface thread. The function handed to the worker holds
// copies and touches neither controls nor the model, so the user can go on working.
void LogoPanel::startSearch()
{
    // Set at once, so that a further timer step does not start a second search.
    m_searchStarted = true;
    const PreviewParts parts = mainWindow()->PreviewWithoutLogo();
    const QImage source = logoSource();
    const bool centre = chkCenter->isChecked();
    const QPoint place = code().logo().place;
    auto pictureAt = [parts, source, centre, place](int side) {
        // Kept centred, each size gets its own place, by the same subtraction as in centredPlace.
        // Otherwise the top left corner stays and the logo grows to the right and downwards.
        const QPoint at = centre ? Centring::centredOver(parts.previewRect, QSize(side, side))
                                       - parts.previewRect.topLeft()
                                 : place;
        // The order is the drawing order: the logo lies between the layers below and above it.
        QList<PreviewCheck::Layer> layers = parts.belowLogo;
        layers.append({LogoPicture::fitted(source, side), at, false});
        layers.append(parts.aboveLogo);
        return PreviewCheck::compose(parts.code, layers, parts.room);
    };
    const int from = sliderPixelCanvas2->value();
    const int to = sliderPixelCanvas2->maximum();
    const QString expected = QrEncoder::prepare(code().payload());
    // A new flag for each search, shared with the worker: it outlives either side, and stopping
    // one search does not touch another.
    m_stopSearch = std::make_shared<std::atomic<bool>>(false);
    // Remembered to tell at the end whether the sizes were tried on the code still shown.
    m_searchRevision = code().revision();
    // Each start and each stop raises the number, so a late result of an earlier search no longer
    // matches and is dropped.
    const quint64 run = ++m_searchRun;
    auto* watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher, run] {
        const int found = watcher->result();
        watcher->deleteLater();
        // Results of a stopped or replaced search end here, as do negative ones, which name no
        // size.
        if (run != m_searchRun || m_auto != AutoCheck::Searching || found < 0)
            return;
        // Example: text typed during the search raises the revision, so the size found belongs to
        // the old code. The timer then leads back to startSearch with fresh copies.
        if (code().revision() != m_searchRevision) {
            // The code or its logo changed while the sizes were tried: try them on what is
            // shown now.
            m_searchStarted = false;
            m_autoTimer->start(0);
            return;
        }
        searchFinished(found);
    });
    // Set after the connection is made, so that a search that ends at once is not missed.
    watcher->setFuture(LogoLegibility::firstUnreadableLater(from, to, pictureAt, expected, m_stopSearch));
}

// `firstUnreadable` is the first size that failed. If 81 fails, 80 was the last that read, so the
// slider goes to 80 and the window's check has to confirm it. A failure at the smallest size ends
// the test, and a value above the maximum means that no size failed.
void LogoPanel::searchFinished(int firstUnreadable)
{
    const int smallest = sliderPixelCanvas2->minimum();
    if (firstUnreadable <= smallest) {
        finishAutoCheck(false, true);
        return;
    }
    if (firstUnreadable > sliderPixelCanvas2->maximum()) {
        // Readable up to the largest size: nothing was found, nothing to say.
        m_inAutoStep = true;
        sliderPixelCanvas2->setValue(sliderPixelCanvas2->maximum());
        m_inAutoStep = false;
        finishAutoCheck(true, false);
        return;
    }
    // Changed before the slider moves, so that the next step judges the preview instead of
    // searching again.
    m_auto = AutoCheck::SteppingBack;
    m_inAutoStep = true;
    sliderPixelCanvas2->setValue(firstUnreadable - 1);
    m_inAutoStep = false;
    // Asked again, because events during the slider's change may have ended the test, for example
    // by switching the logo off.
    if (autoCheckRunning())
        m_autoTimer->start(2);
}

// Confirms or corrects the size found. If 80 does not read on the real preview, the slider goes to
// 79 and the next verdict decides again. The steps end at a readable size or at the smallest one.
void LogoPanel::autoCheckVerdict(bool readable)
{
    const int side = sliderPixelCanvas2->value();
    if (readable || side == sliderPixelCanvas2->minimum()) {
        finishAutoCheck(readable, true);
        return;
    }
    m_inAutoStep = true;
    sliderPixelCanvas2->setValue(side - 1);
    m_inAutoStep = false;
    if (autoCheckRunning())
        m_autoTimer->start(2);
}

// Three outcomes: readable and found gives the success note, not readable gives the warning, and
// readable without `found` ends silently because the largest size reads.
void LogoPanel::finishAutoCheck(bool readable, bool found)
{
    // Comes first, so the state is idle again before the button is enabled and the signal goes
    // out.
    stopAutoCheck();
    // Only if the logo is still on; with the switch off the button stays disabled.
    btnAutoCheck->setEnabled(logoSwitch->isChecked());
    if (found && readable) {
        say(ToastControl::Success, tr("Größe gefunden"),
            tr("Lesbarkeitstest erfolgreich bei maximaler Größe des Logos. Wenn Sie das Logo weiter vergrößern, dann "
               "testen Sie dies bitte manuell mit einem Lesegerät."));
    } else if (!readable) {
        const QString smallest = QString::number(sliderPixelCanvas2->value());
        say(ToastControl::Warning, tr("Nicht lesbar"),
            tr("Der QR-Code ist schon mit dem kleinsten Logo (%1 Pixel) nicht lesbar.").arg(smallest));
    }
    // Sent for all three outcomes, but not when the test is broken off through stopAutoCheck
    // alone.
    emit autoCheckFinished(sliderPixelCanvas2->value(), readable);
}

// Ends the test without a message and does not wait for the worker. The button is not enabled
// here: finishAutoCheck does that, or enableLogoControls at the next switch-on.
void LogoPanel::stopAutoCheck()
{
    // Also covers the time before the first press, when m_autoTimer is still null.
    if (!autoCheckRunning())
        return;
    m_auto = AutoCheck::Idle;
    // Null until a first search has started. The flag asks the worker to stop; it may still
    // deliver a result.
    if (m_stopSearch)
        *m_stopSearch = true;
    // Makes such a late result fail the comparison in the watcher's handler, even if a new test is
    // running by then.
    ++m_searchRun;
    m_autoTimer->stop();
    window()->unsetCursor();
}
