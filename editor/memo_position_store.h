// The view positions a memo keeps per text source it has shown, so that
// binding a source again restores where the view was.
#pragma once

#include "platform/classes/object.h"

class TMemoPostionStore : public TObject {
    DECLARE_CLASS(TMemoPostionStore, TObject)
};
