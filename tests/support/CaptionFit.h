#pragma once

// Whether a control's caption, cue text or popup rows fit its box with the font it shows
// them in (used by every test that checks a window's captions).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QtMath>

#include <optional>

#include "widgets/CustomButton.h"
#include "widgets/ToggleFace.h"

namespace CaptionFit {

// What a control shows and where: the room it has, the room the text needs.
struct Misfit
{
    QString text;
    QSize needed;
    QSize room;
};

inline QString describe(const QWidget* w, const Misfit& m)
{
    return QStringLiteral("%1 (%2): \"%3\" needs %4x%5 px, has %6x%7")
        .arg(w->objectName().isEmpty() ? QStringLiteral("<unnamed>") : w->objectName(),
             QString::fromLatin1(w->metaObject()->className()), m.text)
        .arg(m.needed.width())
        .arg(m.needed.height())
        .arg(m.room.width())
        .arg(m.room.height());
}

// A line of text set into a box as the control sets it: it fits when its advance fits the
// width and its glyphs' ink, placed on the baseline the alignment gives, stays inside.
inline std::optional<Misfit> lineMisfit(const QFontMetrics& fm, const QString& text, const QRect& box,
                                        Qt::Alignment align)
{
    if (text.isEmpty())
        return std::nullopt;
    const int advance = fm.horizontalAdvance(text);
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, align | Qt::AlignVCenter, QSize(advance, fm.height()), box);
    const QRect ink = fm.tightBoundingRect(text).translated(line.left(), line.top() + fm.ascent());
    const bool widthFits = advance <= box.width();
    const bool inkFits = ink.top() >= box.top() && ink.bottom() <= box.bottom();
    if (widthFits && inkFits)
        return std::nullopt;
    return Misfit{text, QSize(advance, ink.height()), box.size()};
}

// Wrapped text as a label sets it: lines broken at the box's width, the block placed by the
// alignment. It fits when no line is wider than the box and the ink of the first and the last
// line stays inside.
inline std::optional<Misfit> wrappedMisfit(const QFont& font, const QString& shown, const QRect& box,
                                           Qt::Alignment align)
{
    const QFontMetrics fm(font);
    // A label breaks the line at each line end too; the layout does that at line separators.
    QString text = shown;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        y += fm.leading();
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    if (layout.lineCount() == 0)
        return std::nullopt;
    const QRect block = QStyle::alignedRect(Qt::LeftToRight, align, QSize(qCeil(widest), qCeil(y)), box);
    auto lineInk = [&](int index) {
        const QTextLine line = layout.lineAt(index);
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        return fm.tightBoundingRect(part).translated(block.left(), block.top() + qRound(line.y() + line.ascent()));
    };
    const int inkTop = lineInk(0).top();
    const int inkBottom = lineInk(layout.lineCount() - 1).bottom();
    if (widest <= box.width() && inkTop >= box.top() && inkBottom <= box.bottom())
        return std::nullopt;
    return Misfit{text, QSize(qCeil(widest), inkBottom - inkTop + 1), box.size()};
}

inline std::optional<Misfit> labelMisfit(const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return std::nullopt;
    const int m = label->margin();
    const QRect box = label->contentsRect().adjusted(m, m, -m, -m);
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap())
            doc.setTextWidth(box.width());
        const QSize needed(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return std::nullopt;
        return Misfit{doc.toPlainText(), needed, box.size()};
    }
    if (label->wordWrap())
        return wrappedMisfit(label->font(), text, box, label->alignment());
    return lineMisfit(label->fontMetrics(), text, box, label->alignment());
}

inline std::optional<Misfit> buttonMisfit(const QAbstractButton* button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return std::nullopt;
    QRect box;
    Qt::Alignment align = Qt::AlignLeft;
    if (auto* toggle = dynamic_cast<const ToggleFace*>(button)) {
        box = toggle->captionRect(button->width(), button->height());
    } else if (auto* push = qobject_cast<const QPushButton*>(button)) {
        align = Qt::AlignHCenter;
        if (qobject_cast<const CustomButton*>(button)) {
            box = button->rect();
            if (push->menu())
                box.setRight(box.right() - 16); // the drop-down arrow
        } else {
            QStyleOptionButton option;
            option.initFrom(button);
            box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        }
        if (!button->icon().isNull())
            box.setLeft(box.left() + button->iconSize().width() + 4);
    } else if (qobject_cast<const QToolButton*>(button)) {
        // The toolbar's captions stand under their icons, across the button's width.
        align = Qt::AlignHCenter;
        box = button->rect();
    } else {
        QStyleOptionButton option;
        option.initFrom(button);
        const auto element = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                       : QStyle::SE_CheckBoxContents;
        box = button->style()->subElementRect(element, &option, button);
    }
    return lineMisfit(button->fontMetrics(), text, box, align);
}

