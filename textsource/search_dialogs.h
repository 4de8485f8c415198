// The makers of the forms that the search commands open: the find and
// replace dialogs, the modeless search-and-replace form and the integer
// query of the go-to-line command. The dialog units install theirs; a
// command whose form has no maker opens nothing.
#pragma once

#include "textsource/text_source.h"

#include <functional>
#include <string>

// A new form owned by the application; the caller frees it.
using TSearchFormMaker = std::function<TCustomForm*()>;
// Asks for an integer: True with Value set on OK. OnShow sees the form
// before it is shown.
using TInputIntQueryProc = std::function<bool(const std::string& Caption, const std::string& Prompt,
                                              Integer HelpCtx, Integer& Value, const TCreateDialogEvent& OnShow)>;

struct TSearchDialogMakers {
    TSearchFormMaker FindDialog;
    TSearchFormMaker ReplaceDialog;
    TSearchFormMaker SearchReplaceForm;
    TInputIntQueryProc InputIntQuery;
};

TSearchDialogMakers& SearchDialogMakers();
