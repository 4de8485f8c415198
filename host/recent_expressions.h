// The module's recent filter expressions, each with a description, led by
// a fixed "(All)" entry. Read from the user's recent file (or the host's
// example file) when the module is made, written back to a registry copy
// and the recent file when it goes.
#pragma once

#include "foundation/record_list.h"
#include "platform/classes/string_list.h"

#include <string>

class TCustomIniFile;

class TRecentExpression : public TObject {
    DECLARE_CLASS(TRecentExpression, TObject)
public:
    TRecentExpression(std::string Text, std::string Description, bool IsAll = false)
        : Text(std::move(Text)), Description(std::move(Description)), IsAll(IsAll)
    {
    }

    std::string Text; // may hold CR LF
    std::string Description;
    bool IsAll;
};

// The strings are the expressions' texts, each with its TRecentExpression,
// owned by the list.
class TRecentExpressionList : public TStringList {
    DECLARE_CLASS(TRecentExpressionList, TStringList)
public:
    // "(All)" included.
    static constexpr Integer Capacity = 100;

    // Takes the module name from the library's module and reads the recent
    // file, or the example file while there is no recent file.
    TRecentExpressionList();
    // Saves (never throwing) and frees the entries.
    ~TRecentExpressionList() override;

    const std::string& GetModuleName() const { return ModuleName; }
    // Ignores an empty Text; a list past its capacity drops its last entry.
    void Add(const std::string& Text, const std::string& Description);
    void Delete(Integer Index) override;
    void Clear() override;
    // Moves the entry with its object and tells every change handler.
    void Move(Integer CurIndex, Integer NewIndex);
    // nil for an index outside the list.
    TRecentExpression* GetItem(Integer Index) const;
    TMethodList& GetChangeHandlers() { return ChangeHandlers; }

    // Where the list lives: empty when there is no application-data folder.
    std::string RecentFileName() const;
    std::string SectionName() const;
    // The first example file that exists, empty when none does.
    std::string ExampleFileName() const;

    void LoadFromFile(const std::string& FileName);
    // Replaces the section in Ini with the list.
    void SaveTo(TCustomIniFile& Ini);
    // The registry copy first, then the recent file. Each failure is shown
    // once ("Unable to write to %s") and stops neither.
    void Save();

private:
    using TStringList::Add;
    void LoadCurrentFormat(TCustomIniFile& Ini);
    void LoadOldFormat(const std::string& FileName);
    void SaveRecentFile(const std::string& FileName);
    // False when the file was in the old format.
    bool LoadFile(const std::string& FileName);

    std::string ModuleName;
    TMethodList ChangeHandlers;
    // The recent file was read in the old format: it is written anew.
    bool ConvertRecentFile = false;
};

// "|" doubled, then each line break (CR LF, CR or LF) made a single "|";
// and back, each "|" becoming CR LF.
std::string EncodeRecentExpression(const std::string& Text);
std::string DecodeRecentExpression(const std::string& Text);

// The library's list while a module exists (nil otherwise): made by the
// module's creation, saved and freed by its destruction.
TRecentExpressionList* GetRecentExpressions();
void CreateRecentExpressions();
void FreeRecentExpressions();
