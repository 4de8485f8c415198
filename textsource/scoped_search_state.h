// Small guards the search commands hold for their duration.
#pragma once

#include "platform/classes/control.h"
#include "platform/classes/types.h"

// Raises a counter for a scope.
class TScopedRaise {
public:
    explicit TScopedRaise(Integer& Counter) : Counter(Counter) { ++Counter; }
    TScopedRaise(const TScopedRaise&) = delete;
    TScopedRaise& operator=(const TScopedRaise&) = delete;
    ~TScopedRaise() { --Counter; }

private:
    Integer& Counter;
};

// Shows the hourglass for a scope, unless it already shows.
class THourGlass {
public:
    THourGlass();
    THourGlass(const THourGlass&) = delete;
    THourGlass& operator=(const THourGlass&) = delete;
    ~THourGlass();

private:
    TCursor Saved;
    bool Changed;
};
