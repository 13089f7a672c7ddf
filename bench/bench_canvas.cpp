// Time of the canvas designer's work at the default size (the sample payload at scale 7,
// border 2: a 406-pixel code on a 487-pixel canvas): opening the designer, composing a
// picture background, and rendering the composition as it is saved, for each fill kind.
//   QT_QPA_PLATFORM=offscreen build/bin/bench_canvas
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchSetup.h"
#include "app/App.h"
#include "assets/Assets.h"
#include "canvas/frmLeinwand.h"
#include "generation/QrCodeModel.h"
#include "startup/Startup.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"

namespace {

constexpr int Rounds = 20;

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    App app(argc, argv);
    Startup::Initialise(app);
    BenchHome::quiet();
    App::instance()->Code().setPayload(QStringLiteral("Mein erster QR-Code!"));

    std::printf("canvas designer, milliseconds (median of %d)\n", Rounds);
    std::printf("  open the designer          %8.2f\n", medianMs(Rounds, [] {
                    frmLeinwand window;
                    (void)window;
                }));
    frmLeinwand window;
    const QImage lw7 = Assets::picture(u"lw7").image();
    std::printf("  compose picture background %8.2f\n", medianMs(Rounds, [&] { window.Leinwand(lw7); }));
    std::printf("  render picture background  %8.2f\n", medianMs(Rounds, [&] { (void)window.composedPicture(); }));
    window.findChild<PictureButton*>(QStringLiteral("pbZufall"))->click();
    std::printf("  render single colour       %8.2f\n", medianMs(Rounds, [&] { (void)window.composedPicture(); }));
    window.findChild<CustomCheckBox*>(QStringLiteral("chkUNIverlauf"))->click();
    std::printf("  render gradient            %8.2f\n", medianMs(Rounds, [&] { (void)window.composedPicture(); }));
    const QImage picture = window.composedPicture();
    std::printf("  (canvas %d x %d pixels)\n", picture.width(), picture.height());
    return 0;
}
