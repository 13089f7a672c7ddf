// Menu commands whose work lives with the main window: quitting, the view menu, the
// documents, printing and the clipboard.
#include "app/App.h"
#include "app/Language.h"

#include <QStringList>

#include "mainwindow/Window1.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"

bool App::DateiBeenden_Action()
{
    Window1::instance()->QuitRequest();
    return false;
}

bool App::AnsichtBedienelemneeunteneinausblenden_Action()
{
    Window1::instance()->ToggleLowerControls();
    return true;
}

bool App::AnsichtFensterimmerimVordergrundhalten_Action()
{
    Window1::instance()->ToggleStayOnTop();
    return true;
}

bool App::DateiSpeichernunter_Action()
{
    Window1::instance()->SavePayloadText();
    return true;
}

bool App::DateiÖffnen_Action()
{
    Window1::instance()->OpenPayloadText();
    return true;
}

bool App::BetaSpeichernunter_Action()
{
    Window1::instance()->SaveDocument();
    return true;
}

bool App::BetaÖffnen_Action()
{
    Window1::instance()->OpenDocument();
    return true;
}

bool App::BetaWarumBeta_Action()
{
    static const char* const paragraphs[] = {
        QT_TR_NOOP("Bitte beachten Sie, dass es sich bei den \"neuen\" Speicherformaten um experimentelle "
                   "Funktionen handelt. Diese sind noch nicht final und werden nur zum Testen hier eingeführt."),
        QT_TR_NOOP("Das neue Speicherformat wird endgültig in Version 7 eingeführt werden. Bis dahin kann und "
                   "wird sich an dem neuen Format mit Sicherheit noch einiges ändern."),
        QT_TR_NOOP("Die Nutzung des neuen Formats erfolgt auf eigene Gefahr."),
        QT_TR_NOOP("Sollten Sie Fehler melden wollen, dann nutzen Sie dazu gerne unser Supportforum."),
    };
    // The note exists in the two languages the program speaks; any other code gets an empty box.
    QStringList text;
    if (Language::isSpoken(Sprache)) {
        for (const char* paragraph : paragraphs)
            text << tr(paragraph);
    }
    Platform::instance().messageBox(Window1::instance(), QString(), text.join(kNativeEol + kNativeEol));
    return true;
}

bool App::DateiDrucken_Action() { return Window1::instance()->PrintCode(); }
bool App::DateiSeiteneinrichtung_Action() { return Window1::instance()->PageSetup(); }
bool App::QRVorlagenKopieren_Action()
{
    Window1::instance()->CopyCode();
    return true;
}
