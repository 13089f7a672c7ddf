// What the pages do: moving between the menu and the tools, consent, the personalisation
// switches, the secret message, the palette's colour, the test links and the hand-over.
#include "tools/webtools/frmFertigeTools.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QUrl>

#include "app/App.h"
#include "platform/Platform.h"
#include "settings/ServiceAddresses.h"
#include "tools/webtools/SecretText.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PagePanel.h"

using WebToolLinks::Tool;

namespace {

// The web site reads at most this many characters of a secret message.
constexpr int MaxSecretCharacters = 1000;

// Where the first `count` code points of a text end, in UTF-16 units (a character outside
// the basic plane is never cut in half).
qsizetype codePointsEnd(const QString& text, int count)
{
    qsizetype at = 0;
    for (int n = 0; n < count && at < text.size(); ++n)
        at += (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) ? 2 : 1;
    return at;
}

void pointAt(Canvas* icon, const QString& tip)
{
    icon->setCursor(Qt::PointingHandCursor);
    icon->setToolTip(tip);
}

} // namespace

void frmFertigeTools::btnClose_Pressed(CustomButton*)
{
    close();
}

void frmFertigeTools::btnGO_Pressed(CustomButton*)
{
    const int row = popMenuTools->currentIndex();
    if (row < WebToolLinks::FirstTool || row > WebToolLinks::LastTool)
        return;
    btnHauptmenue->setEnabled(true);
    PagePanel1->setSelectedPanelIndex(row);
}

void frmFertigeTools::btnHauptmenue_Pressed(CustomButton*)
{
    btnHauptmenue->setEnabled(false);
    PagePanel1->setSelectedPanelIndex(0);
}

// --- consent ---

void frmFertigeTools::chkFreigabe_ValueChanged(CustomCheckBox* box, bool)
{
    if (mBlockCheckboxEvent)
        return;
    if (box->isChecked() && !ConfirmWebtoolPrivacy()) {
        mBlockCheckboxEvent = true;
        box->setChecked(false);
        mBlockCheckboxEvent = false;
        return;
    }
    btnUebernehmen->setEnabled(box->isChecked());
}

bool frmFertigeTools::ConfirmWebtoolPrivacy()
{
    const QStringList paragraphs = {
        tr("Die hier ausgewählten Tools öffnen einen Link zu einem Webtool, das von unseren Servern innerhalb der "
           "Europäischen Union geladen wird."),
        tr("Es werden ausschließlich technisch notwendige Cookies verwendet. Es erfolgt keine weitergehende "
           "Speicherung personenbezogener Nutzerdaten durch uns."),
        tr("Daten, die über die URL an das Webtool übergeben werden, sind ausschließlich technisch für den "
           "jeweiligen Aufruf erforderlich und werden nach dem Schließen des Browsers nicht dauerhaft gespeichert."),
        tr("Eine dauerhafte Verfügbarkeit der Tools kann nicht garantiert werden. Die Nutzung erfolgt auf eigene "
           "Verantwortung. Eine Haftung für Schäden, Datenverluste oder Funktionsbeeinträchtigungen im Zusammenhang "
           "mit der Nutzung der Webtools ist – soweit gesetzlich zulässig – ausgeschlossen."),
        tr("Updates, funktionale Anpassungen sowie optische Änderungen an den Webtools können von uns in "
           "unregelmäßigen oder technisch notwendigen Abständen durchgeführt werden. Art, Umfang und Zeitpunkt "
           "dieser Änderungen liegen ausschließlich in unserem Verantwortungsbereich. Ein Anspruch auf bestimmte "
           "Funktionen, Darstellungen oder eine unveränderte Version besteht nicht."),
        tr("Bitte beachten Sie: Das Webtool wird aus dem Internet geladen. Mit Klick auf „Verstanden“ erklären Sie "
           "ausdrücklich Ihr Einverständnis mit dem Aufruf dieses extern bereitgestellten Webdienstes unter den oben "
           "genannten Bedingungen."),
    };
    const Platform::Answer answer = Platform::instance().messageDialog(
        nullptr, Platform::Icon::Information, tr("Datenschutzerklärung"), paragraphs.join(QStringLiteral("\n\n")),
        tr("Verstanden"), QString(), tr("Abbrechen"));
    return answer == Platform::Answer::Action;
}

