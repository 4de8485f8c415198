// The colouring rules of one language: its syntax blocks and the font table
// of attributes. Compiled, a scheme gives the syntax parser its lookup
// tables and the editor its fonts. A scheme belongs to a parser or stands
// alone (loaded, edited and saved by the scheme editor).
#pragma once

#include "editor/attr_item.h"
#include "editor/block_stack.h"
#include "editor/syntax_block.h"
#include "platform/classes/char_set.h"

#include <array>
#include <string>

class ISchemeParserLink;

class TSyntaxScheme : public TPersistent {
    DECLARE_CLASS(TSyntaxScheme, TPersistent)
    DECLARE_PUBLISHED(TSyntaxScheme)
public:
    static constexpr Integer CurrentVersion = 3;

    // With one block "Default" of ID 0; Parser, when given, owns the scheme.
    explicit TSyntaxScheme(ISchemeParserLink* AParser = nullptr);

    // From another scheme: version, Name, font table and blocks, then
    // Recompile. Anything else is an assignment error.
    void Assign(TPersistent* Source) override;
    // Through the parser when there is one, so that its state is reset too.
    void Recompile();
    // Empties Name, blocks and font table; version 1; no recompilation.
    void Clear();
    // Brings an older scheme to the current version (run by Compile).
    virtual void Upgrade();
    // Rebuilds every block's compiled data and the not-used characters,
    // then (with a parser) the fonts.
    virtual void Compile();
    // Resolves every attribute's used font and back colour and rebuilds the
    // attribute table.
    void UpdateFonts();
    // The lowest ID from 0 to 255 that no block has; -1 when all are taken.
    Integer NewBlockID() const;

    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName);

    const std::string& GetName() const { return Name; }
    void SetName(const std::string& Value) { Name = Value; }
    TSyntaxBlockList* GetSyntaxBlocks() { return &SyntaxBlocks; }
    const TSyntaxBlockList* GetSyntaxBlocks() const { return &SyntaxBlocks; }
    void SetSyntaxBlocks(TSyntaxBlockList* Value) { SyntaxBlocks.Assign(Value); }
    TFontList* GetFontTable() { return &FontTable; }
    const TFontList* GetFontTable() const { return &FontTable; }
    void SetFontTable(TFontList* Value) { FontTable.Assign(Value); }
    Integer GetSyntaxVersion() const { return SyntaxVersion; }
    void SetSyntaxVersion(Integer Value) { SyntaxVersion = Value; }

    bool GetUseGlobalOptions() const { return UseGlobalOptions; }
    // Only the parser's property of that name sets it.
    void SetUseGlobalOptions(bool Value) { UseGlobalOptions = Value; }
    ISchemeParserLink* GetParser() const { return Parser; }

    // Compiled data.
    const TSysCharSet& GetNotUsedChars() const { return NotUsedChars; }
    // The attribute of a FontID, or nil (FontIDs outside 0..255 too).
    TAttrItem* GetAttr(Integer AFontID) const;
    // The attribute shown for FontIDs that have none.
    TAttrItem* GetSubstituteAttr() { return &SubstituteAttr; }
    TAttrItem* GetUrlAttr() { return &UrlAttr; }
    TBlockStackList& GetBlockStacks() { return BlockStacks; }

    // Printable ASCII punctuation but "_", and #127.
    static const TSysCharSet& SymbolChars();

protected:
    // "SyntaxVersion", always.
    void DefineProperties(TFiler* Filer) override;

private:
    struct TFontDefaults;

    void ReadVersion(TReader* Reader);
    void WriteVersion(TWriter* Writer);

    void CompileBlock(Integer Index, TSysCharSet& Used);
    void ResolveAttr(TAttrItem& A, const TFontDefaults& Defaults);
    const TAttrItem* InheritedAttr(const TAttrItem& A, bool ForFont) const;

    std::string Name;
    TSyntaxBlockList SyntaxBlocks;
    TFontList FontTable;
    Integer SyntaxVersion = 1;
    bool UseGlobalOptions = false;
    ISchemeParserLink* Parser;

    TSysCharSet NotUsedChars;
    std::array<TAttrItem*, 256> AttrTable{};
    TAttrItem UrlAttr{nullptr};
    TAttrItem SubstituteAttr{nullptr};
    TBlockStackList BlockStacks;
};