// The room QLineEdit leaves for its text inside the frame.
inline QRect lineEditTextRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    QRect box = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins text = edit->textMargins();
    box = box.marginsRemoved(text);
    // QLineEdit keeps two pixels clear at each side and one above and below.
    return box.adjusted(2, 1, -2, -1);
}

inline std::optional<Misfit> lineEditMisfit(const QLineEdit* edit)
{
    // A line edit inside a spin box or a combo box is measured with its owner.
    if (qobject_cast<const QAbstractSpinBox*>(edit->parentWidget())
        || qobject_cast<const QComboBox*>(edit->parentWidget()))
        return std::nullopt;
    return lineMisfit(edit->fontMetrics(), edit->placeholderText(), lineEditTextRoom(edit), Qt::AlignLeft);
}

// The widest row of a popup, as the width of a combo box that shows that row whole.
inline std::optional<Misfit> widestRow(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    std::optional<Misfit> widest;
    for (int row = 0; row < combo->count(); ++row) {
        int text = combo->fontMetrics().horizontalAdvance(combo->itemText(row));
        if (!combo->itemIcon(row).isNull())
            text += combo->iconSize().width() + 4;
        const QSize needed = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                              QSize(text, combo->fontMetrics().height()), combo);
        if (!widest || needed.width() > widest->needed.width())
            widest = Misfit{combo->itemText(row), needed, QSize()};
    }
    return widest;
}

// The open list: every row fits the list as the popup shows it, which may be wider than the
// closed box. A row fits when the list is as wide as a combo box that shows that row whole.
inline std::optional<Misfit> popupRowsMisfit(const QComboBox* combo)
{
    if (combo->count() == 0)
        return std::nullopt;
    auto* box = const_cast<QComboBox*>(combo);
    box->showPopup();
    const QSize room = box->view()->window()->size();
    box->hidePopup();
    std::optional<Misfit> widest = widestRow(combo);
    if (!widest || widest->needed.width() <= room.width())
        return std::nullopt;
    widest->room = room;
    return widest;
}

// The closed box shows the chosen row; the open list shows them all.
inline std::optional<Misfit> comboMisfit(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    QRect box = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    if (combo->isEditable() && combo->lineEdit())
        box = lineEditTextRoom(combo->lineEdit()).translated(combo->lineEdit()->pos());
    const int current = combo->currentIndex();
    if (current >= 0) {
        QRect room = box;
        if (!combo->itemIcon(current).isNull())
            room.setLeft(room.left() + combo->iconSize().width() + 4);
        if (auto misfit = lineMisfit(combo->fontMetrics(), combo->currentText(), room, Qt::AlignLeft))
            return misfit;
    }
    return popupRowsMisfit(combo);
}

inline std::optional<Misfit> areaMisfit(const QPlainTextEdit* area)
{
    const QString cue = area->placeholderText();
    if (cue.isEmpty())
        return std::nullopt;
    QTextDocument doc;
    doc.setDefaultFont(area->font());
    doc.setDocumentMargin(area->document()->documentMargin());
    doc.setPlainText(cue);
    const QRect box = area->viewport()->rect();
    doc.setTextWidth(box.width());
    const QSize needed(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    if (needed.width() <= box.width() && needed.height() <= box.height())
        return std::nullopt;
    return Misfit{cue, needed, box.size()};
}

inline std::optional<Misfit> groupMisfit(const QGroupBox* group)
{
    if (group->title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // The title may run as far as the frame reaches.
    const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const QRect box(label.left(), label.top(), frame.right() - label.left() - 4, label.height());
    return lineMisfit(group->fontMetrics(), group->title(), box, Qt::AlignLeft);
}

inline std::optional<Misfit> tabMisfit(const QTabBar* bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const int advance = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
        if (advance > tab.width() - 8 || bar->fontMetrics().height() > tab.height())
            return Misfit{bar->tabText(i), QSize(advance, bar->fontMetrics().height()), tab.size()};
    }
    return std::nullopt;
}

inline std::optional<Misfit> misfitOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return labelMisfit(label);
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return buttonMisfit(button);
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return lineEditMisfit(edit);
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return comboMisfit(combo);
    if (auto* area = qobject_cast<const QPlainTextEdit*>(w))
        return areaMisfit(area);
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return groupMisfit(group);
    if (auto* bar = qobject_cast<const QTabBar*>(w))
        return tabMisfit(bar);
    return std::nullopt;
}

// Every visible control of a window, shown for the measuring, whose text does not fit or
// whose caption would lose an "&" to an access-key mark; one line each.
inline QString windowMisfits(QWidget* window)
{
    window->show();
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (const auto misfit = misfitOf(w))
            out << describe(w, *misfit);
        if (auto* button = qobject_cast<const QAbstractButton*>(w);
            button && !QKeySequence::mnemonic(button->text()).isEmpty())
            out << w->objectName() + QStringLiteral(": \"") + button->text() + QStringLiteral("\" marks an access key");
    }
    window->hide();
    return out.join(QLatin1Char('\n'));
}

} // namespace CaptionFit
