// The base of the graphics values (font, pen, brush): a persistent object
// that tells its owner through OnChange when one of its values really
// changes. Setting a value to what it already is fires nothing.
#pragma once

#include "platform/classes/event.h"
#include "platform/classes/persistent.h"

class TGraphicsObject : public TPersistent {
    DECLARE_CLASS(TGraphicsObject, TPersistent)
public:
    TNotifyEvent OnChange;

protected:
    virtual void Changed() { OnChange(this); }

    // Stores Value and reports the change, unless Field already holds it.
    template <class T>
    void Change(T& Field, const T& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Changed();
    }
};
