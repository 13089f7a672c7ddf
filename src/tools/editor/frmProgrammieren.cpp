#include "tools/editor/frmProgrammieren.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSaveFile>
#include <QVBoxLayout>

#include "app/App.h"
#include "app/FileTypes.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "tools/editor/MenuBarProgrammieren.h"
#include "widgets/CustomButton.h"
#include "widgets/PagePanel.h"

namespace {

QPointer<frmProgrammieren> g_window;

constexpr int kDesignWidth = 600;
constexpr int kDesignHeight = 400;

enum Lock { Left = 1, Top = 2, Right = 4, Bottom = 8 };

struct Placement
{
    const char* name;
    QRect design;
    int locks;
};

const Placement kPlacements[] = {
    {"txtProgrammierung", {0, 0, 600, 341}, Left | Top | Right | Bottom},
    {"Label1", {20, 20, 560, 20}, Left | Top | Right},
    {"Label2", {20, 52, 560, 20}, Left | Top | Right},
    {"txtSuchbegriff", {20, 84, 560, 22}, Left | Top | Right},
    {"Label3", {20, 141, 560, 20}, Left | Top | Right},
    {"Label4", {20, 173, 560, 36}, Left | Top | Right},
    {"txtErsetzung", {20, 221, 560, 107}, Left | Top | Right | Bottom},
    {"pbAbbrechen", {20, 358, 155, 22}, Left | Bottom},
    {"pbTesten", {258, 358, 155, 22}, Right | Bottom},
    {"pbGenerieren", {425, 358, 155, 22}, Right | Bottom},
    {"Button2", {20, 358, 155, 22}, Left | Bottom},
    {"Button1", {425, 358, 155, 22}, Right | Bottom},
};

// Keeps a control's distances to the edges it is locked to; an edge pair that is locked
// on both sides stretches it.
QRect anchored(const QRect& design, int locks, const QSize& now)
{
    const int dx = now.width() - kDesignWidth;
    const int dy = now.height() - kDesignHeight;
    QRect r = design;
    if ((locks & Left) && (locks & Right))
        r.setWidth(design.width() + dx);
    else if (locks & Right)
        r.moveLeft(design.left() + dx);
    if ((locks & Top) && (locks & Bottom))
        r.setHeight(design.height() + dy);
    else if (locks & Bottom)
        r.moveTop(design.top() + dy);
    return r;
}

QLabel* makeLabel(QWidget* page, const char* name, bool bold, bool wrap)
{
    auto* label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setStyleSheet(QStringLiteral("color: black;"));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

CustomButton* makeButton(QWidget* page, const char* name)
{
    auto* button = new CustomButton(page);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QString documentFilter()
{
    FileTypes::DateiTypenAnlegen();
    const FileType* type = FileTypes::VeltranoDateiVLN();
    return type ? type->dialogFilter() : QString();
}

} // namespace

frmProgrammieren* frmProgrammieren::instance()
{
    if (!g_window)
        g_window = new frmProgrammieren;
    return g_window;
}

bool frmProgrammieren::isOpen()
{
    return !g_window.isNull();
}

void frmProgrammieren::showEmpty()
{
    instance()->exec();
}

void frmProgrammieren::showWithPayload()
{
    frmProgrammieren* window = instance();
    window->txtProgrammierung->setPlainText(Window1::instance()->textPage()->payloadArea()->toPlainText());
    window->exec();
}

frmProgrammieren::frmProgrammieren()
{
    setObjectName(QStringLiteral("frmProgrammieren"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setMenuBar(MenuBarProgrammieren::instance());

    CreateControls();
    AddMenuHandlers();
    resize(kDesignWidth, kDesignHeight + MenuBarProgrammieren::instance()->sizeHint().height());
    Event_Opening();
}

frmProgrammieren::~frmProgrammieren()
{
    // The menu bar is shared by every editor of the run: hand it back instead of deleting it.
    if (MenuBarProgrammieren* bar = MenuBarProgrammieren::instance(); bar->parent() == this) {
        m_layout->setMenuBar(nullptr);
        bar->hide();
        bar->setParent(nullptr);
    }
}

void frmProgrammieren::CreateControls()
{
    PagePanel1 = new PagePanel(this);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    PagePanel1->setPanelCount(2);
    PagePanel1->setFocusPolicy(Qt::NoFocus);
    m_layout->addWidget(PagePanel1);
    QWidget* editorPage = PagePanel1->page(0);
    QWidget* searchPage = PagePanel1->page(1);

    txtProgrammierung = new QPlainTextEdit(editorPage);
    txtProgrammierung->setObjectName(QStringLiteral("txtProgrammierung"));
    QFont editorFont = txtProgrammierung->font();
    editorFont.setPointSize(15);
    editorFont.setBold(true);
    txtProgrammierung->setFont(editorFont);
    txtProgrammierung->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: rgb(0, 143, 0); background: rgb(192, 192, 192); }"));
    txtProgrammierung->setTabChangesFocus(true);
    txtProgrammierung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtProgrammierung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Label1 = makeLabel(searchPage, "Label1", true, false);
    Label2 = makeLabel(searchPage, "Label2", false, true);
    txtSuchbegriff = new QLineEdit(searchPage);
    txtSuchbegriff->setObjectName(QStringLiteral("txtSuchbegriff"));
    txtSuchbegriff->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; }"));
    Label3 = makeLabel(searchPage, "Label3", true, false);
    Label4 = makeLabel(searchPage, "Label4", false, true);
    txtErsetzung = new QPlainTextEdit(searchPage);
    txtErsetzung->setObjectName(QStringLiteral("txtErsetzung"));
    txtErsetzung->setStyleSheet(QStringLiteral("QPlainTextEdit { color: black; background: white; }"));
    txtErsetzung->setTabChangesFocus(true);
    txtErsetzung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtErsetzung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    pbAbbrechen = makeButton(editorPage, "pbAbbrechen");
    pbTesten = makeButton(editorPage, "pbTesten");
    pbGenerieren = makeButton(editorPage, "pbGenerieren");
    Button2 = makeButton(searchPage, "Button2");
    Button1 = makeButton(searchPage, "Button1");

    connect(pbAbbrechen, &CustomButton::clicked, this, &frmProgrammieren::pbAbbrechen_Pressed);
    connect(pbTesten, &CustomButton::clicked, this, &frmProgrammieren::pbTesten_Pressed);
    connect(pbGenerieren, &CustomButton::clicked, this, &frmProgrammieren::pbGenerieren_Pressed);
    connect(Button2, &CustomButton::clicked, this, &frmProgrammieren::Button2_Pressed);
    connect(Button1, &CustomButton::clicked, this, &frmProgrammieren::Button1_Pressed);
    setTabOrder(txtSuchbegriff, txtErsetzung);
}

void frmProgrammieren::AddMenuHandlers()
{
    // Umlauts and "ß" of the item names cannot be spelt in C++ names; the items keep them.
    MenuBarProgrammieren* bar = MenuBarProgrammieren::instance();
    bar->AddMenuHandler(this, QStringLiteral("DateiFensterschließen"), [this] { return DateiFensterschliessen_Action(); });
    bar->AddMenuHandler(this, QStringLiteral("DateiNeu"), [this] { return DateiNeu_Action(); });
    bar->AddMenuHandler(this, QStringLiteral("DateiSpeichernunter"), [this] { return DateiSpeichernunter_Action(); });
    bar->AddMenuHandler(this, QStringLiteral("DateiÖffnen"), [this] { return DateiOeffnen_Action(); });
    bar->AddMenuHandler(this, QStringLiteral("BearbeitenSuchenundersetzen"),
                        [this] { return BearbeitenSuchenundersetzen_Action(); });
    bar->AddMenuHandler(this, QStringLiteral("DateiDrucken"), [this] { return DateiDrucken_Action(); });
}

void frmProgrammieren::Event_Opening()
{
    PagePanel1->setSelectedPanelIndex(0);
    txtProgrammierung->setFocus();
    Sprache();
}

void frmProgrammieren::Sprache()
{
    setWindowTitle(tr("QR-Code programmieren"));
    pbAbbrechen->setText(tr("Abbrechen"));
    pbTesten->setText(tr("QR-Code testen..."));
    pbGenerieren->setText(tr("QR-Code generieren"));
    Label1->setText(tr("Wonach suchen Sie (Suchbegriff)?"));
    Label2->setText(tr("Geben Sie hier ein Wort oder einen Platzhalter ein, welcher ersetzt werden soll."));
    txtSuchbegriff->setPlaceholderText(tr("Suchbegriff / Platzhalter <NAME>, Textpassage"));
    Label3->setText(tr("Ersetzen durch..."));
    Label4->setText(tr("Geben Sie hier den Text ein, welcher durch den zuvor gesuchten Begriff / Platzhalter "
                       "ersetzt werden soll."));
    Button2->setText(tr("Abbrechen"));
    Button1->setText(tr("Alle ersetzen"));

    // The editor names its menus without access keys.
    MenuBarProgrammieren* bar = MenuBarProgrammieren::instance();
    const auto menuText = [bar](const char* name, const QString& text) {
        if (QMenu* menu = bar->Menu(QString::fromUtf8(name)))
            menu->setTitle(text);
    };
    const auto itemText = [bar](const char* name, const QString& text) {
        if (QAction* item = bar->Item(QString::fromUtf8(name)))
            item->setText(text);
    };
    menuText("DateiMenu", tr("Datei"));
    itemText("DateiNeu", tr("Neu"));
    itemText("DateiÖffnen", tr("Öffnen"));
    itemText("DateiSpeichernunter", tr("Speichern unter..."));
    itemText("DateiDrucken", tr("Drucken"));
    itemText("DateiFensterschließen", tr("Fenster schließen"));
    menuText("EditMenu", tr("Bearbeiten"));
    itemText("EditUndo", tr("Widerrufen"));
    itemText("EditCut", tr("Ausschneiden"));
    itemText("EditCopy", tr("Kopieren"));
    itemText("EditPaste", tr("Einfügen"));
    itemText("EditClear", tr("Löschen"));
    itemText("EditSelectAll", tr("Alles auswählen"));
    itemText("BearbeitenSuchenundersetzen", tr("Suchen und ersetzen"));
}

void frmProgrammieren::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Sprache();
}

void frmProgrammieren::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    place();
}

