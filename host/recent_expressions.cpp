#include "host/recent_expressions.h"

#include "host/buffer_text.h"
#include "host/client_message_form.h"
#include "host/library_globals.h"
#include "host/user_folders.h"
#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/mem_ini_file.h"
#include "platform/classes/registry_ini_file.h"
#include "platform/classes/safe_save.h"
#include "platform/classes/stream.h"
#include "platform/classes/text_case.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

namespace {

const char* const RegistryKey = "Software\\Vorstal\\Pelorwin";
constexpr std::string_view ExpressionKey = "RecentExpression";
constexpr std::string_view DescriptionKey = "RecentDescription";

// Made by the library's load step and freed by its unload step.
constinit TRecentExpressionList* LibraryList = nullptr;

// The k of every "RecentExpression<k>" key, k a positive decimal number.
std::set<Integer> ExpressionNumbers(const std::vector<std::string>& Keys)
{
    std::set<Integer> numbers;
    for (const std::string& key : Keys) {
        if (key.size() <= ExpressionKey.size() || !SameText(key.substr(0, ExpressionKey.size()), ExpressionKey))
            continue;
        const std::string digits = key.substr(ExpressionKey.size());
        Integer k = 0;
        if (std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
            TryStrToInt(digits, k) && k > 0)
            numbers.insert(k);
    }
    return numbers;
}

// A description is stored as it is, so each of its line breaks becomes a
// blank: the file cannot hold one, and the list must still be written.
std::string OneLine(const std::string& Text)
{
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const bool crlf = Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n';
        out += Text[i] == '\r' || Text[i] == '\n' ? ' ' : Text[i];
        i += crlf ? 1 : 0;
    }
    return out;
}

} // namespace

std::string EncodeRecentExpression(const std::string& Text)
{
    std::string out;
    out.reserve(Text.size() + Text.size() / 8);
    const auto special = [](char C) { return C == '|' || C == '\r' || C == '\n'; };
    for (auto at = Text.begin(); at != Text.end();) {
        const auto stop = std::find_if(at, Text.end(), special);
        out.append(at, stop);
        if (stop == Text.end())
            break;
        at = stop + 1;
        if (*stop == '|') {
            out += "||";
            continue;
        }
        out += '|';
        if (*stop == '\r' && at != Text.end() && *at == '\n')
            ++at;
    }
    return out;
}

// A run of n "|" reads as n / 2 literal "|", after a line break when n is
// odd: the reading from the end the stored files have always had, where in
// "|||" the last two make one "|" and the first a line break (the encoding
// is not injective).
std::string DecodeRecentExpression(const std::string& Text)
{
    std::string out;
    out.reserve(Text.size() + Text.size() / 8);
    for (auto at = Text.begin(); at != Text.end();) {
        const auto bar = std::find(at, Text.end(), '|');
        out.append(at, bar);
        const auto after = std::find_if(bar, Text.end(), [](char C) { return C != '|'; });
        const auto run = static_cast<std::size_t>(after - bar);
        if (run % 2)
            out += "\r\n";
        out.append(run / 2, '|');
        at = after;
    }
    return out;
}

TRecentExpressionList::TRecentExpressionList()
{
    AddObject("", new TRecentExpression("", "(All)", true));
    if (const TInterfacePtr<IServerModule> module = GetServerModule())
        ModuleName = TextOf(module->GetModuleName());
    // A file that cannot be read leaves what was read so far.
    try {
        const std::string recent = RecentFileName();
        if (!recent.empty() && FileExists(recent)) {
            ConvertRecentFile = !LoadFile(recent);
        }
        else if (const std::string example = ExampleFileName(); !example.empty())
            LoadFromFile(example);
    } catch (const Exception&) {
    }
}

TRecentExpressionList::~TRecentExpressionList()
{
    Save();
    Clear();
}

void TRecentExpressionList::Add(const std::string& Text, const std::string& Description)
{
    if (Text.empty())
        return;
    AddObject(Text, new TRecentExpression(Text, Description));
    if (GetCount() > Capacity)
        Delete(GetCount() - 1);
}

void TRecentExpressionList::Delete(Integer Index)
{
    TObject* entry = GetObject(Index);
    TStringList::Delete(Index);
    delete entry;
}

void TRecentExpressionList::Clear()
{
    for (Integer i = 0; i < GetCount(); ++i)
        delete GetObject(i);
    TStringList::Clear();
}

void TRecentExpressionList::Move(Integer CurIndex, Integer NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    const std::string text = Get(CurIndex);
    TObject* entry = GetObject(CurIndex);
    if (NewIndex < 0 || NewIndex >= GetCount())
        throw EListError(Format(Consts::SListIndexError, {NewIndex}));
    // The list's own removal, which keeps the entry's object.
    TStringList::Delete(CurIndex);
    TStringList::InsertObject(NewIndex, text, entry);
    for (Integer i = 0; i < ChangeHandlers.GetCount(); ++i) {
        TNotifyEvent handler;
        ChangeHandlers.GetItem(i, handler);
        handler(this);
    }
}

