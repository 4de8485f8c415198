// The object-parameter registry emptied for one test and emptied again
// after it, so that what one test registers is never found by the next.
#pragma once

#include "foundation/object_params.h"

class ScopedObjectParams {
public:
    ScopedObjectParams() { ObjectParamList().Clear(); }
    ~ScopedObjectParams() { ObjectParamList().Clear(); }
    ScopedObjectParams(const ScopedObjectParams&) = delete;
    ScopedObjectParams& operator=(const ScopedObjectParams&) = delete;
};
