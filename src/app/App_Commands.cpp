// Menu commands whose work lives with the main window: quitting, the view menu, the
// documents, printing and the clipboard.
#include "app/App.h"
#include "app/Language.h"

#include <QStringList>

#include "mainwindow/MainWindow.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"

bool App::DateiBeenden_Action()
{
    MainWindow::QuitRequest();
    return false;
}

bool App::AnsichtBedienelemneeunteneinausblenden_Action()
{
    MainWindow::ToggleLowerControls();
    return true;
}

bool App::AnsichtFensterimmerimVordergrundhalten_Action()
{
    MainWindow::ToggleStayOnTop();
    return true;
}

bool App::DateiSpeichernunter_Action()
{
    MainWindow::SavePayloadText();
    return true;
}

bool App::DateiÖffnen_Action()
{
    MainWindow::OpenPayloadText();
    return true;
}

bool App::BetaSpeichernunter_Action()
{
    MainWindow::SaveDocument();
    return true;
}

bool App::BetaÖffnen_Action()
{
    MainWindow::OpenDocument();
    return true;
}

bool App::BetaWarumBeta_Action()
{
    // clang-format off
    static const char* const paragraphs[] = {
        QT_TR_NOOP("Bitte beachten Sie, dass es sich bei den \"neuen\" Speicherformaten um experimentelle "
                   "Funktionen handelt. Diese sind noch nicht final und werden nur zum Testen hier eingeführt."),
        QT_TR_NOOP("Das neue Speicherformat wird endgültig in Version 7 eingeführt werden. Bis dahin kann und "
                   "wird sich an dem neuen Format mit Sicherheit noch einiges ändern."),
        QT_TR_NOOP("Die Nutzung des neuen Formats erfolgt auf eigene Gefahr."),
        QT_TR_NOOP("Sollten Sie Fehler melden wollen, dann nutzen Sie dazu gerne unser Supportforum."),
    };
    // clang-format on
    // The note exists in the two languages the program speaks; any other code gets an empty box.
    QStringList text;
    if (Language::isSpoken(Sprache)) {
        for (const char* paragraph : paragraphs)
            text << tr(paragraph);
    }
    Platform::instance().messageBox(MainWindow::widget(), QString(), text.join(kNativeEol + kNativeEol));
    return true;
}

bool App::DateiDrucken_Action()
{
    return MainWindow::PrintCode();
}
bool App::DateiSeiteneinrichtung_Action()
{
    return MainWindow::PageSetup();
}
bool App::QRVorlagenKopieren_Action()
{
    MainWindow::CopyCode();
    return true;
}
