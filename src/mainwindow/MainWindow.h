#pragma once

#include <QImage>
#include <QString>
#include <functional>

class LinkPage;
class QWidget;
class TextLinePanel;
struct AppServices;

// The main window as the application object and the start-up reach it, without the
// window's own header: the menu commands it carries out, what the other windows' openers
// take from it, and the services it binds. Each call makes and opens the window on first
// use, as Window1::instance() does.
namespace MainWindow {

QWidget* widget();
void show();

// --- menu commands (Window1 says what each does) ---
void MenExport(const QString& kind);
void VorlageQR(const QString& name);
void Updatecheck();
void QuitRequest();
void ToggleLowerControls();
void ToggleStayOnTop();
void SavePayloadText();
void OpenPayloadText();
void SaveDocument();
void OpenDocument();
bool PrintCode();
bool PageSetup();
void CopyCode();

// --- for the other windows' openers ---
QImage CapturePreview();
// Runs `handOut` while the code on show is the input's; else refuses as every export does,
// and a second call for the same route while the first waits adds nothing
// (Window1::HandOutCode). A refusal is said over `asker`, the window whose command it is
// (none: the main window). False when refused or when it only waits.
bool HandOutCode(const QString& route, const std::function<bool()>& handOut, QWidget* asker = nullptr);
LinkPage* linkPage();
TextLinePanel* textLinePanel();

// Binds the operations of the program's services that the main window carries out. Those
// that only make sense with a main window (saving its settings, the update address it
// keeps) do not make one.
void bindServices(AppServices& services);

} // namespace MainWindow