// --- personalisation: a switch enables its page's inputs, which keep what they hold ---

void frmFertigeTools::chkFSmod_ValueChanged(CustomCheckBox* box)
{
    for (QWidget* input :
         {static_cast<QWidget*>(txtFSfarbe), static_cast<QWidget*>(btnFarbe), static_cast<QWidget*>(popFSanzahl),
          static_cast<QWidget*>(popFSmodus), static_cast<QWidget*>(txtFSname)})
        input->setEnabled(box->isChecked());
}

void frmFertigeTools::chkQRmod_ValueChanged(CustomCheckBox* box)
{
    txtWendlox_Name->setEnabled(box->isChecked());
}

void frmFertigeTools::chkGTmod_ValueChanged(CustomCheckBox* box)
{
    txtMurnelo_Name->setEnabled(box->isChecked());
}

void frmFertigeTools::chkBMImod_ValueChanged(CustomCheckBox* box)
{
    txtBMI_Name->setEnabled(box->isChecked());
}

void frmFertigeTools::chkLImod_ValueChanged(CustomCheckBox* box)
{
    txtLorem_Name->setEnabled(box->isChecked());
}

void frmFertigeTools::chkPWmod_ValueChanged(CustomCheckBox* box)
{
    txtPW_Name->setEnabled(box->isChecked());
}

void frmFertigeTools::chkHTmod_ValueChanged(CustomCheckBox* box)
{
    txtHochzeitstag_Name->setEnabled(box->isChecked());
    cmbHochzeitstag->setEnabled(box->isChecked());
}

// --- the secret message ---

// A longer message keeps its first characters; the cut text raises this handler once more,
// which then finds nothing to cut.
void frmFertigeTools::txtPlaintext_TextChanged(QPlainTextEdit* area)
{
    const QString text = area->toPlainText();
    if (text.toUcs4().size() > MaxSecretCharacters) {
        const QString kept = text.left(codePointsEnd(text, MaxSecretCharacters));
        area->setPlainText(kept);
        QTextCursor caret = area->textCursor();
        caret.movePosition(QTextCursor::End);
        area->setTextCursor(caret);
        Platform::instance().messageBox(this, QString(), tr("Maximal 1000 Zeichen erlaubt."));
    }
    m_countShown = true;
    showCharacterCount();
}

bool frmFertigeTools::QRencrypt()
{
    // The prefix makes two links of one message differ, so it must not be guessable.
    const QByteArray prefix = Platform::instance().secureRandomBytes(SecretText::PrefixSize);
    const std::optional<QString> scrambled = SecretText::scramble(txtPlaintext->toPlainText(), txtPasswort->text(),
                                                                  prefix);
    if (!scrambled)
        return false;
    QRcryptisch = *scrambled;
    return true;
}

bool frmFertigeTools::secretInputsComplete()
{
    // A message of blanks and line ends only is no message either.
    if (!txtPasswort->text().isEmpty() && !txtPlaintext->toPlainText().trimmed().isEmpty())
        return true;
    Platform::instance().messageBox(this, QString(), tr("Bitte Passwort und Klartext eingeben."));
    return false;
}

// --- the palette's colour ---

QColor frmFertigeTools::HexToColor(const QString& text, const QColor& fallback)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    if (digits.size() != 6)
        return fallback;
    digits = digits.toUpper();
    for (const QChar c : digits) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return fallback;
    }
    return QColor(digits.mid(0, 2).toInt(nullptr, 16), digits.mid(2, 2).toInt(nullptr, 16),
                  digits.mid(4, 2).toInt(nullptr, 16));
}

