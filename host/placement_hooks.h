// The plug-in's own behaviour for platform dialogs and late controls: a
// control inserted anywhere inside a server dialog is themed (a frame also
// takes the theme's frame colour), message dialogs open centred on the
// monitor of the active window, and file dialogs on the monitor of the
// window active when they were opened, centred across and a third down.
// Each library's start-up list installs them and removes them again.
#pragma once

void InstallPlacementHooks();
void RemovePlacementHooks();
