#pragma once

#include "tools/lists/SavedListWindow.h"

template <typename Window>
class SingleWindow;

// The saved link list (vlnr_links.csv).
class frmLinksverwaltung : public SavedListWindow
{
    Q_OBJECT

public:
    // The open window, or a new one (its list read from the file) when none is open.
    static frmLinksverwaltung* instance(const SavedListInput& input = {});

private:
    friend class SingleWindow<frmLinksverwaltung>;
    explicit frmLinksverwaltung(const SavedListInput& input);
};