void frmFertigeTools::btnFarbe_Pressed(CustomButton*)
{
    const QColor initial = HexToColor(txtFSfarbe->text(), QColor(0, 0, 0));
    setFocus();
    ColorPicker1->Show(initial, tr("Farbe wählen…"));
}

void frmFertigeTools::ColorPicker1_ColorSelected(const QColor& color)
{
    txtFSfarbe->setText(QStringLiteral("%1%2%3")
                            .arg(color.red(), 2, 16, QLatin1Char('0'))
                            .arg(color.green(), 2, 16, QLatin1Char('0'))
                            .arg(color.blue(), 2, 16, QLatin1Char('0'))
                            .toUpper());
}

QString frmFertigeTools::paletteModesText()
{
    const QStringList modes = {
        tr("1 = Analog"),
        tr("Farben, die direkt nebeneinander im Farbkreis liegen – wirken harmonisch und ruhig."),
        tr("2 = Komplementär"),
        tr("Zwei gegenüberliegende Farben im Farbkreis – erzeugen starken Kontrast."),
        tr("3 = Triadisch"),
        tr("Drei gleichmäßig verteilte Farben im Farbkreis – lebendig und ausgewogen."),
        tr("4 = Split-Komplementär"),
        tr("Eine Grundfarbe plus zwei benachbarte Gegenfarben – kontrastreich, aber weicher."),
        tr("5 = Tetradisch"),
        tr("Vier Farben in zwei Komplementärpaaren – vielfältig und dynamisch."),
        tr("6 = Monochrom"),
        tr("Eine einzige Farbe in verschiedenen Abstufungen – ruhig und elegant."),
        tr("7 = Quadratisch"),
        tr("Vier gleichmäßig im Farbkreis verteilte Farben – ausgewogene Vielfalt."),
        tr("8 = Pentadisch"),
        tr("Fünf harmonisch verteilte Farben – vielseitig und kreativ."),
        tr("9 = Warme Töne"),
        tr("Farben wie Rot, Orange, Gelb – wirken aktivierend und energiegeladen."),
        tr("10 = Kalte Töne"),
        tr("Farben wie Blau, Grün, Violett – wirken beruhigend und sachlich."),
        tr("11 = Tints (Hell)"),
        tr("Eine Farbe wird mit Weiß aufgehellt – sanfte, leichte Wirkung."),
        tr("12 = Shades (Dunkel)"),
        tr("Eine Farbe wird mit Schwarz abgedunkelt – kräftige, tiefere Wirkung."),
    };
    QString text = tr("Farbpaletten – Erklärung:");
    for (qsizetype n = 0; n < modes.size(); n += 2)
        text += QStringLiteral("\n\n") + modes.at(n) + QLatin1Char('\n') + modes.at(n + 1);
    return text;
}

bool frmFertigeTools::canHelpModus_MouseDown(Canvas*, int, int)
{
    Platform::instance().messageBox(this, QString(), paletteModesText());
    return false;
}

void frmFertigeTools::canHelpModus_MouseEnter(Canvas* icon)
{
    pointAt(icon, tr("Hilfe zu den Bedeutungen der Farbpaletten."));
}

// --- icons ---

void frmFertigeTools::icon_MouseExit(Canvas*)
{
    unsetCursor();
}

void frmFertigeTools::pbTest_MouseEnter(Canvas* icon)
{
    pointAt(icon, tr("Link im Browser testen."));
}

bool frmFertigeTools::canHelpPrompt_MouseDown(Canvas*, int, int)
{
    const QString address = ServiceAddresses::value(m_services.settings, ServiceAddresses::WebToolsHelpURL);
    Platform::openLink(QUrl::fromEncoded(address.toUtf8()), Platform::LinkSchemes::WebPages, this);
    return false;
}

