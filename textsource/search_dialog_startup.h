// The start-up step of the component's search dialogs, run by each
// library's start-up list: the history editor's class for the layouts, the
// three layouts, and the makers the search commands open them with.
#pragma once

void InstallSearchDialogs();
// Empties the makers and forgets the layouts again.
void UninstallSearchDialogs();
