// The first step of a property setter that acts only on a real change.
#pragma once

// Stores Value in Field; false when Field already held it.
template <class T>
bool StoreChanged(T& Field, const T& Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}
