#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;

// A row of radio buttons that answers with the index of the chosen one.
class RadioGroup : public QWidget
{
    Q_OBJECT

public:
    RadioGroup(const QStringList& options, QWidget* parent = nullptr);

    // -1 when none is chosen.
    int SelectedIndex() const;
    // Chooses an option without raising SelectionChanged.
    void setSelectedIndex(int index);
    QRadioButton* option(int index) const;

signals:
    // The user chose another option.
    void SelectionChanged(int index);

private:
    QButtonGroup* m_group;
    bool m_quiet = false;
};
