// Creation steps 0 and 6 to 8: the frame, the preview area, the styling tabs and the
// window's services. Positions are window coordinates (see ControlTable.h).
#include "mainwindow/Window1.h"

#include <QPlainTextEdit>

#include "mainwindow/ControlTable.h"
#include "widgets/Canvas.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

using namespace ControlTable;

void Window1::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    CreateControls3();
    CreateControls4();
    CreateControls5();
    CreateControls6();
    CreateControls7();
    CreateControls8();
}

void Window1::CreateControls0()
{
    build(*this, centralWidget(), {
        ctl(&Window1::Canvas1, "Canvas1", content, 20, 12, 280, 283, L | T),
        ctl(&Window1::TabPanel1, "TabPanel1", content, 20, 452, 810, 227, L | R | B)
            .with([](TabPanel* t) {
                t->setTabs({"Eingabe", "Farben und Größe", "Logo im QR", "Text im QR", "Prüfung"});
            }),
        ctl(&Window1::PagePanel1, "PagePanel1", tab(1), 23, 490, 805, 189, L | T | R | B)
            .with([](PagePanel* p) { p->setPanelCount(14); }),
        ctl(&Window1::TextArea1, "TextArea1", page(1), 32, 497, 788, 151, L | T | R | B)
            .on(&QPlainTextEdit::textChanged, &Window1::TextArea1_TextChanged),
    });
}

void Window1::CreateControls6() {}
void Window1::CreateControls7() {}
void Window1::CreateControls8() {}
