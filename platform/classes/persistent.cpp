/*
 * Assign hands a source it does not know to that source's AssignTo, whose default calls back into
 * AssignError on the destination. So a pair that neither side knows ends in EConvertError naming
 * both classes, with a null source shown as nil.
 */
#include "platform/classes/persistent.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"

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
    throw EConvertError(Format(Consts::SAssignError, {source, ClassName()}));
}

std::string TPersistent::GetNamePath() const
{
    return ClassName();
}
