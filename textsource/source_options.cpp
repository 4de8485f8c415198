/*
 * Publishes the global text-source options' five settings and keeps the sources that follow them
 * in step. Each setter passes through Store, which writes only a value that differs and then calls
 * Changed. Changed hands the settings to every source whose UseGlobalOptions is set, unless the
 * object is updating or local. SetDefaults writes the fields directly, so it triggers no Changed.
 */
#include "textsource/source_options.h"

#include "textsource/memo_source.h"
#include "textsource/tab_stops.h"

BEGIN_PUBLISHED(TMemoSourceOptions)
    PROPERTY(KeepTrailingBlanks, GetKeepTrailingBlanks, SetKeepTrailingBlanks),
    PROPERTY(Options, GetOptions, SetOptions),
    PROPERTY(TabStops, GetTabStops, SetTabStops),
    PROPERTY(Delimeters, GetDelimeters, SetDelimeters),
    PROPERTY(BlockIndent, GetBlockIndent, SetBlockIndent),
END_PUBLISHED

template <class T>
void TMemoSourceOptions::Store(T& Field, const T& Value)
{
    // An equal value returns here, so setting what is already set makes no following source take
    // the options again.
    if (Field == Value)
        return;
    Field = Value;
    Changed();
}

void TMemoSourceOptions::SetKeepTrailingBlanks(bool Value)
{
    Store(KeepTrailingBlanks, Value);
}

void TMemoSourceOptions::SetOptions(TStringsOptions Value)
{
    Store(Options, Value);
}

void TMemoSourceOptions::SetTabStops(const std::string& Value)
{
    Store(TabStops, Value);
}

void TMemoSourceOptions::SetDelimeters(const std::string& Value)
{
    Store(Delimeters, Value);
}

void TMemoSourceOptions::SetBlockIndent(Integer Value)
{
    // A value of -3 is clamped and stored as 0.
    Store(BlockIndent, Value < 0 ? 0 : Value);
}

void TMemoSourceOptions::SetDefaults()
{
    KeepTrailingBlanks = false;
    Options = DefaultStringsOptions;
    TabStops = TTabStops::DefaultRack;
    Delimeters = "/{}+-*():=,;><$.#[]^@&~|%'";
    BlockIndent = 1;
}

void TMemoSourceOptions::Changed()
{
    if (IsUpdatingOrLocal())
        return;
    // Views that hear of a change may make sources of their own.
    const std::vector<TCustomMemoSource*> sources = TCustomMemoSource::GetMemoSourceList();
    for (TCustomMemoSource* source : sources)
        if (source->GetUseGlobalOptions())
            source->TakeGlobalOptions();
}

TMemoSourceOptions* GlobalMemoSourceOptions()
{
    return GetGlobalOptions<TMemoSourceOptions>();
}
