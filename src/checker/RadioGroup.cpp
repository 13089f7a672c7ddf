/*
 * Lays out one radio button per option and uses the option's list position as its id in the button
 * group, so ids and indices are the same throughout.
 */
#include "checker/RadioGroup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(const QStringList& options, QWidget* parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < options.size(); ++i) {
        auto* button = new QRadioButton(options.at(i), this);
        m_group->addButton(button, i);
        row->addWidget(button);
    }
    row->addStretch();
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A change toggles two buttons; the one switched off is not reported.
        if (checked && !m_quiet)
            emit SelectionChanged(id);
    });
}

int RadioGroup::SelectedIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setSelectedIndex(int index)
{
    // An index without a button, such as -1, changes nothing.
    if (QAbstractButton* button = m_group->button(index)) {
        m_quiet = true;
        button->setChecked(true);
        m_quiet = false;
    }
}

QRadioButton* RadioGroup::option(int index) const
{
    return qobject_cast<QRadioButton*>(m_group->button(index));
}
