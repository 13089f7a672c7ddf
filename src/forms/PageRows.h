#pragma once

// Row helpers of the content pages: one per kind of control, with the settings every
// control of the kind gets before its own (colours, pictures) and its place in the
// keyboard order. Any owner class and any parent (`here`, `in(&Page::GroupBox1)`).

#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QTime>

#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/DateControl.h"
#include "widgets/IbanValidator.h"
#include "widgets/TimeControl.h"

namespace PageRows {

using ControlTable::ctl;
using ControlTable::Row;

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);

// Date both date pickers show until a page or the user sets another.
inline const QDate kDesignDate{2024, 3, 5};

// A picture of the resources folder at the screen's resolution (null when missing).
inline QImage screenPicture(const QString& name)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return Assets::picture(name).pixmap(ratio).toImage();
}

template <typename Owner, typename T, typename P>
Row<Owner, T> field(T* Owner::*member, const char* name, P parent, int left, int top, int width, int height, int locks,
                    int tabIndex)
{
    return ctl(member, name, parent, left, top, width, height, locks)
        .background(kWhite)
        .textColor(kBlack)
        .tabIndex(tabIndex);
}

template <typename Owner, typename T, typename P>
Row<Owner, T> label(T* Owner::*member, const char* name, P parent, int left, int top, int width, int height, int locks,
                    int tabIndex, const QColor& color = kBlack)
{
    return ctl(member, name, parent, left, top, width, height, locks).textColor(color).tabIndex(tabIndex);
}

// An icon canvas: 16 x 16, showing a picture of the resources folder.
template <typename Owner, typename P>
Row<Owner, Canvas> icon(Canvas* Owner::*member, const char* name, P parent, int left, int top, int locks, int tabIndex,
                        const char* picture)
{
    const QString pictureName = QLatin1String(picture);
    return ctl(member, name, parent, left, top, 16, 16, locks)
        .with([pictureName](Canvas* c) { c->setBackdrop(screenPicture(pictureName)); })
        .tabIndex(tabIndex);
}

template <typename Owner, typename T, typename P>
Row<Owner, T> plain(T* Owner::*member, const char* name, P parent, int left, int top, int width, int height, int locks,
                    int tabIndex)
{
    return ctl(member, name, parent, left, top, width, height, locks).tabIndex(tabIndex);
}

// A combo box the user may also type into; no auto-completion.
template <typename Owner, typename P>
Row<Owner, QComboBox> comboBox(QComboBox* Owner::*member, const char* name, P parent, int left, int top, int width,
                               int height, int locks, int tabIndex, const QStringList& rows)
{
    return ctl(member, name, parent, left, top, width, height, locks)
        .editable()
        .with([](QComboBox* c) { c->setCompleter(nullptr); })
        .rows(rows, 0)
        .tabIndex(tabIndex);
}

inline void dateDefaults(DateControl* picker)
{
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setDate(kDesignDate);
}

inline void timeDefaults(TimeControl* picker)
{
    picker->setTime(QTime(0, 0));
}

// IBANs and references: letters and digits in groups of four (see IbanValidator). The
// validator alone bounds the length: a field maximum would cut a pasted IBAN with extra
// blanks before they are dropped, and lose its last characters.
inline void ibanInput(QLineEdit* field)
{
    field->setValidator(new IbanValidator(field));
}

inline void menuButton(CustomButton* button)
{
    button->setButtonType(4);
}

} // namespace PageRows
