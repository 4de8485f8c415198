#include "host/parameter_list.h"

#include "host/buffer_text.h"
#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"

#include <algorithm>

namespace {

std::string_view CutView(std::string_view S)
{
    return S.substr(0, MaxParameterText);
}

// The text up to its first NUL: the form in which it crossed the boundary.
std::string_view UpToTerminator(std::string_view S)
{
    return S.substr(0, S.find('\0'));
}

} // namespace

TParameter::TParameter(std::string Name, std::optional<std::string> Value)
    : Name(std::move(Name)), Value(std::move(Value))
{
}

std::string ReadableValue(std::string_view Raw)
{
    return Trim(CutView(Raw));
}

// One rule for every lookup: names longer than the limit are cut first, so
// that a long name set and then read finds the one item stored cut.
bool SameParameterName(std::string_view A, std::string_view B)
{
    return SameText(TrimmedView(CutView(A)), TrimmedView(CutView(B)));
}

const TParameter& TParameterList::GetItem(Integer Index) const
{
    if (Index < 0 || Index >= GetCount())
        throw EListError(Format(Consts::SListIndexError, {Index}));
    return *Items[static_cast<std::size_t>(Index)];
}

// "|" ends an item and its first "=" splits it; the name keeps its first 255
// characters, blanks included, and is trimmed as AddParameter adds it.
void TParameterList::Parse(std::string_view Text)
{
    ClearParameters();
    std::string_view rest = UpToTerminator(Text);
    for (;;) {
        const std::size_t bar = rest.find('|');
        const std::string_view item = rest.substr(0, bar);
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos)
            AddParameter(item.substr(0, equals), item.substr(equals + 1));
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
}

std::string TParameterList::BuildText() const
{
    std::string text;
    for (const auto& item : Items) {
        if (!text.empty()) // every name is non-empty
            text += '|';
        text += item->GetName();
        text += '=';
        text += item->GetValue().value_or(" ");
    }
    return text;
}

bool TParameterList::Build(char* Buffer, Integer BufferSize) const
{
    return CopyToBuffer(BuildText(), Buffer, BufferSize);
}

void TParameterList::AddParameter(std::string_view Name, std::optional<std::string_view> Value)
{
    std::string name(TrimmedView(CutView(Name)));
    if (name.empty())
        return;
    std::optional<std::string> value;
    if (Value)
        value.emplace(*Value);
    Items.push_back(std::make_unique<TParameter>(std::move(name), std::move(value)));
}

TParameterList::TItems::const_iterator TParameterList::Find(std::string_view Name) const
{
    return std::find_if(Items.begin(), Items.end(), [&](const auto& item) {
        return SameParameterName(item->GetName(), Name);
    });
}

TParameter* TParameterList::FindParameter(std::string_view Name) const
{
    auto found = Find(Name);
    return found == Items.end() ? nullptr : found->get();
}

bool TParameterList::GetValue(std::string_view Name, std::string& Value) const
{
    Value.clear();
    const TParameter* item = FindParameter(Name);
    if (!item)
        return false;
    if (item->GetValue())
        Value = ReadableValue(*item->GetValue());
    return true;
}

void TParameterList::RemoveParameter(std::string_view Name)
{
    auto found = Find(Name);
    if (found != Items.end())
        Items.erase(found);
}