TRecentExpression* TRecentExpressionList::GetItem(Integer Index) const
{
    if (Index < 0 || Index >= GetCount())
        return nullptr;
    return static_cast<TRecentExpression*>(GetObject(Index));
}

std::string TRecentExpressionList::RecentFileName() const
{
    const std::string folder = GetAppDataVendorFolder();
    return folder.empty() ? std::string() : folder + "/" + ModuleName + "RecentFilters.Txt";
}

std::string TRecentExpressionList::SectionName() const
{
    return "Recent " + ModuleName + " Filter Expressions";
}

// An installed program folder has the name joined without a separator;
// the project's own data folder keeps the examples in a folder.
std::string TRecentExpressionList::ExampleFileName() const
{
    const std::string program = GetProgramFolder();
    for (const std::string& name : {program + "System/Example" + ModuleName + "Filters.Txt",
                                    program + "System/Example/" + ModuleName + "Filters.Txt"})
        if (FileExists(name))
            return name;
    return {};
}

void TRecentExpressionList::LoadFromFile(const std::string& FileName)
{
    LoadFile(FileName);
}

bool TRecentExpressionList::LoadFile(const std::string& FileName)
{
    if (!FileExists(FileName))
        return true;
    TMemIniFile ini(FileName);
    if (SameText(ini.ReadString(SectionName(), "NewFileFormat", ""), "True")) {
        LoadCurrentFormat(ini);
        return true;
    }
    LoadOldFormat(FileName);
    return false;
}

// The stored count is not trusted: the keys present are read in order until
// the list is full.
void TRecentExpressionList::LoadCurrentFormat(TCustomIniFile& Ini)
{
    const std::string section = SectionName();
    for (const Integer k : ExpressionNumbers(Ini.ReadKeyNames(section))) {
        if (GetCount() >= Capacity)
            break;
        const std::string number = std::to_string(k);
        Add(DecodeRecentExpression(Ini.ReadString(section, std::string(ExpressionKey) + number, "")),
            Ini.ReadString(section, std::string(DescriptionKey) + number, ""));
    }
}

// Blocks of non-empty lines, each ended by an empty line or by the end of
// the file: the file is rewritten in the current format when the module
// goes, so a last block left out here would be lost for good.
void TRecentExpressionList::LoadOldFormat(const std::string& FileName)
{
    TStringList lines;
    lines.LoadFromFile(FileName);
    std::string block;
    for (Integer i = 0; i < lines.GetCount() && GetCount() < Capacity; ++i) {
        const std::string line = lines.Get(i);
        if (!line.empty()) {
            block += block.empty() ? line : "\r\n" + line;
            continue;
        }
        Add(block, "");
        block.clear();
    }
    if (GetCount() < Capacity)
        Add(block, "");
}

void TRecentExpressionList::SaveTo(TCustomIniFile& Ini)
{
    const std::string section = SectionName();
    Ini.EraseSection(section);
    Ini.WriteString(section, "NewFileFormat", "True");
    Ini.WriteInteger(section, "RecentExpressionCount", GetCount());
    for (Integer k = 1; k < GetCount(); ++k) {
        const TRecentExpression* entry = GetItem(k);
        const std::string number = std::to_string(k);
        Ini.WriteString(section, std::string(ExpressionKey) + number, EncodeRecentExpression(entry->Text));
        Ini.WriteString(section, std::string(DescriptionKey) + number, OneLine(entry->Description));
    }
}

void TRecentExpressionList::Save()
{
    bool reported = false;
    const auto attempt = [&](const std::string& Where, auto&& Write) {
        try {
            Write();
        } catch (...) {
            if (std::exchange(reported, true))
                return;
            try {
                ShowErrorMessage(Format(Consts::SIniFileWriteError, {Where}));
            } catch (...) {
            }
        }
    };
    attempt(RegistryKey, [&] {
        // The registry store writes its file at flush or unload.
        TRegistryIniFile registry(RegistryKey);
        SaveTo(registry);
    });
    if (const std::string file = RecentFileName(); !file.empty())
        attempt(file, [&] { SaveRecentFile(file); });
}

// Other sections of the file are kept; a file in the old format has
// nothing to keep, its lines being the expressions now in the section.
void TRecentExpressionList::SaveRecentFile(const std::string& FileName)
{
    if (!ConvertRecentFile) {
        TMemIniFile ini(FileName);
        SaveTo(ini);
        ini.UpdateFile();
        return;
    }
    TMemIniFile fresh("");
    SaveTo(fresh);
    const std::string text = fresh.GetText();
    SafeSaveFile(FileName, [&](TStream* Stream) { Stream->WriteBuffer(text.data(), static_cast<Integer>(text.size())); });
    ConvertRecentFile = false;
}

TRecentExpressionList* GetRecentExpressions()
{
    return LibraryList;
}

void CreateRecentExpressions()
{
    FreeRecentExpressions();
    LibraryList = new TRecentExpressionList;
}

void FreeRecentExpressions()
{
    delete std::exchange(LibraryList, nullptr);
}
