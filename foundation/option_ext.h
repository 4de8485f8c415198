// Option objects: each option class has one global instance, loaded from
// the registry when it is made and saved back when the library unloads, and
// any number of local copies that start as copies of it and can be applied
// back to it. Make option objects with NewObject (or the class's virtual
// constructor): deciding between global and local needs the finished object.
#pragma once

#include "platform/classes/persistent.h"

#include <string>

class TOptionExt : public TPersistent {
    DECLARE_CLASS(TOptionExt, TPersistent)
public:
    TOptionExt() = default;
    // A global instance leaves the global list.
    ~TOptionExt() override;

    // The first instance of a class becomes its global instance: it joins
    // the global list, takes its defaults and loads the registry values.
    // Every later one is a local copy assigned from the global instance.
    void AfterConstruction() override;

    // The published properties of Source that this class has too, inside
    // one update.
    void Assign(TPersistent* Source) override;
    // The global instance announces a change; a local copy makes the global
    // instance assign from it.
    virtual void Apply();
    virtual void Load();
    virtual void Save();
    // The key below the component's registry root: the class name without
    // its leading letter unless a class names its own.
    virtual std::string GetRegistryKey() const;
    // The object whose properties are stored.
    virtual TObject* GetStorageObject() { return this; }

    void BeginUpdate() { ++UpdateCount; }
    // The outermost EndUpdate calls Changed.
    void EndUpdate();
    // Descendants that announce changes return from Changed when this is
    // true, so that only the global instance announces, once per outermost
    // update.
    bool IsUpdatingOrLocal() const { return !IsGlobal || UpdateCount > 0; }
    bool GetIsGlobal() const { return IsGlobal; }

protected:
    virtual void SetDefaults() {}
    virtual void Changed() {}

private:
    Integer UpdateCount = 0;
    bool IsGlobal = false;
};

// The global instance of the class, nil when none has been made.
TOptionExt* FindGlobalOptions(TClass OptionClass);
// FindGlobalOptions, or a new instance through the class's virtual
// constructor, which then is the global one.
TOptionExt* GetGlobalOptions(TClass OptionClass);
template <class T>
T* GetGlobalOptions()
{
    return static_cast<T*>(GetGlobalOptions(T::StaticClass()));
}

// Saves every global instance in the order they were made. A failing one
// does not stop the others; the first failure is raised at the end.
void SaveAllGlobalOptions();
// The library's unload step: saves every global instance (failures are
// dropped: there is no one to tell at unload), then frees them, newest
// first. Never throws.
void FreeGlobalOptions();
