// Menu commands whose work lives with the main window: quitting, the view menu, the
// documents, printing and the clipboard. They reach it through the commands the start-up
// handed the application object.
#include "app/App.h"
#include "app/Language.h"

#include <QStringList>

#include "platform/LineEnd.h"
#include "platform/Platform.h"

namespace {
void call(const std::function<void()>& command)
{
    if (command)
        command();
}
} // namespace

bool App::DateiBeenden_Action()
{
    call(m_commands.quitRequest);
    return false;
}

bool App::AnsichtBedienelemneeunteneinausblenden_Action()
{
    call(m_commands.toggleLowerControls);
    return true;
}

bool App::AnsichtFensterimmerimVordergrundhalten_Action()
{
    call(m_commands.toggleStayOnTop);
    return true;
}

bool App::DateiSpeichernunter_Action()
{
    call(m_commands.savePayloadText);
    return true;
}

bool App::DateiÖffnen_Action()
{
    call(m_commands.openPayloadText);
    return true;
}

bool App::BetaSpeichernunter_Action()
{
    call(m_commands.saveDocument);
    return true;
}

bool App::BetaÖffnen_Action()
{
    call(m_commands.openDocument);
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
    QWidget* parent = m_commands.mainWidget ? m_commands.mainWidget() : nullptr;
    Platform::instance().messageBox(parent, QString(), text.join(kNativeEol + kNativeEol));
    return true;
}

bool App::DateiDrucken_Action()
{
    return m_commands.printCode && m_commands.printCode();
}
bool App::DateiSeiteneinrichtung_Action()
{
    return m_commands.pageSetup && m_commands.pageSetup();
}
bool App::QRVorlagenKopieren_Action()
{
    call(m_commands.copyCode);
    return true;
}