void frmProgrammieren::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the whole editor from any of its fields, the search page included.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmProgrammieren::place()
{
    const QSize now = PagePanel1->size();
    for (const Placement& row : kPlacements) {
        if (auto* control = PagePanel1->findChild<QWidget*>(QString::fromLatin1(row.name)))
            control->setGeometry(anchored(row.design, row.locks, now));
    }
}

void frmProgrammieren::handOver(bool setScale)
{
    Window1* main = Window1::instance();
    if (setScale)
        main->PopupMenu1->setCurrentIndex(2);
    main->textPage()->payloadArea()->setPlainText(txtProgrammierung->toPlainText());
}

void frmProgrammieren::pbAbbrechen_Pressed()
{
    close();
}

void frmProgrammieren::pbTesten_Pressed()
{
    handOver(true);
    App::OpenWindow(QStringLiteral("frmTesten"));
}

void frmProgrammieren::pbGenerieren_Pressed()
{
    handOver(App::instance()->settScaleUeberschreiben);
    close();
}

void frmProgrammieren::Button1_Pressed()
{
    // An empty search term would match between every character: it changes nothing.
    const QString term = txtSuchbegriff->text();
    if (!term.isEmpty()) {
        QString text = txtProgrammierung->toPlainText();
        text.replace(term, txtErsetzung->toPlainText());
        txtProgrammierung->setPlainText(text);
    }
    Button2_Pressed();
}

