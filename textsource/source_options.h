// The global text-source options: one option object, kept in the registry,
// whose settings every source with UseGlobalOptions follows instead of its
// own.
#pragma once

#include "foundation/option_ext.h"
#include "platform/classes/typinfo.h"
#include "textsource/memo_types.h"

#include <string>

class TMemoSourceOptions : public TOptionExt {
    DECLARE_CLASS(TMemoSourceOptions, TOptionExt)
    DECLARE_PUBLISHED(TMemoSourceOptions)
public:
    TMemoSourceOptions() = default;

    std::string GetRegistryKey() const override { return "CodeEdit\\MemoSource\\"; }

    bool GetKeepTrailingBlanks() const { return KeepTrailingBlanks; }
    void SetKeepTrailingBlanks(bool Value);
    TStringsOptions GetOptions() const { return Options; }
    void SetOptions(TStringsOptions Value);
    const std::string& GetTabStops() const { return TabStops; }
    void SetTabStops(const std::string& Value);
    const std::string& GetDelimeters() const { return Delimeters; }
    void SetDelimeters(const std::string& Value);
    Integer GetBlockIndent() const { return BlockIndent; }
    // Negative values become 0.
    void SetBlockIndent(Integer Value);

protected:
    void SetDefaults() override;
    // The global instance hands its settings to every following source.
    void Changed() override;

private:
    template <class T>
    void Store(T& Field, const T& Value);

    bool KeepTrailingBlanks = false;
    TStringsOptions Options = DefaultStringsOptions;
    std::string TabStops;
    std::string Delimeters;
    Integer BlockIndent = 1;
};

// The global instance, made and loaded from the registry on first use.
TMemoSourceOptions* GlobalMemoSourceOptions();
