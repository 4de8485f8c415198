// The classes a component stream may name, by name. One registry per copy of
// the class library, so each plug-in creates only the classes it registered.
#pragma once

#include "platform/classes/object.h"

#include <initializer_list>
#include <string_view>

// Registers the class and its ancestors up to TPersistent. Registering a
// class twice is harmless; another class of the same name raises EFilerError
// "A class named TFoo already exists".
void RegisterClass(TClass Class);
void RegisterClasses(std::initializer_list<TClass> Classes);
void UnRegisterClass(TClass Class);
// Names compare without regard to ASCII case. GetClass answers nullptr for an
// unknown name, FindClass raises EClassNotFound "Class TFoo not found".
TClass GetClass(std::string_view Name);
TClass FindClass(std::string_view Name);
