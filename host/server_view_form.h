// The base of the editor window that the host embeds: every key it gets
// goes to the host's hotkey engine first.
#pragma once

#include "host/form_with_help.h"

class TServerViewForm : public TFormWithHelp {
    DECLARE_CLASS(TServerViewForm, TFormWithHelp)
public:
    using TFormWithHelp::TFormWithHelp;

    void Dispatch(TMessage& Message) override;
};
