#include "canvas/frmLeinwand.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSlider>

#include "app/App.h"
#include "assets/Assets.h"
#include "canvas/BackgroundTile.h"
#include "forms/AccessibleControls.h"
#include "forms/FixedDialog.h"
#include "generation/QrCodeModel.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/ModalWindow.h"
#include "widgets/Oval.h"
#include "widgets/PictureButton.h"
#include "widgets/ScreenFit.h"
#include "widgets/TileGrid.h"
#include "widgets/ToastControl.h"

namespace {

// The window's design: 920 x 773, the side panel along the right edge.
constexpr int kDesignWidth = 920;
constexpr int kDesignHeight = 773;
constexpr int kPanelLeft = 653;
constexpr int kPanelWidth = 267;
// Low enough that the window, frame included, fits a 1024 x 600 screen:
// the tiles then show their first row and scroll the rest.
constexpr int kMinimumHeight = 544;
// The picture tiles, in window coordinates at design size. Below the design height this
// part of the panel gives up the room and scrolls, so what lies under it stays in view.
constexpr int kGalleryTop = 214;
constexpr int kGalleryHeight = 273;
// The status line below the scene: two lines, for the verdict and its advice.
constexpr int kStatusHeight = 40;
// Between the notes' band and the scene above it, as the notes keep from their area's edge.
constexpr int kNoteGap = 10;
const QColor kPanelColour(55, 72, 104);
const QColor kGreyText(203, 203, 203);
const QColor kStatusText(204, 204, 204);

// Places a control given in window coordinates inside its parent.
void place(QWidget* window, QWidget* control, int left, int top, int width, int height)
{
    QWidget* parent = control->parentWidget();
    const QPoint origin = parent && parent != window ? parent->mapTo(window, QPoint(0, 0)) : QPoint(0, 0);
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QColor& colour, int pointSize = 0)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    if (pointSize > 0) {
        QFont font = label->font();
        font.setPointSize(pointSize);
        label->setFont(font);
    }
    return label;
}

PictureButton* makeButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    const Picture& picture = Assets::picture(QString::fromLatin1(icon));
    if (!picture.isNull()) {
        button->setIcon(picture.icon());
        button->setIconSize(QSize(16, 16));
    }
    return button;
}

// The number of a tile with two digits, as the thumbnails are named.
QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace

frmLeinwand::frmLeinwand(const LeinwandInput& input, QWidget* parent)
    : QDialog(parent)
    , m_input(input)
{
    setObjectName(QStringLiteral("frmLeinwand"));
    Layout();
    CreateControls();
    FixedDialog::tabInReadingOrder(this);
    // The controls' own openings come before the window's.
    pbOnline_Opening();
    PictureButton4_Opening();
    Event_Opening();
    // A code changed while the designer is open is the one it lays on the canvas, saves and
    // checks.
    if (App* app = App::instance())
        connect(&app->Code(), &QrCodeModel::changed, this, [this] { fitCode(); });
}

frmLeinwand::~frmLeinwand() = default;

