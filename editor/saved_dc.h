// Puts a device context's state (clip, objects, colours) back on every way
// out of a scope that narrows or changes it.
#pragma once

#include "platform/system/dc.h"

struct TSavedDc {
    HDC Dc;
    int Saved;
    explicit TSavedDc(HDC D) : Dc(D), Saved(SaveDC(D)) {}
    ~TSavedDc() { RestoreDC(Dc, Saved); }
    TSavedDc(const TSavedDc&) = delete;
    TSavedDc& operator=(const TSavedDc&) = delete;
};
