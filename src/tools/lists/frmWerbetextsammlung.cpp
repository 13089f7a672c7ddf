/*
 * Starts the shared saved-list window with the advertising text kind, and leaves finding or making
 * it to SingleWindow.
 */
#include "tools/lists/frmWerbetextsammlung.h"

#include "tools/editor/SingleWindow.h"

frmWerbetextsammlung::frmWerbetextsammlung(const SavedListInput& input)
    : SavedListWindow(SavedListKind::texts(), input)
{
}

frmWerbetextsammlung* frmWerbetextsammlung::instance(const SavedListInput& input)
{
    return SingleWindow<frmWerbetextsammlung>::instance(input);
}
