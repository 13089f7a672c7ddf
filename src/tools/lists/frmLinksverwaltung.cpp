/*
 * Starts the shared saved-list window with the link kind and leaves finding or making it to
 * SingleWindow.
 */
#include "tools/lists/frmLinksverwaltung.h"

#include "tools/editor/SingleWindow.h"

frmLinksverwaltung::frmLinksverwaltung(const SavedListInput& input)
    : SavedListWindow(SavedListKind::links(), input)
{
}

frmLinksverwaltung* frmLinksverwaltung::instance(const SavedListInput& input)
{
    return SingleWindow<frmLinksverwaltung>::instance(input);
}