void frmProgrammieren::Button2_Pressed()
{
    txtSuchbegriff->clear();
    txtErsetzung->clear();
    PagePanel1->setSelectedPanelIndex(0);
}

bool frmProgrammieren::DateiFensterschliessen_Action()
{
    close();
    return true;
}

bool frmProgrammieren::DateiNeu_Action()
{
    txtProgrammierung->clear();
    return true;
}

bool frmProgrammieren::DateiSpeichernunter_Action()
{
    const QString path = Platform::instance().saveFileName(this, tr("Speichern unter"), QStringLiteral("Mein Code.vln"),
                                                           documentFilter());
    if (path.isEmpty())
        return true;
    QString text = txtProgrammierung->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        Platform::instance().messageBox(this, tr("Speichern unter"),
                                        tr("Die Datei „%1“ konnte nicht gespeichert werden: %2")
                                            .arg(QDir::toNativeSeparators(path), file.errorString()),
                                        Platform::Icon::Warning);
    }
    return true;
}

bool frmProgrammieren::DateiOeffnen_Action()
{
    const QString path = Platform::instance().openFileName(this, tr("Öffnen"), documentFilter());
    if (path.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Platform::instance().messageBox(this, tr("Öffnen"),
                                        tr("Die Datei „%1“ konnte nicht geöffnet werden: %2")
                                            .arg(QDir::toNativeSeparators(path), file.errorString()),
                                        Platform::Icon::Warning);
        return true;
    }
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    txtProgrammierung->setPlainText(text);
    return true;
}

bool frmProgrammieren::BearbeitenSuchenundersetzen_Action()
{
    PagePanel1->setSelectedPanelIndex(1);
    return true;
}

bool frmProgrammieren::DateiDrucken_Action()
{
    // A page setup of its own: the main window's printer setup stays as it is.
    QPrinter printer(QPrinter::HighResolution);
    if (!Platform::instance().pageSetup(this, printer))
        return true;
    QPainter painter;
    if (!painter.begin(&printer))
        return true;
    const int inch = printer.resolution();
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect area(inch, inch, page.width() - inch, page.height() - inch);
    // One page, lines as typed: what does not fit is cut off, not wrapped.
    painter.setClipRect(QRect(QPoint(0, 0), page.size()));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, txtProgrammierung->toPlainText());
    painter.end();
    return true;
}
