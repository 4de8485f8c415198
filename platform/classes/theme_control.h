// The theming rules a server dialog applies to each control on loading and
// on insertion: the published ThemeEngine is set, grey-text labels and
// themed check boxes take the dark 3-D shadow colour in "Arial", themed
// check boxes are 19 pixels high. Owned components and child controls are
// themed too.
#pragma once

class TComponent;
class TTeThemeEngine;

void ThemeControl(TComponent* Component, TTeThemeEngine* Engine);