frmLeinwand* frmLeinwand::instance(QWidget* parent, const LeinwandInput& input)
{
    // A closing designer is gone at once, though Qt deletes it a moment later.
    const bool made = !SingleWindow<frmLeinwand>::isOpen();
    frmLeinwand* window = SingleWindow<frmLeinwand>::instance(input, parent);
    if (made)
        window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

void frmLeinwand::open(QWidget* parent, const LeinwandInput& input)
{
    frmLeinwand* window = instance(parent, input);
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    showModalWindow(window);
}

void frmLeinwand::Layout()
{
    setWindowTitle(QStringLiteral("Leinwand"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(kDesignWidth, kDesignHeight);
    setMinimumSize(300, kMinimumHeight);
    setMaximumSize(32000, 32000);
    setSizeGripEnabled(true);
    // However it is shown, it opens within the screen.
    ScreenFit::fitWhenShown(this);
}

void frmLeinwand::CreateControls()
{
    createScene();
    createPanel();
    createGallery();
    createFillControls();
    createOutputControls();
    createPreviewBox();
    createReadabilityCheck();
    NotificationProvider1 = new ToastControl(this);
    NotificationProvider1->setObjectName(QStringLiteral("NotificationProvider1"));
    // The notes keep the status line free: a note at the bottom would hide the verdict. They
    // stack left of the side panel, in a band of their own that the scene gives up while
    // they are on show (layOutScene).
    NotificationProvider1->Area = [this] {
        return QRect(0, 0, qMax(0, width() - kPanelWidth), qMax(0, height() - kStatusHeight));
    };
    // Whatever lies below the tiles moves up by what the window lacks of its design height.
    for (QWidget* child : canMenue->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->y() >= kGalleryTop + kGalleryHeight)
            m_belowGallery.append({child, child->y()});
}

void frmLeinwand::createScene()
{
    // A background larger than the room left of the side panel scrolls; it is never cut
    // off or hidden under the panel, and it keeps its size for saving.
    m_sceneArea = new QScrollArea(this);
    m_sceneArea->setObjectName(QStringLiteral("sceneArea"));
    // It scrolls the design with the arrow keys, and is the first control Tab reaches.
    AccessibleControls::nameWith(m_sceneArea, "frmLeinwand", QT_TRANSLATE_NOOP("frmLeinwand", "Leinwand mit QR-Code"));
    m_sceneArea->setFrameShape(QFrame::NoFrame);
    m_sceneArea->setWidgetResizable(false);
    m_sceneArea->viewport()->setAutoFillBackground(false);
    m_scene = new QWidget;
    m_scene->setObjectName(QStringLiteral("scene"));
    m_sceneArea->setWidget(m_scene);
    m_sceneArea->setGeometry(0, 0, kPanelLeft, kDesignHeight);

    canHintergrund = new Canvas(m_scene);
    canHintergrund->setObjectName(QStringLiteral("canHintergrund"));
    // The scene's coordinates are the window's while it is not scrolled.
    canHintergrund->setGeometry(20, 20, 500, 500);
    canHintergrund->setAutoFillBackground(true);
    QPalette uncovered = canHintergrund->palette();
    uncovered.setColor(QPalette::Window, Composition::Uncovered);
    canHintergrund->setPalette(uncovered);
    connect(canHintergrund, &Canvas::Paint, this, &frmLeinwand::canHintergrund_Paint);
    canHintergrund->installEventFilter(this);
    fitScene();

    canQR1 = new Canvas(canHintergrund);
    canQR1->setObjectName(QStringLiteral("canQR1"));
    canQR1->setGeometry(67 - 20, 67 - 20, 406, 406);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    place(this, Button1, 20, 617, 229, 20);
    Button1->setDefault(true);
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, &frmLeinwand::Button1_Pressed);

    txtStartwert = new QLineEdit(QStringLiteral("20"), this);
    txtStartwert->setObjectName(QStringLiteral("txtStartwert"));
    txtStartwert->setMaxLength(3);
    txtStartwert->setAlignment(Qt::AlignCenter);
    place(this, txtStartwert, 20, 641, 42, 22);
    txtStartwert->hide();

    Label2 = makeLabel(this, "Label2", Qt::black, 10);
    Label2->setWordWrap(true);
    place(this, Label2, 84, 649, 125, 25);
    Label2->hide();
}

void frmLeinwand::fitScene()
{
    // The background and the margin it has on the window at design size, on every side.
    const QRect background = canHintergrund->geometry();
    m_scene->resize(background.right() + 1 + background.left(), background.bottom() + 1 + background.top());
}

int frmLeinwand::noteRoom() const
{
    if (!NotificationProvider1)
        return 0;
    const int bottom = height() - kStatusHeight;
    int top = bottom;
    for (const QFrame* note : NotificationProvider1->Notes()) {
        if (note->isVisibleTo(this))
            top = qMin(top, note->y() - kNoteGap);
    }
    return qMax(0, bottom - top);
}

void frmLeinwand::layOutScene()
{
    if (!m_sceneArea || !lblLesbarkeit)
        return;
    const int room = qMax(0, width() - kPanelWidth);
    // The design preview scrolls in what the notes leave; no note lies over it.
    m_sceneArea->setGeometry(0, 0, room, qMax(0, height() - kStatusHeight - noteRoom()));
    lblLesbarkeit->setGeometry(20, height() - kStatusHeight + 2, qMax(0, room - 40), kStatusHeight - 4);
}

void frmLeinwand::createReadabilityCheck()
{
    lblLesbarkeit = makeLabel(this, "lblLesbarkeit", Qt::black);
    lblLesbarkeit->setWordWrap(true);
    lblLesbarkeit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    startReadabilityCheck();
    layOutScene();
}

void frmLeinwand::createPanel()
{
    canMenue = new Canvas(this);
    canMenue->setObjectName(QStringLiteral("canMenue"));
    place(this, canMenue, kPanelLeft, 0, kPanelWidth, kDesignHeight);
    connect(canMenue, &Canvas::Paint, this, [this](QPainter* g) { g->fillRect(canMenue->rect(), kPanelColour); });

    const auto heading = [this](FilledShape*& bar, const char* barName, QLabel*& label, const char* labelName,
                                const QColor& fill, const QColor& text, int top, int labelWidth) {
        bar = new FilledShape(fill, 0, canMenue);
        bar->setObjectName(QString::fromLatin1(barName));
        place(this, bar, kPanelLeft, top, kPanelWidth, 34);
        label = makeLabel(bar, labelName, text);
        place(this, label, 671, top, labelWidth, 34);
    };
    heading(Rectangle2, "Rectangle2", Label4, "Label4", QColor(122, 129, 255), Qt::black, 0, 227);
    heading(Rectangle1, "Rectangle1", Label3, "Label3", QColor(142, 250, 0), Qt::black, 177, 237);
    heading(Rectangle3, "Rectangle3", Label7, "Label7", QColor(148, 23, 81), Qt::white, 524, 237);
    heading(Rectangle4, "Rectangle4", Label8, "Label8", QColor(255, 126, 121), Qt::white, 605, 214);

    canHelpLeinwand = new BackgroundTile(Rectangle4);
    canHelpLeinwand->setObjectName(QStringLiteral("canHelpLeinwand"));
    canHelpLeinwand->setBackdrop(Assets::picture(u"questionmark2x").pixmap(devicePixelRatio()).toImage());
    place(this, canHelpLeinwand, 892, 614, 16, 16);
    connect(canHelpLeinwand, &BackgroundTile::MouseDown, this, &frmLeinwand::canHelpLeinwand_MouseDown);
    bindHover(canHelpLeinwand, [] { return tr("Hilfe zur Leinwand."); });
}

void frmLeinwand::createGallery()
{
    m_galleryArea = new QScrollArea(canMenue);
    m_galleryArea->setObjectName(QStringLiteral("galleryArea"));
    m_galleryArea->setFrameShape(QFrame::NoFrame);
    m_galleryArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The tiles are the one Tab stop here (the library grid below); the area around them
    // takes no focus, from a key or a click, so a click on a tile leaves the focus where it was.
    m_galleryArea->setFocusPolicy(Qt::NoFocus);
    // As wide as the room beside the scroll bar, so the tiles never move sideways.
    m_galleryArea->setWidgetResizable(true);
    // The panel's own colour shows through.
    m_galleryArea->viewport()->setAutoFillBackground(false);
    auto* gallery = new QWidget;
    gallery->setObjectName(QStringLiteral("gallery"));
    gallery->setMinimumHeight(kGalleryHeight);
    m_galleryArea->setWidget(gallery);
    place(this, m_galleryArea, kPanelLeft, kGalleryTop, kPanelWidth, kGalleryHeight);
    // In the gallery's own coordinates, which are the window's while it is not scrolled.
    const auto placeTile = [](QWidget* tile, int left, int top) {
        tile->setGeometry(left - kPanelLeft, top - kGalleryTop, 30, 30);
    };

    static constexpr int rowTops[] = {226, 259, 292, 324, 356, 388, 420, 453};
    for (int n = 1; n <= 56; ++n) {
        const int row = (n - 1) / 7;
        const int column = (n - 1) % 7;
        // Rows 2 to 7 start their second column one pixel further right.
        const int left = column == 0 ? 673 : (row == 0 || row == 7 ? 673 : 674) + 33 * column;
        auto* tile = new BackgroundTile(gallery);
        tile->setObjectName(QStringLiteral("canMF%1").arg(n));
        tile->setBackdrop(Assets::picture(QStringLiteral("lw%1_klein").arg(twoDigits(n))).image());
        placeTile(tile, left, rowTops[row]);
        const QString asset = QStringLiteral("lw%1").arg(n);
        connect(tile, &BackgroundTile::MouseDown, this, [this, asset] { tile_MouseDown(asset, false); });
        connect(tile, &BackgroundTile::MouseEnter, this, [this, asset] { previewTile_MouseEnter(asset); });
        connect(tile, &BackgroundTile::MouseExit, this, &frmLeinwand::previewTile_MouseExit);
        bindHover(
            tile, [n] { return tr("Leinwand %1").arg(n); }, true);
        canMF.append(tile);
    }
    for (int n = 1; n <= 7; ++n) {
        const int left = 673 + 33 * (n - 1);
        auto* plain = new BackgroundTile(canMenue);
        plain->setObjectName(QStringLiteral("canEF%1").arg(n));
        plain->setBackdrop(Assets::picture(QStringLiteral("lw_einf%1_kl").arg(n)).image());
        place(this, plain, left, 46, 30, 30);
        connect(plain, &BackgroundTile::MouseDown, this, [this, n] { canEF_MouseDown(n); });
        bindHover(plain, [n] { return tr("Leinwand einfarbig %1").arg(n); });
        canEF.append(plain);

        auto* free = new BackgroundTile(canMenue);
        free->setObjectName(QStringLiteral("canFW%1").arg(n));
        free->setBackdrop(Assets::picture(QStringLiteral("lw_free%1_klein").arg(n)).image());
        place(this, free, left, 78, 30, 30);
        const QString asset = QStringLiteral("lw_free%1").arg(n);
        connect(free, &BackgroundTile::MouseDown, this, [this, asset] { tile_MouseDown(asset, true); });
        connect(free, &BackgroundTile::MouseEnter, this, [this, asset] { previewTile_MouseEnter(asset); });
        connect(free, &BackgroundTile::MouseExit, this, &frmLeinwand::previewTile_MouseExit);
        bindHover(
            free, [n] { return tr("Leinwand Free %1").arg(n); }, true);
        canFW.append(free);
    }
    // The thumbnails are one Tab stop, row by row as they lie: the plain and free rows at
    // the top of the panel, then the pictures.
    auto* library = new TileGrid(this);
    library->setObjectName(QStringLiteral("library"));
    const auto row = [](const QList<BackgroundTile*>& tiles, qsizetype from, qsizetype count) {
        QList<QWidget*> widgets;
        for (BackgroundTile* tile : tiles.mid(from, count))
            widgets.append(tile);
        return widgets;
    };
    library->addRow(row(canEF, 0, canEF.size()));
    library->addRow(row(canFW, 0, canFW.size()));
    for (qsizetype first = 0; first < canMF.size(); first += 7)
        library->addRow(row(canMF, first, 7));
}

void frmLeinwand::createFillControls()
{
    chkUNIverlauf = new CustomCheckBox(canMenue);
    chkUNIverlauf->setObjectName(QStringLiteral("chkUNIverlauf"));
    chkUNIverlauf->TextColor = kGreyText;
    chkUNIverlauf->HasTextColor = true;
    place(this, chkUNIverlauf, 671, 119, 76, 22);
    connect(chkUNIverlauf, &CustomCheckBox::ValueChanged, this, &frmLeinwand::chkUNIverlauf_ValueChanged);

    lblHinweisRandomColor = makeLabel(canMenue, "lblHinweisRandomColor", kStatusText, 9);
    lblHinweisRandomColor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHinweisRandomColor->setText(tr("Versuchen Sie es doch einmal mit Zufallsfarben. Nutzen Sie Icons."));
    place(this, lblHinweisRandomColor, 759, 119, 149, 22);

    // Icon buttons of 22 x 22: their caption is their accessible name, there is no room
    // to draw it beside the icon.
    pbEinfarbig = makeButton(canMenue, "pbEinfarbig", "gpt_unifarbe");
    place(this, pbEinfarbig, 671, 146, 22, 22);
    connect(pbEinfarbig, &QPushButton::clicked, this, &frmLeinwand::pbEinfarbig_Pressed);
    bindHover(pbEinfarbig, [] { return tr("Wählen Sie eine Farbe für die Leinwand aus."); });

    pbZufall = makeButton(canMenue, "pbZufall", "gpt_randomicon");
    place(this, pbZufall, 694, 146, 22, 22);
    connect(pbZufall, &QPushButton::clicked, this, [this] { randomPair(false); });
    bindHover(pbZufall, [] { return tr("Erzeugt pro Klick Zufallsfarben (Ausrichtung bleibt wie gewählt)."); });

    pbVerlauf = makeButton(canMenue, "pbVerlauf", "gpt_farbverlauf");
    place(this, pbVerlauf, 724, 146, 22, 22);
    pbVerlauf->setEnabled(false);
    connect(pbVerlauf, &QPushButton::clicked, this, &frmLeinwand::pbVerlauf_Pressed);
    bindHover(pbVerlauf, [] { return tr("Wählen Sie eine zweite Farbe für den Farbverlauf aus."); });

    pbZufallMitRichtung = makeButton(canMenue, "pbZufallMitRichtung", "gpt_randomgradienticon");
    place(this, pbZufallMitRichtung, 746, 146, 22, 22);
    pbZufallMitRichtung->setEnabled(false);
    connect(pbZufallMitRichtung, &QPushButton::clicked, this, [this] { randomPair(true); });
    bindHover(pbZufallMitRichtung, [] { return tr("Erzeugt pro Klick Zufallsfarben und Richtungswechsel."); });

    static const char* icons[] = {"chevronbottom2x", "chevronright2x", "chevronleft2x", "chevrontop2x"};
    static constexpr int lefts[] = {808, 834, 860, 886};
    const std::function<QString()> tips[] = {
        [] { return tr("Verlauf von oben nach unten."); },
        [] { return tr("Verlauf von links nach rechts."); },
        [] { return tr("Verlauf von rechts nach links."); },
        [] { return tr("Verlauf von unten nach oben."); },
    };
    for (int i = 0; i < 4; ++i) {
        auto* button = makeButton(canMenue, "pbR", icons[i]);
        button->setObjectName(QStringLiteral("pbR%1").arg(i + 1));
        button->setCheckable(true);
        button->setChecked(i != 0);
        button->setEnabled(false);
        place(this, button, lefts[i], 146, 22, 22);
        // Whatever flips it (a click, a key, a screen reader's toggle) chooses the direction;
        // the window's own settings of the four do not.
        connect(button, &QAbstractButton::toggled, this, [this, i] {
            if (!m_settingDirections)
                direction_Pressed(i);
        });
        bindHover(button, tips[i]);
        pbR.append(button);

        auto* marker = new Oval(canMenue);
        marker->setObjectName(QStringLiteral("Oval%1").arg(i + 1));
        marker->setFillColor(QColor(0, 249, 0));
        marker->setBorderColor(QColor(0, 249, 0));
        place(this, marker, lefts[i] + 9, 140, 5, 5);
        marker->hide();
        Oval_.append(marker);
    }
}

void frmLeinwand::createOutputControls()
{
    PictureButton2 = makeButton(canMenue, "PictureButton2", "FolderOpen");
    place(this, PictureButton2, 673, 490, 229, 22);
    connect(PictureButton2, &QPushButton::clicked, this, &frmLeinwand::PictureButton2_Pressed);
    bindHover(PictureButton2, [] { return tr("Bild von Ihrem Computer wählen."); });

    pbOnline = makeButton(canMenue, "pbOnline", "CloudSearch");
    place(this, pbOnline, 673, 567, 156, 22);
    bindHover(pbOnline, [] { return tr("Online zur Verfügung stehende Leinwände."); });

    ProgressBar1 = new QProgressBar(canMenue);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 0); // indeterminate
    ProgressBar1->setTextVisible(false);
    place(this, ProgressBar1, 838, 567, 70, 20);
    ProgressBar1->hide();

    lblFallback = makeLabel(canMenue, "lblFallback", kStatusText, 9);
    lblFallback->setText(QStringLiteral("Server: Fallback"));
    place(this, lblFallback, 673, 590, 82, 14);

    Label1 = makeLabel(canMenue, "Label1", kGreyText, 9);
    place(this, Label1, 673, 651, 229, 16);

    sliderPixelcanQR = new QSlider(Qt::Horizontal, canMenue);
    sliderPixelcanQR->setObjectName(QStringLiteral("sliderPixelcanQR"));
    sliderPixelcanQR->setRange(10, 406);
    sliderPixelcanQR->setValue(136);
    sliderPixelcanQR->setTracking(true);
    place(this, sliderPixelcanQR, 671, 665, 228, 24);
    connect(sliderPixelcanQR, &QSlider::valueChanged, this, &frmLeinwand::sliderPixelcanQR_ValueChanged);

    Label9 = makeLabel(canMenue, "Label9", kGreyText, 9);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(this, Label9, 673, 689, 90, 20);

    pbDrehenLinks = makeButton(canMenue, "pbDrehenLinks", "gpt_turn_left");
    place(this, pbDrehenLinks, 779, 689, 60, 22);
    connect(pbDrehenLinks, &QPushButton::clicked, this, &frmLeinwand::pbDrehenLinks_Pressed);
    bindHover(pbDrehenLinks, [] { return tr("Gegen den Uhrzeigersinn drehen."); });

    pbDrehenRechts = makeButton(canMenue, "pbDrehenRechts", "gpt_turn_right");
    place(this, pbDrehenRechts, 840, 689, 60, 22);
    // Their light icons are drawn for the panel's dark blue, so the buttons take it on.
    for (PictureButton* turn : {pbDrehenLinks, pbDrehenRechts}) {
        QPalette palette = turn->palette();
        palette.setColor(QPalette::Button, kPanelColour);
        turn->setPalette(palette);
    }
    connect(pbDrehenRechts, &QPushButton::clicked, this, &frmLeinwand::pbDrehenRechts_Pressed);
    bindHover(pbDrehenRechts, [] { return tr("Im Uhrzeigersinn drehen."); });

    PictureButton3 = makeButton(canMenue, "PictureButton3", "Copy");
    place(this, PictureButton3, 671, 714, 96, 22);
    connect(PictureButton3, &QPushButton::clicked, this, &frmLeinwand::PictureButton3_Pressed);
    bindHover(PictureButton3, [] { return tr("QR-Code mit Leinwand in die Zwischenablage kopieren."); });

    PictureButton4 = makeButton(canMenue, "PictureButton4", "DeviceFloppy");
    place(this, PictureButton4, 780, 714, 120, 22);
    bindHover(PictureButton4, [] { return tr("QR-Code mit Leinwand in Bilddatei speichern."); });

    chkAnzeigen = new CustomCheckBox(canMenue);
    chkAnzeigen->setObjectName(QStringLiteral("chkAnzeigen"));
    chkAnzeigen->TextColor = kGreyText;
    chkAnzeigen->HasTextColor = true;
    place(this, chkAnzeigen, 673, 741, 227, 22);
}

void frmLeinwand::createPreviewBox()
{
    recVorschau = new FilledShape(QColor(94, 94, 94), 20, this);
    recVorschau->setObjectName(QStringLiteral("recVorschau"));
    place(this, recVorschau, 573, 226, 80, 91);
    canVorschau = new Canvas(recVorschau);
    canVorschau->setObjectName(QStringLiteral("canVorschau"));
    place(this, canVorschau, 583, 246, 60, 60);
    connect(canVorschau, &Canvas::Paint, this, &frmLeinwand::canVorschau_Paint);
    Label5 = makeLabel(recVorschau, "Label5", QColor(255, 251, 0), 10);
    Label5->setAlignment(Qt::AlignCenter);
    place(this, Label5, 583, 226, 60, 22);
    recVorschau->hide();
}

void frmLeinwand::bindHover(QWidget* control, std::function<QString()> tooltip, bool previewTile)
{
    // A thumbnail or icon is called what the pointer shows over it.
    if (qobject_cast<BackgroundTile*>(control))
        AccessibleControls::nameBy(control, tooltip);
    m_hoverTexts.insert(control, std::move(tooltip));
    control->installEventFilter(this);
    // The picture tiles show the pointer on themselves; the other controls on the window.
    if (previewTile)
        control->setCursor(Qt::PointingHandCursor);
}

bool frmLeinwand::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canHintergrund && event->type() == QEvent::Resize)
        fitScene();
    const auto it = m_hoverTexts.constFind(watched);
    if (it != m_hoverTexts.constEnd()) {
        auto* control = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Enter) {
            setCursor(Qt::PointingHandCursor);
            control->setToolTip((*it)());
        } else if (event->type() == QEvent::Leave) {
            unsetCursor();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmLeinwand::retranslate()
{
    setWindowTitle(tr("Leinwände"));
    Label2->setText(tr("Wie viel % größer soll die Leinwand sein, als der QR-Code beim Starten des Fensters?"));
    Button1->setText(tr("Größe der Leinwand anpassen"));
    Label5->setText(tr("Vorschau"));
    Label4->setText(tr("Einfarbig (alle):"));
    pbEinfarbig->setAccessibleName(tr("Farbe 1"));
    pbVerlauf->setAccessibleName(tr("Farbe 2"));
    chkUNIverlauf->setText(tr("Verlauf"));
    Label3->setText(tr("Mehrfarbig:"));
    PictureButton2->setText(tr("Lokales Bild wählen..."));
    // The count is a number in any language.
    Label7->setText(QStringLiteral("%1 Online:").arg(m_model.AnzahlOnline));
    pbOnline->setText(tr("Leinwände online"));
    Label8->setText(tr("Größe des QR-Codes:"));
    Label9->setText(tr("Drehen:"));
    PictureButton3->setText(tr("Kopieren"));
    PictureButton4->setText(tr("Speichern"));
    chkAnzeigen->setText(tr("Datei nach Export anzeigen"));
    pbZufall->setAccessibleName(tr("Zufallsfarben"));
    pbZufallMitRichtung->setAccessibleName(tr("Zufallsfarben und Richtung"));
    pbDrehenRechts->setAccessibleName(tr("Im Uhrzeigersinn drehen."));
    pbDrehenLinks->setAccessibleName(tr("Gegen den Uhrzeigersinn drehen."));
    const QString directions[] = {tr("Verlauf von oben nach unten."), tr("Verlauf von links nach rechts."),
                                  tr("Verlauf von rechts nach links."), tr("Verlauf von unten nach oben.")};
    for (int i = 0; i < pbR.size() && i < 4; ++i)
        pbR[i]->setAccessibleName(directions[i]);
    if (!canQR1->Backdrop().isNull())
        showSizeText();
    showReadability();
}

void frmLeinwand::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && Label1)
        retranslate();
    QDialog::changeEvent(event);
}

