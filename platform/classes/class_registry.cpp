/*
 * Keeps one mutex-guarded list of registered class descriptors, found by name without regard to
 * case, which registration and lookup share. RegisterClass walks up the parent chain, and
 * FindClass builds on GetClass by raising when it answers nullptr.
 */
#include "platform/classes/class_registry.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/library_object.h"
#include "platform/classes/persistent.h"
#include "platform/classes/text_case.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct TClassList {
    std::mutex lock;
    std::vector<TClass> classes;

    TClass Find(std::string_view Name) const
    {
        auto it = std::find_if(classes.begin(), classes.end(),
                               [&](TClass c) { return SameText(c->Name, Name); });
        return it == classes.end() ? nullptr : *it;
    }
};

TClassList& Registry()
{
    static constinit TLibraryObject<TClassList> list;
    return *list;
}

} // namespace

void RegisterClass(TClass Class)
{
    TClassList& list = Registry();
    std::lock_guard guard(list.lock);
    for (TClass c = Class; c; c = c->Parent) {
        const TClass known = list.Find(c->Name);
        // Reaching a class that is already registered ends the walk, since its ancestors were
        // added with it; registering a class whose parent is already known adds that class alone.
        if (known == c)
            break;
        if (known)
            throw EFilerError(Format(Consts::SDuplicateClass, {c->Name}));
        list.classes.push_back(c);
        // The walk stops at TPersistent, so its ancestors are never listed; a chain without
        // TPersistent goes on until Parent is null.
        if (c == TPersistent::StaticClass())
            break;
    }
}

void RegisterClasses(std::initializer_list<TClass> Classes)
{
    for (TClass c : Classes)
        RegisterClass(c);
}

void UnRegisterClass(TClass Class)
{
    TClassList& list = Registry();
    std::lock_guard guard(list.lock);
    // Removes this class alone, by identity; the ancestors registered with it stay.
    std::erase(list.classes, Class);
}

TClass GetClass(std::string_view Name)
{
    TClassList& list = Registry();
    std::lock_guard guard(list.lock);
    return list.Find(Name);
}

TClass FindClass(std::string_view Name)
{
    if (TClass c = GetClass(Name))
        return c;
    throw EClassNotFound(Format(Consts::SClassNotFound, {std::string(Name)}));
}
