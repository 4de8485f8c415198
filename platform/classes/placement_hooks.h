// Seams through which a library changes, for its own copy of the class
// library, what happens to controls inserted at run time and where the
// platform's message and file dialogs appear. Empty by default: the
// platform's own behaviour.
#pragma once

#include <functional>

class TControl;
class TCustomForm;
class TWinControl;

struct TPlacementHooks {
    // After Parent took Control (frames placed on a shown dialog, say).
    std::function<void(TWinControl* Parent, TControl* Control)> ControlInserted;
    // Places a message dialog as it becomes visible, instead of the
    // platform's centring on the primary screen.
    std::function<void(TCustomForm* Dialog)> PlaceMessageDialog;
    // An open or save dialog starts, before its form exists.
    std::function<void()> FileDialogOpening;
    // Places the file dialog's form, complete and sized, before it shows.
    std::function<void(TCustomForm* Dialog)> PlaceFileDialog;
};

TPlacementHooks& PlacementHooks();
