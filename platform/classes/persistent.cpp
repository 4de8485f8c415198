#include "platform/classes/persistent.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"

void TPersistent::Assign(TPersistent* Source)
{
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest)
{
    Dest->AssignError(this);
}

void TPersistent::AssignError(TPersistent* Source)
{
    const std::string source = Source ? Source->ClassName() : std::string("nil");
    // Built without Format so that this file stays below the text helpers.
    std::string text = Consts::SAssignError;
    text.replace(text.find("%s"), 2, source);
    text.replace(text.find("%s"), 2, ClassName());
    throw EConvertError(text);
}

std::string TPersistent::GetNamePath() const
{
    return ClassName();
}
