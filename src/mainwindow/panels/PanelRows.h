#pragma once

// Settings that rows of the styling tabs share (see ControlTable.h for the rows).

#include <QLabel>
#include <QLatin1String>

#include "forms/PageRows.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/PictureButton.h"

namespace PanelRows {

// A canvas that shows a picture of the resources folder.
inline auto backdrop(const char* asset)
{
    return [asset](Canvas* canvas) { canvas->setBackdrop(PageRows::screenPicture(QLatin1String(asset))); };
}

// A picture button that shows a picture of the resources folder.
inline auto icon(const char* asset)
{
    return [asset](PictureButton* button) { button->setIconImage(PageRows::screenPicture(QLatin1String(asset))); };
}

// A colour dialog that offers the alpha channel too, over the window `owner`.
inline auto colourDialogOver(QWidget* owner)
{
    return [owner](ColorPicker* picker) {
        picker->HasAlpha = true;
        picker->setParentWindow(owner);
    };
}

// Puts a new page or panel of class P in place of page `index` (from 0) of a page or tab
// panel and makes its controls below the window's content area `root`.
template <typename P, typename Container>
P* makeOn(Container* container, int index, QWidget* root)
{
    auto* made = new P;
    made->takePlace(container, index);
    made->CreateControls(root);
    return made;
}

// For labels that show what the user typed or chose: never read as markup.
inline void plainText(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}

} // namespace PanelRows
