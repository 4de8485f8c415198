// Whole objects in the registry: every stored published property of an
// object becomes one value (or a sub-key) below a key, in name order.
//   string list  -> one string value with its text
//   collection   -> one binary value with its component stream in text form
//   other object -> a sub-key of the property's name, by the same rules
//   other kinds  -> the property's value as a Variant (registry_values.h)
// A nil object is skipped. Kinds a Variant cannot carry (methods, Int64)
// raise "This type isn't supported by WriteToRegistry" when saved.
#pragma once

#include <string>

class TObject;

// Key is a path below the component's root; a trailing "\" is optional.
void SaveOptionsToRegistry(TObject* Instance, const std::string& Key);
// A missing value leaves its property as it is. So does a value that cannot
// be read as its property's type (another registry type, an ordinal out of
// the property's range, a collection stream that does not read): each
// property is read on its own, and a failure keeps its current value.
void LoadOptionsFromRegistry(TObject* Instance, const std::string& Key);
