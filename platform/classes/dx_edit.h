// The search panel's third-party single-line edit: the plain edit.
#pragma once

#include "platform/classes/edit.h"

class TdxEdit : public TEdit {
    DECLARE_CLASS(TdxEdit, TEdit)
public:
    using TEdit::TEdit;
};
