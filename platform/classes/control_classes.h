// The classes a form resource of this library may create: the standard
// controls, menus and the theming stand-ins.
#pragma once

// Registering twice is harmless.
void RegisterControlClasses();
