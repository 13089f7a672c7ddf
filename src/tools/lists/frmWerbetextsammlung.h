#pragma once

#include "tools/lists/SavedListWindow.h"

template <typename Window>
class SingleWindow;

// The saved advertising texts list (vlnr_texte.csv).
class frmWerbetextsammlung : public SavedListWindow
{
    Q_OBJECT

public:
    // The open window, or a new one (its list read from the file) when none is open.
    static frmWerbetextsammlung* instance(const SavedListInput& input = {});

private:
    friend class SingleWindow<frmWerbetextsammlung>;
    explicit frmWerbetextsammlung(const SavedListInput& input);
};
