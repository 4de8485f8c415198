// The start-up step of the preferences and print options dialogs: their
// layouts registered and their entry points installed; and its undoing.
#pragma once

void InstallOptionDialogs();
void RemoveOptionDialogs();
