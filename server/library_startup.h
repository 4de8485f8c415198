// What a text-editor plug-in does when it is loaded and unloaded: one
// ordered list of named steps, the later ones relying on the earlier. Each
// plug-in runs the list from its load entry point and finalises it from its
// unload entry point, newest step first, each step caught on its own.
#pragma once

#include <span>

class TStartupList;

struct TLibraryStep {
    const char* Name;
    void (*Initialize)();
    void (*Finalize)();
};

// The steps in start-up order; a dialog that needs registering adds its
// row here.
std::span<const TLibraryStep> TextServerLibrarySteps();

// Made and started on load; nil before load and after unload. The failures
// of either run stay readable on the list until it goes.
TStartupList* StartTextServerLibrary();
void StopTextServerLibrary(TStartupList*& List);
