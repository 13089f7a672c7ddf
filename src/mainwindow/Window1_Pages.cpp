// Creation step 5: the text line's font and position controls and the logo-size slider of
// the "Text im QR" and "Logo im QR" tabs (the content pages make their own controls, see
// pages/). Places are window coordinates (see ControlTable.h).
#include "mainwindow/Window1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "mainwindow/ControlTable.h"
#include "mainwindow/pages/PageRows.h"
#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/DateControl.h"
#include "widgets/IbanValidator.h"
#include "widgets/PictureButton.h"
#include "widgets/TabPanel.h"
#include "widgets/TimeControl.h"

using namespace ControlTable;
using namespace PageRows;

// Builds these rows as one table on the central widget, each row tying a member pointer to its
// object name, parent, place, edge locks and handlers. The popup, the group box and the two font
// labels start disabled. The slider, its label and the arrow buttons carry no disabled() of their
// own: Qt disables children along with their parent, so enabling GroupBox1 is enough to free them
// together, while the popup and the font labels must each be enabled separately.
void Window1::CreateControls5()
{
    // The row of GroupBox1 stands ahead of the rows that name it as parent. Their places still
    // count from the window, not from the group: the slider at 563, 638 lies 20 right of and 148
    // below the group's corner at 543, 490. The arrows form a cross: left spans 552 to 632, up and
    // down share 637 to 717, right spans 722 to 802, and "Zentrieren" runs beneath from 552 to
    // 802. Moving the group therefore means shifting each child's numbers by the same amount.
    build(*this, centralWidget(), {
        // tab "Text im QR": font of the text line and the position group
        plain(&Window1::PopupMenu3, "PopupMenu3", in(&Window1::TabPanel1, 4), 138, 524, 222, 22, L | T, 18)
            .disabled()
            .onOpening(&Window1::PopupMenu3_Opening)
            .on(&QComboBox::currentIndexChanged, &Window1::PopupMenu3_SelectionChanged),
        plain(&Window1::GroupBox1, "GroupBox1", in(&Window1::TabPanel1, 4), 543, 490, 267, 179, T | R, 19)
            .text("Position")
            .disabled(),
        plain(&Window1::sliderPixelText, "sliderPixelText", in(&Window1::GroupBox1), 563, 638, 227, 24,
              L | T, 5)
            .range(1, 100, 1)
            .on(&QSlider::valueChanged, &Window1::sliderPixelText_ValueChanged),
        label(&Window1::lblPixelText, "lblPixelText", in(&Window1::GroupBox1), 563, 614, 227, 20, L | T, 6)
            .text("Pixel pro Klick")
            .align(Qt::AlignHCenter)
            .font(11),
        plain(&Window1::PushButton14, "PushButton14", in(&Window1::GroupBox1), 637, 514, 80, 33, L | B, 7)
            .with([](PictureButton* b) { arrowIcon(b, "chevrontop2x"); })
            .on(&QAbstractButton::clicked, &Window1::PushButton14_Pressed),
        plain(&Window1::PushButton15, "PushButton15", in(&Window1::GroupBox1), 637, 548, 80, 33, L | B, 8)
            .with([](PictureButton* b) { arrowIcon(b, "chevronbottom2x"); })
            .on(&QAbstractButton::clicked, &Window1::PushButton15_Pressed),
        plain(&Window1::PushButton16, "PushButton16", in(&Window1::GroupBox1), 722, 514, 80, 67, L | B, 9)
            .with([](PictureButton* b) { arrowIcon(b, "chevronright2x"); })
            .on(&QAbstractButton::clicked, &Window1::PushButton16_Pressed),
        plain(&Window1::PushButton17, "PushButton17", in(&Window1::GroupBox1), 552, 514, 80, 67, L | B, 10)
            .with([](PictureButton* b) { arrowIcon(b, "chevronleft2x"); })
            .on(&QAbstractButton::clicked, &Window1::PushButton17_Pressed),
        plain(&Window1::PushButton18, "PushButton18", in(&Window1::GroupBox1), 552, 585, 250, 22, L | B,
              11)
            .text("Zentrieren")
            .on(&QAbstractButton::clicked, &Window1::PushButton18_Pressed),
        label(&Window1::lblSchriftart, "lblSchriftart", in(&Window1::TabPanel1, 4), 40, 524, 91, 20, L | T, 20)
            .text("Schriftart:")
            .align(Qt::AlignRight)
            .disabled(),
        label(&Window1::lblSchriftgroesse, "lblSchriftgroesse", in(&Window1::TabPanel1, 4), 309, 624, 222, 20,
              L | T | R, 21)
            .text("Schriftgröße")
            .align(Qt::AlignHCenter)
            .disabled(),
    });
}
