// The markup of the HTML label: help texts, and whatever later reaches the label.
#include "FuzzSupport.h"
#include "widgets/RaziduzoHTMLLabel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Long markup only repeats what short markup finds, at far more cost per run.
    if (size > 4096)
        return 0;
    static RaziduzoHTMLLabel* label = [] {
        auto* made = new RaziduzoHTMLLabel;
        made->resize(300, 120);
        return made;
    }();
    label->setText(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    label->PrepText();
    label->DrawHTMLText(300, 120);
    return 0;
}
