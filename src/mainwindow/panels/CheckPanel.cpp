/*
 * Shows the text read back from the code and the type recognised, and offers two buttons that
 * start a check and a link to a help page. The panel does no checking itself: both buttons pass
 * the request to the one Window1, and the result fields are reached through accessors. takePlace
 * puts the panel into its tab first, then CreateControls fills it.
 */
#include "mainwindow/panels/CheckPanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QUrl>

#include "app/App.h"
#include "forms/ControlTable.h"
#include "mainwindow/ReadBackArea.h"
#include "mainwindow/Window1.h"
#include "widgets/CustomButton.h"
#include "widgets/LinkLabel.h"
#include "widgets/TabPanel.h"

using namespace ControlTable;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// A page of the help site, on the host the help address names.
QString helpPage(const char* path)
{
    // Scheme and authority (host and port) are taken over and the setting's own path and query are
    // dropped. `path` therefore has to start with a slash and be percent-encoded already, since it
    // is appended as it stands.
    const QUrl help(App::WebAddress(QStringLiteral("Hilfe")));
    return help.scheme() + QStringLiteral("://") + help.authority() + QLatin1String(path);
}

} // namespace

CheckPanel::CheckPanel(QWidget* parent)
    : QWidget(parent)
{
}

void CheckPanel::takePlace(TabPanel* panel, int index)
{
    panel->setPage(index, this);
    adoptPage(panel, this);
}

// Positions count from the content area, also for controls inside a group: the text field at 49,
// 518 lies 9 pixels right of and 28 below the corner of its group at 40, 490. Moving a group means
// moving its rows along.
void CheckPanel::CreateControls(QWidget* root)
{
    using P = CheckPanel;
    // clang-format off
    build(*this, root, {
        ctl(&P::GroupBox5, "GroupBox5", here, 40, 490, 352, 176, L | T | B)
            .text(QT_TR_NOOP("Ausgelesener Inhalt")),
        ctl(&P::txtQRInhalt, "txtQRInhalt", in(&P::GroupBox5), 49, 518, 335, 138, L | T | R | B)
            .with([](QPlainTextEdit* e) {
                setBackgroundColor(e, kWhite);
                setTextColor(e, QColor(81, 81, 81));
                // The user can still select and copy the text, but not change it.
                e->setReadOnly(true);
            })
            .font(10),
        ctl(&P::GroupBox6, "GroupBox6", here, 448, 490, 362, 176, L | T | R | B)
            .text(QT_TR_NOOP("Überprüfung")),
        ctl(&P::Label33, "Label33", in(&P::GroupBox6), 468, 526, 109, 20, L | T)
            .textColor(kBlack).text(QT_TR_NOOP("Erkannter Typ:")),
        ctl(&P::lblCodeType, "lblCodeType", in(&P::GroupBox6), 580, 526, 210, 20, L | T | R)
            .textColor(QColor(4, 51, 255)).text(QStringLiteral("n/v")).font(0, Bold),
        ctl(&P::pbQRmanuell_check, "pbQRmanuell_check", in(&P::GroupBox6), 468, 558, 322, 22, L | T | R)
            .text(QT_TR_NOOP("Manuell erneut prüfen"))
            .on(&CustomButton::clicked, &P::pbQRmanuell_check_Pressed),
        // Link to the help page on checking the code: black, RGB(0, 128, 255) under the
        // mouse, never underlined.
        ctl(&P::lilblHinweiPruefung, "lilblHinweiPruefung", in(&P::GroupBox6), 468, 642, 322, 17, L | R | B)
            .textColor(kBlack).text(QT_TR_NOOP("Hinweis zur Überprüfung...")).font(10)
            .with([](LinkLabel* l) {
                // Worked out once, when the link is made; a later change of the help address does
                // not reach it. "%C3%9C" is the UTF-8 form of "Ü".
                l->URL = helpPage("/VLNR/b/0501FA4D-C8AE-4DCB-A182-6826561351BA/"
                                  "%C3%9Cberpr%C3%BCfung-des-QR-Codes");
                l->LinkColor = kBlack;
                l->HighlightColor = QColor(0, 128, 255);
                l->UnderlineLink = false;
                l->LineMouseover = true;
                l->MousePointer = true;
                l->ShowTooltipURL = false;
            }),
        ctl(&P::pbQRmanuell_check1, "pbQRmanuell_check1", in(&P::GroupBox6), 468, 592, 322, 22, L | T | R)
            .text(QT_TR_NOOP("Erweitertes Prüfverfahren öffnen"))
            .on(&CustomButton::clicked, &P::pbQRmanuell_check1_Pressed),
    });
    // clang-format on
}

void CheckPanel::pbQRmanuell_check_Pressed(CustomButton*)
{
    Window1::instance()->CheckQR();
}
void CheckPanel::pbQRmanuell_check1_Pressed(CustomButton*)
{
    Window1::instance()->OpenChecker(true, 1);
}
