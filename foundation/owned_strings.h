// String lists whose entries own their objects. The class library's string
// lists never free the objects they carry; the editor component keeps
// several lists whose objects are theirs, and frees them through these.
#pragma once

class TStrings;
class TStringList;

// A new string list with sorting on; the caller owns it.
TStringList* CreateSortedStringList();
// Frees the object of every entry, first to last, then clears the list;
// nil is ignored. (Destructors never throw, so the list is always cleared.)
void ClearStringsWithObjects(TStrings* Strings);
// Frees the object of every entry, last to first; the entries stay, with
// their objects set to nil.
void FreeObjectsInStrings(TStrings* Strings);
// FreeObjectsInStrings, then frees the list; List becomes nil.
void FreeStringListAndObjects(TStrings*& List);
