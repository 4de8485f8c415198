/*
 * Keeps one language's colouring scheme. Construction fixes two attributes the scheme owns itself
 * and a single root block. Copying from another scheme always ends in recompilation, routed
 * through the owning parser when there is one. Upgrade migrates flat, version-1 block lists into a
 * tree. GetAttr reads the 256-entry attribute table.
 */
#include "editor/syntax_scheme.h"

#include "editor/scheme_links.h"

namespace {

// The attribute takes a fixed FontID and global ID and uses its own font and back colour instead
// of the defaults.
void SetupOwnAttr(TAttrItem& Attr, Integer AFontID, const char* GlobalID)
{
    Attr.FontID = AFontID;
    Attr.GlobalAttrID = GlobalID;
    Attr.BlockID = 0;
    Attr.SetUseDefFont(false);
    Attr.SetUseDefBack(false);
}

} // namespace

TSyntaxScheme::TSyntaxScheme(ISchemeParserLink* AParser) : Parser(AParser)
{
    SetupOwnAttr(UrlAttr, UrlFontID, "Url");
    // FontID -1 lies outside the 0..255 range that GetAttr serves, so this attribute is reached
    // only through GetSubstituteAttr.
    SetupOwnAttr(SubstituteAttr, -1, "Whitespace");
    TSyntaxBlock* first = SyntaxBlocks.Add();
    first->Name = "Default";
    first->ID = 0;
}

void TSyntaxScheme::Assign(TPersistent* Source)
{
    // A nil source, self-assignment and any class other than a scheme all go to the inherited
    // handler.
    if (!Source || Source == this || !Source->Is<TSyntaxScheme>())
        return inherited::Assign(Source);
    auto* src = static_cast<TSyntaxScheme*>(Source);
    SyntaxVersion = src->SyntaxVersion;
    Name = src->Name;
    FontTable.Assign(&src->FontTable);
    SyntaxBlocks.Assign(&src->SyntaxBlocks);
    Recompile();
}

void TSyntaxScheme::Recompile()
{
    if (Parser)
        Parser->CompileScheme();
    else
        Compile();
}

void TSyntaxScheme::Clear()
{
    Name.clear();
    // Version 1 makes Upgrade treat whatever is loaded next as the oldest format, unless a version
    // is read in.
    SyntaxVersion = 1;
    SyntaxBlocks.Clear();
    FontTable.Clear();
}

Integer TSyntaxScheme::NewBlockID() const
{
    // This is a linear search for the first free ID; for example, with blocks 0, 1 and 3 the
    // result is 2.
    for (Integer id = 0; id < 256; ++id)
        if (!SyntaxBlocks.FindByID(id))
            return id;
    return -1;
}

void TSyntaxScheme::Upgrade()
{
    if (SyntaxVersion < 2 && SyntaxBlocks.GetCount() > 0) {
        for (Integer i = 0; i < SyntaxBlocks.GetCount(); ++i) {
            TSyntaxBlock* block = SyntaxBlocks.GetItem(i);
            if (block->ID == -1)
                block->ID = NewBlockID(); // stays -1 when every ID is taken
        }
        // Old schemes are flat: the first block becomes the root, and every other block becomes
        // its direct child.
        const Integer rootID = SyntaxBlocks.GetItem(0)->ID;
        for (Integer i = 0; i < SyntaxBlocks.GetCount(); ++i)
            SyntaxBlocks.GetItem(i)->ParentID = i == 0 ? -1 : rootID;
        for (Integer i = 0; i < SyntaxBlocks.GetCount(); ++i) {
            const TSyntaxBlock* block = SyntaxBlocks.GetItem(i);
            // Every attribute named by a block's tokens is tagged with that block's ID. When
            // several blocks share a FontID, the last one wins.
            block->ForEachFontID([&](Integer fontID) {
                if (fontID < 0)
                    return;
                if (TAttrItem* attr = FontTable.FindByFontID(fontID))
                    attr->BlockID = block->ID;
            });
        }
    }
    SyntaxVersion = CurrentVersion;
}

TAttrItem* TSyntaxScheme::GetAttr(Integer AFontID) const
{
    // The range check keeps the lookup inside the 256-entry table.
    if (AFontID < 0 || AFontID > 255)
        return nullptr;
    return AttrTable[static_cast<std::size_t>(AFontID)];
}

const TSysCharSet& TSyntaxScheme::SymbolChars()
{
    // This is built once, on the first call. It excludes underscore (95), digits and letters.
    static const TSysCharSet symbols = TSysCharSet::Range(33, 47) + TSysCharSet::Range(58, 64) +
                                       TSysCharSet::Range(91, 94) + TSysCharSet("`") +
                                       TSysCharSet::Range(123, 127);
    return symbols;
}