void frmLeinwand::Event_Opening()
{
    const QImage shot = snapshot();
    const Picture& lw1 = Assets::picture(u"lw1");
    if (shot.isNull() || shot.width() <= 0 || shot.height() <= 0) {
        // Without a code there is nothing to place; the designer still opens on the
        // default picture at its design size, and says why the code is missing.
        canHintergrund->setBackdrop(Composition::stretched(lw1.image(), canHintergrund->size()));
        canQR1->hide();
    } else {
        composeBackground(lw1.image(), shot);
        setCodeSide(shot.width(), shot);
    }
    lblFallback->setText(QStringLiteral("Server: Status"));
    lblHinweisRandomColor->setText(tr("Probieren Sie Zufallsfarben aus."));
    retranslate();
    m_model.Ausrichtung = QStringLiteral("O");
    checkDirection(0);
    if (shot.isNull())
        snapshotUsable(shot);
    SpezialNachricht();
}

void frmLeinwand::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!canMenue)
        return;
    // The side panel and the preview box keep to the right edge; the panel spans the height.
    const int right = width();
    canMenue->setGeometry(right - kPanelWidth, 0, kPanelWidth, height());
    recVorschau->move(right - (kDesignWidth - 573), 226);
    // Lower than designed: the tiles give up the room and scroll, the rest keeps its order.
    const int lacking = qMax(0, kDesignHeight - height());
    m_galleryArea->resize(kPanelWidth, kGalleryHeight - lacking);
    for (const auto& [control, designTop] : m_belowGallery)
        control->move(control->x(), designTop - lacking);
    layOutScene();
}
