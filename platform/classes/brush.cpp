#include "platform/classes/brush.h"

void TBrush::Assign(TPersistent* Source)
{
    if (auto* brush = dynamic_cast<TBrush*>(Source)) {
        Change(data, brush->data);
        return;
    }
    inherited::Assign(Source);
}
