#include "tools/editor/frmProgrammieren.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include "app/App.h"
#include "app/FileTypes.h"
#include "export/VlnDocument.h"
#include "forms/ControlTable.h"
#include "generation/QrCodeModel.h"
#include "platform/Platform.h"
#include "tools/editor/MenuBarProgrammieren.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/CustomButton.h"
#include "widgets/ModalWindow.h"
#include "widgets/PagePanel.h"

namespace {

constexpr int kDesignWidth = 600;
constexpr int kDesignHeight = 400;
// Row of the main window's scale popup that the hand-over chooses: scale factor 3.
constexpr int kHandOverScaleRow = 2;

// The texts the opening sets in the user's language. The window's own texts come first,
// then those of the shared menu bar, each with its access key.
enum class Target { Title, Text, Cue, Menu, Item };
struct TextRow
{
    Target target;
    const char* name;
    const char* de;
};
// clang-format off
const TextRow kTexts[] = {
    {Target::Title, "", QT_TRANSLATE_NOOP("frmProgrammieren", "QR-Code programmieren")},
    {Target::Text, "pbAbbrechen", QT_TRANSLATE_NOOP("frmProgrammieren", "Abbrechen")},
    {Target::Text, "pbTesten", QT_TRANSLATE_NOOP("frmProgrammieren", "QR-Code testen...")},
    {Target::Text, "pbGenerieren", QT_TRANSLATE_NOOP("frmProgrammieren", "QR-Code generieren")},
    {Target::Text, "Label1", QT_TRANSLATE_NOOP("frmProgrammieren", "Wonach suchen Sie (Suchbegriff)?")},
    {Target::Text, "Label2",
     QT_TRANSLATE_NOOP("frmProgrammieren",
                       "Geben Sie hier ein Wort oder einen Platzhalter ein, welcher ersetzt werden soll.")},
    {Target::Cue, "txtSuchbegriff", QT_TRANSLATE_NOOP("frmProgrammieren", "Suchbegriff / Platzhalter <NAME>, Textpassage")},
    {Target::Text, "Label3", QT_TRANSLATE_NOOP("frmProgrammieren", "Ersetzen durch...")},
    {Target::Text, "Label4",
     QT_TRANSLATE_NOOP("frmProgrammieren", "Geben Sie hier den Text ein, welcher durch den zuvor gesuchten Begriff / "
                                           "Platzhalter ersetzt werden soll.")},
    {Target::Text, "Button2", QT_TRANSLATE_NOOP("frmProgrammieren", "Abbrechen")},
    {Target::Text, "Button1", QT_TRANSLATE_NOOP("frmProgrammieren", "Alle ersetzen")},
    {Target::Menu, "DateiMenu", QT_TRANSLATE_NOOP("frmProgrammieren", "&Datei")},
    {Target::Item, "DateiNeu", QT_TRANSLATE_NOOP("frmProgrammieren", "&Neu")},
    {Target::Item, "DateiÖffnen", QT_TRANSLATE_NOOP("frmProgrammieren", "Ö&ffnen")},
    {Target::Item, "DateiSpeichernunter", QT_TRANSLATE_NOOP("frmProgrammieren", "&Speichern unter...")},
    {Target::Item, "DateiDrucken", QT_TRANSLATE_NOOP("frmProgrammieren", "&Drucken")},
    {Target::Item, "DateiFensterschließen", QT_TRANSLATE_NOOP("frmProgrammieren", "Fens&ter schließen")},
    {Target::Menu, "EditMenu", QT_TRANSLATE_NOOP("frmProgrammieren", "&Bearbeiten")},
    {Target::Item, "EditUndo", QT_TRANSLATE_NOOP("frmProgrammieren", "&Widerrufen")},
    {Target::Item, "EditCut", QT_TRANSLATE_NOOP("frmProgrammieren", "Aus&schneiden")},
    {Target::Item, "EditCopy", QT_TRANSLATE_NOOP("frmProgrammieren", "&Kopieren")},
    {Target::Item, "EditPaste", QT_TRANSLATE_NOOP("frmProgrammieren", "&Einfügen")},
    {Target::Item, "EditClear", QT_TRANSLATE_NOOP("frmProgrammieren", "&Löschen")},
    {Target::Item, "EditSelectAll", QT_TRANSLATE_NOOP("frmProgrammieren", "&Alles auswählen")},
    {Target::Item, "BearbeitenSuchenundersetzen", QT_TRANSLATE_NOOP("frmProgrammieren", "Suchen &und ersetzen")},
};
// clang-format on

QString documentFilter()
{
    FileTypes::DateiTypenAnlegen();
    const FileType* type = FileTypes::VeltranoDateiVLN();
    return type ? type->dialogFilter() : QString();
}

// A text area's text as typed. toPlainText() would turn a no-break space into a plain one,
// and the code would then carry another text than the one the user sees.
QString rawText(const QPlainTextEdit* area)
{
    QString text = area->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

frmProgrammieren* frmProgrammieren::instance(const AppServices* services)
{
    frmProgrammieren* window = SingleWindow<frmProgrammieren>::instance();
    if (services)
        window->m_services = *services;
    return window;
}

bool frmProgrammieren::isOpen()
{
    return SingleWindow<frmProgrammieren>::isOpen();
}

frmProgrammieren* frmProgrammieren::showEmpty(const AppServices* services)
{
    frmProgrammieren* window = instance(services);
    showModalWindow(window);
    return window;
}

frmProgrammieren* frmProgrammieren::showWithPayload(const AppServices* services)
{
    frmProgrammieren* window = instance(services);
    window->txtProgrammierung->setPlainText(App::instance()->Code().payload());
    showModalWindow(window);
    return window;
}

frmProgrammieren::frmProgrammieren()
{
    setObjectName(QStringLiteral("frmProgrammieren"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("QR-Code programmieren"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setMenuBar(MenuBarProgrammieren::instance());
    // An earlier editor hid the shared bar when it handed it back.
    MenuBarProgrammieren::instance()->show();
    // The bar hears of a new language on its own; whichever of the two hears first, the
    // editor's texts for it win.
    connect(MenuBarProgrammieren::instance(), &MenuBarProgrammieren::Retranslated, this, &frmProgrammieren::Sprache);

    // The controls' places count from the top left corner below the menu bar.
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("Content"));
    ControlTable::setContentRoot(m_content, QSize(kDesignWidth, kDesignHeight));
    m_layout->addWidget(m_content);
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

QString frmProgrammieren::text() const
{
    return rawText(txtProgrammierung);
}

void frmProgrammieren::CreateControls()
{
    using namespace ControlTable;
    using W = frmProgrammieren;
    const auto oneLine = [](QLabel* label) { label->setTextFormat(Qt::PlainText); };
    const auto wrapped = [](QLabel* label) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    };
    // Style sheets rather than palettes, so the scroll bars and frames keep the system's look.
    const auto whiteField = [](QLineEdit* field) {
        field->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; }"));
    };
    const auto whiteArea = [](QPlainTextEdit* area) {
        area->setStyleSheet(QStringLiteral("QPlainTextEdit { color: black; background: white; }"));
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    };
    const auto editorPage = in(&W::PagePanel1, 1);
    const auto searchPage = in(&W::PagePanel1, 2);
    // The design-time texts are the German ones; the opening puts the user's language in.
    // clang-format off
    build(*this, m_content, {
        ctl(&W::PagePanel1, "PagePanel1", content, 0, 0, kDesignWidth, kDesignHeight, L | T | R | B)
            .with([](PagePanel* panel) {
                panel->setPanelCount(2);
                panel->setFocusPolicy(Qt::NoFocus);
            }),
        // Payloads are often HTML snippets; the colours never change the text itself.
        ctl(&W::txtProgrammierung, "txtProgrammierung", editorPage, 0, 0, 600, 341, L | T | R | B)
            .name(QT_TR_NOOP("HTML-Code"))
            .font(15, Bold)
            .with([](QPlainTextEdit* area) {
                area->setStyleSheet(
                    QStringLiteral("QPlainTextEdit { color: rgb(0, 143, 0); background: rgb(192, 192, 192); }"));
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            })
            .tabIndex(4),
        ctl(&W::Label1, "Label1", searchPage, 20, 20, 560, 20, L | T | R)
            .with(oneLine).font(0, Bold).textColor(Qt::black)
            .text(QT_TR_NOOP("Wonach suchen Sie (Suchbegriff)?")).tabIndex(2),
        ctl(&W::Label2, "Label2", searchPage, 20, 52, 560, 20, L | T | R)
            .with(wrapped).textColor(Qt::black)
            .text(QT_TR_NOOP("Geben Sie hier ein Wort oder einen Platzhalter ein, welcher ersetzt werden soll."))
            .tabIndex(3),
        ctl(&W::txtSuchbegriff, "txtSuchbegriff", searchPage, 20, 84, 560, 22, L | T | R)
            .with(whiteField)
            .cue(QT_TR_NOOP("Suchbegriff / Platzhalter <NAME>, Textpassage")).tabIndex(4),
        ctl(&W::Label3, "Label3", searchPage, 20, 141, 560, 20, L | T | R)
            .with(oneLine).font(0, Bold).textColor(Qt::black).text(QT_TR_NOOP("Ersetzen durch...")).tabIndex(5),
        ctl(&W::Label4, "Label4", searchPage, 20, 173, 560, 36, L | T | R)
            .with(wrapped).textColor(Qt::black)
            .text(QT_TR_NOOP("Geben Sie hier den Text ein, welcher durch den zuvor gesuchten Begriff / "
                             "Platzhalter ersetzt werden soll."))
            .tabIndex(6),
        // Named after its heading, not after the hint between the two.
        ctl(&W::txtErsetzung, "txtErsetzung", searchPage, 20, 221, 560, 107, L | T | R | B)
            .labelledBy(&W::Label3)
            .with(whiteArea).tabIndex(7),
        ctl(&W::pbAbbrechen, "pbAbbrechen", editorPage, 20, 358, 155, 22, L | B)
            .text(QT_TR_NOOP("Abbrechen")).tabIndex(5)
            .on(&QAbstractButton::clicked, &W::pbAbbrechen_Pressed),
        ctl(&W::pbTesten, "pbTesten", editorPage, 258, 358, 155, 22, R | B)
            .text(QT_TR_NOOP("QR-Code testen...")).tabIndex(6)
            .on(&QAbstractButton::clicked, &W::pbTesten_Pressed),
        ctl(&W::pbGenerieren, "pbGenerieren", editorPage, 425, 358, 155, 22, R | B)
            .text(QT_TR_NOOP("QR-Code generieren...")).tabIndex(7)
            .on(&QAbstractButton::clicked, &W::pbGenerieren_Pressed),
        ctl(&W::Button2, "Button2", searchPage, 20, 358, 155, 22, L | B)
            .text(QT_TR_NOOP("Abbrechen")).tabIndex(8)
            .on(&QAbstractButton::clicked, &W::Button2_Pressed),
        ctl(&W::Button1, "Button1", searchPage, 425, 358, 155, 22, R | B)
            .text(QT_TR_NOOP("Alle ersetzen")).tabIndex(9)
            .on(&QAbstractButton::clicked, &W::Button1_Pressed),
    });
    // clang-format on
    applyTabOrder(m_content);
}

void frmProgrammieren::AddMenuHandlers()
{
    // Umlauts and "ß" of the item names cannot be spelt in C++ names; the items keep them.
    MenuBarProgrammieren* bar = MenuBarProgrammieren::instance();
    bar->AddMenuHandler(this, QStringLiteral("DateiFensterschließen"),
                        [this] { return DateiFensterschliessen_Action(); });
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
    MenuBarProgrammieren* bar = MenuBarProgrammieren::instance();
    for (const TextRow& row : kTexts) {
        const QString text = tr(row.de);
        const QString name = QString::fromUtf8(row.name);
        switch (row.target) {
        case Target::Title:
            setWindowTitle(text);
            break;
        case Target::Text:
            if (auto* label = findChild<QLabel*>(name))
                label->setText(text);
            else if (auto* button = findChild<CustomButton*>(name))
                button->setText(text);
            break;
        case Target::Cue:
            txtSuchbegriff->setPlaceholderText(text);
            break;
        case Target::Menu:
            if (QMenu* menu = bar->Menu(name))
                menu->setTitle(text);
            break;
        case Target::Item:
            if (QAction* item = bar->Item(name))
                item->setText(text);
            break;
        }
    }
}

void frmProgrammieren::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Sprache();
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

void frmProgrammieren::handOver(bool setScale)
{
    m_services.TakePayload(text(), setScale ? kHandOverScaleRow : -1);
}

void frmProgrammieren::pbAbbrechen_Pressed(CustomButton*)
{
    close();
}

void frmProgrammieren::pbTesten_Pressed(CustomButton*)
{
    handOver(true);
    App::OpenWindow(QStringLiteral("frmTesten"));
}

void frmProgrammieren::pbGenerieren_Pressed(CustomButton*)
{
    handOver(App::instance()->settScaleUeberschreiben);
    close();
}

void frmProgrammieren::Button1_Pressed(CustomButton*)
{
    // An empty search term would match between every character: it changes nothing.
    const QString term = txtSuchbegriff->text();
    if (!term.isEmpty()) {
        QString replaced = text();
        replaced.replace(term, rawText(txtErsetzung));
        txtProgrammierung->setPlainText(replaced);
    }
    Button2_Pressed(Button2);
}

void frmProgrammieren::Button2_Pressed(CustomButton*)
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
    // The same document as the main window's plain-text command writes, so either opens
    // what the other saved.
    const QString path = Platform::instance().saveFileName(this, tr("Speichern unter"), QStringLiteral("Mein Code.vln"),
                                                           documentFilter(), QStringLiteral("vln"));
    if (path.isEmpty())
        return true;
    // A text file holds no NUL character (opening refuses a file with one, which is most
    // likely a picture): such characters are left out, and the user hears of it.
    QString saved = text();
    const bool hadNul = saved.contains(QChar(0));
    saved.remove(QChar(0));
    const QString failure = VlnDocument::save(path, saved);
    if (!failure.isEmpty())
        Platform::instance().messageBox(this, tr("Speichern unter"), failure, Platform::Icon::Warning);
    else if (hadNul)
        Platform::instance().messageBox(this, tr("Speichern unter"),
                                        tr("Der Text enthielt Nullzeichen (NUL), die eine Textdatei nicht "
                                           "enthalten kann. Sie wurden beim Speichern weggelassen."),
                                        Platform::Icon::Information);
    return true;
}

bool frmProgrammieren::DateiOeffnen_Action()
{
    const QString path = Platform::instance().openFileName(this, tr("Öffnen"), documentFilter());
    if (path.isEmpty())
        return true;
    const VlnDocument::Read read = VlnDocument::load(path);
    if (!read.ok()) {
        Platform::instance().messageBox(this, tr("Öffnen"),
                                        QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + read.error,
                                        Platform::Icon::Warning);
        return true;
    }
    txtProgrammierung->setPlainText(read.text);
    return true;
}

bool frmProgrammieren::BearbeitenSuchenundersetzen_Action()
{
    PagePanel1->setSelectedPanelIndex(1);
    // The editor that had the focus is hidden now; left alone, the focus stays on it or on
    // the menu bar, and a screen reader has nothing to say.
    txtSuchbegriff->setFocus(Qt::OtherFocusReason);
    return true;
}

bool frmProgrammieren::DateiDrucken_Action()
{
    // A page setup of its own: the main window's printer setup stays as it is.
    QPrinter printer(QPrinter::HighResolution);
    if (!Platform::instance().pageSetup(this, printer))
        return true;
    if (!printText(printer))
        Platform::instance().messageBox(this, tr("Drucken"),
                                        tr("Der Text konnte nicht gedruckt werden: Es ist kein Drucker "
                                           "eingerichtet, oder der Drucker ist nicht bereit."),
                                        Platform::Icon::Warning);
    return true;
}

bool frmProgrammieren::printText(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int inch = printer.resolution();
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF area(inch, inch, page.width() - inch, page.height() - inch);
    // One page, lines as typed: what does not fit is cut off, not wrapped. The text layout
    // takes a tab width in screen pixels and scales it to the printer, so a tab spans as much
    // paper as it spans screen in the editor.
    QTextOption layout(Qt::AlignLeft | Qt::AlignTop);
    layout.setWrapMode(QTextOption::NoWrap);
    layout.setTabStopDistance(txtProgrammierung->tabStopDistance());
    painter.setClipRect(QRect(QPoint(0, 0), page.size()));
    painter.drawText(area, text(), layout);
    return painter.end();
}
