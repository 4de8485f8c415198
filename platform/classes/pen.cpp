#include "platform/classes/pen.h"

void TPen::Assign(TPersistent* Source)
{
    if (auto* pen = dynamic_cast<TPen*>(Source)) {
        Change(data, pen->data);
        return;
    }
    inherited::Assign(Source);
}
