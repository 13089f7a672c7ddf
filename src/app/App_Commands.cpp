// Menu commands whose work lives with the main window: quitting, the view menu, the
// documents, printing and the clipboard.
#include "app/App.h"

#include "mainwindow/Window1.h"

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

bool App::DateiSpeichernunter_Action() { return true; }
bool App::DateiÖffnen_Action() { return true; }
bool App::BetaSpeichernunter_Action() { return true; }
bool App::BetaÖffnen_Action() { return true; }
bool App::BetaWarumBeta_Action() { return true; }
bool App::DateiDrucken_Action() { return Window1::instance()->PrintCode(); }
bool App::DateiSeiteneinrichtung_Action() { return Window1::instance()->PageSetup(); }
bool App::QRVorlagenKopieren_Action()
{
    Window1::instance()->CopyCode();
    return true;
}
