// The names of the commands the key maps bind, so that a control's key list
// can be listed (the key-map reference in docs/ is made from it): each
// shorthand of memo_key_table.h notes its command the first time a map binds
// it, named as the map's table spells the method.
#pragma once

#include "foundation/key_list.h"

#include <string_view>

class TCustomDCMemo;

using TKeyCommandMaker = TKeyHandler (*)(TCustomDCMemo* Memo);

// Notes the command Make binds. Signature is the compiler's full name of
// the shorthand's instantiation, which holds "= &Class::Method" (kept, not
// copied: it is a string of static storage). Answers true.
bool NoteKeyCommand(TKeyCommandMaker Make, std::string_view Signature);
// The method name of the noted command that Handler, bound on Memo, runs
// ("Undo", "GotoBookmarkCommand<3>"); empty when none was noted.
std::string_view KeyCommandName(TCustomDCMemo* Memo, const TKeyHandler& Handler);