void frmFertigeTools::canHelpPrompt_MouseEnter(Canvas* icon)
{
    pointAt(icon, tr("Hilfe zu den fertigen Tools."));
}

void frmFertigeTools::showIconHints()
{
    for (int n = WebToolLinks::FirstTool; n <= WebToolLinks::LastTool; ++n) {
        pbTest_MouseEnter(page(Tool(n)).test);
        canHelpPrompt_MouseEnter(findChild<Canvas*>(QStringLiteral("canHelpPrompt%1").arg(n)));
    }
    canHelpModus_MouseEnter(canHelpModus);
}

// --- links ---

QString frmFertigeTools::siteBase() const
{
    return WebToolLinks::siteBase(ServiceAddresses::value(m_services.settings, ServiceAddresses::WebToolsBaseURL));
}

WebToolLinks::Inputs frmFertigeTools::inputs(Tool tool) const
{
    WebToolLinks::Inputs values;
    values.name = page(tool).name->text();
    values.hex = txtFSfarbe->text();
    values.count = popFSanzahl->currentText();
    values.mode = popFSmodus->currentText();
    values.secret = QRcryptisch;
    values.anniversary = cmbHochzeitstag->currentText();
    return values;
}

QString frmFertigeTools::testLink(Tool tool) const
{
    return WebToolLinks::link(siteBase(), tool, inputs(tool), page(tool).personal->isChecked());
}

bool frmFertigeTools::pbTest_MouseDown(Canvas* icon, int, int)
{
    for (int n = WebToolLinks::FirstTool; n <= WebToolLinks::LastTool; ++n) {
        const Tool tool = Tool(n);
        if (page(tool).test != icon)
            continue;
        // A message cannot be scrambled without a password; the test then opens nothing.
        if (tool == WebToolLinks::SecretText && !QRencrypt()) {
            Platform::instance().messageBox(this, QString(), tr("Bitte Passwort und Klartext eingeben."));
            return false;
        }
        Platform::openLink(QUrl::fromEncoded(testLink(tool).toLatin1(), QUrl::StrictMode),
                           Platform::LinkSchemes::WebPages, this);
    }
    return false;
}

bool frmFertigeTools::handsOverPersonal(Tool tool) const
{
    switch (tool) {
    case WebToolLinks::ColourPalette:
        return chkFSmod->isChecked();
    case WebToolLinks::SecretText:
        return !txtMurnelo_Name->text().isEmpty();
    default:
        return !page(tool).name->text().trimmed().isEmpty();
    }
}

// Every check runs before the main window changes at all: a refused secret message leaves
// its scale, page and link as they were.
void frmFertigeTools::btnUebernehmen_Pressed(CustomButton*)
{
    const int shown = PagePanel1->SelectedPanelIndex();
    if (shown < WebToolLinks::FirstTool || shown > WebToolLinks::LastTool)
        return;
    const Tool tool = Tool(shown);
    if (tool == WebToolLinks::SecretText && (!secretInputsComplete() || !QRencrypt()))
        return;
    handOver(tool, WebToolLinks::link(siteBase(), tool, inputs(tool), handsOverPersonal(tool)));
}

void frmFertigeTools::handOver(Tool tool, const QString& link)
{
    App* app = App::instance();
    // Each tool's page reads best at its own scale; the game keeps the user's.
    const bool ownScale = app->settScaleUeberschreiben && tool != WebToolLinks::SnakeGame;
    const int scaleRow = !ownScale ? -1 : tool == WebToolLinks::SecretText ? 2 : 4;
    // The link page as its template prepares it ("Internet", its help text and icons), then
    // the tool's link, which the link field makes the payload.
    const bool shortens = tool == WebToolLinks::ColourPalette || tool == WebToolLinks::SnakeGame;
    m_services.TakeLink(link, shortens, scaleRow);
    app->Zuletzt = QStringLiteral("Link");
    if (chkFensterClose->isChecked())
        close();
}
