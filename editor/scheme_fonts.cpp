// Resolving the font table into the fonts and back colours the editor
// paints with, following the parser's default attribute and, when the
// scheme asks for it, the global editor options.
#include "editor/syntax_scheme.h"

#include "editor/scheme_links.h"

// The fallback values used when no parser is attached and no global style applies.
struct TSyntaxScheme::TFontDefaults {
    std::string Name = "Courier New";
    int Size = 10;
    TColor Color = clWindowText;
    TColor Back = clWindow;
};

namespace {

// Process-wide, and null until SetSchemeStyleSource installs one.
ISchemeStyleSource* StyleSource = nullptr;

void SetUsed(TAttrItem& A, const std::string& Name, int Size, TColor Color, TFontStyles Style)
{
    TFont& used = *A.GetUsedFont();
    used.SetName(Name);
    used.SetSize(Size);
    used.SetColor(Color);
    used.SetStyle(Style);
}

} // namespace

ISchemeStyleSource* GetSchemeStyleSource()
{
    return StyleSource;
}

void SetSchemeStyleSource(ISchemeStyleSource* Source)
{
    StyleSource = Source;
}

// Walks from the attribute's block up through its parents. It returns the first text attribute
// (the block's FIText) that keeps its own font, or its own back colour when ForFont is false.
// UrlAttr never counts. The step cap ends loops: with two blocks that are each other's parent, the
// walk stops after two steps and returns null.
const TAttrItem* TSyntaxScheme::InheritedAttr(const TAttrItem& A, bool ForFont) const
{
    const TSyntaxBlock* block = SyntaxBlocks.FindByID(A.BlockID);
    // Parent links come from files and may loop: a walk longer than the
    // block list has gone round.
    for (Integer steps = 0; block && steps < SyntaxBlocks.GetCount(); ++steps) {
        const TAttrItem* named = GetAttr(block->FIText);
        const bool own = named && named != &UrlAttr &&
                         !(ForFont ? named->GetUseDefFont() : named->GetUseDefBack());
        if (own)
            return named;
        block = SyntaxBlocks.FindByID(block->ParentID);
    }
    return nullptr;
}

void TSyntaxScheme::ResolveAttr(TAttrItem& A, const TFontDefaults& Defaults)
{
    std::string name = Defaults.Name;
    int size = Defaults.Size;
    const TFont* own = A.GetFont();
    // Name and size come from the attribute's own font, else from an inherited attribute, else
    // from the defaults.
    if (!A.GetUseDefFont()) {
        name = own->GetName();
        size = own->GetSize();
    } else if (const TAttrItem* from = InheritedAttr(A, true)) {
        name = from->GetFont()->GetName();
        size = from->GetFont()->GetSize();
    }
    TColor back = Defaults.Back;
    if (!A.GetUseDefBack())
        back = A.GetBackColor();
    else if (const TAttrItem* from = InheritedAttr(A, false))
        back = from->GetBackColor();
    // Colour and style always start from the attribute's own font. Only a global style can replace
    // them.
    TColor color = own->GetColor();
    TFontStyles style = own->GetStyle();
    TSchemeStyle global;
    if (UseGlobalOptions && StyleSource && StyleSource->FindStyle(A.GlobalAttrID, global)) {
        color = global.FontColor;
        style = global.FontStyle;
    }
    SetUsed(A, name, size, color, style);
    A.SetUsedBack(back);
}

void TSyntaxScheme::UpdateFonts()
{
    AttrTable.fill(nullptr);
    TFontDefaults defaults;
    // Without a parser the built-in TFontDefaults values hold.
    if (Parser) {
        const TFont& font = *Parser->GetDefaultAttr()->GetFont();
        defaults.Name = font.GetName();
        defaults.Size = font.GetSize();
        defaults.Color = font.GetColor();
        defaults.Back = Parser->GetDefaultAttr()->GetBackColor();
        // Only the name and size follow the global font, and only when a parser is attached.
        if (UseGlobalOptions && StyleSource) {
            defaults.Name = StyleSource->GetFont().GetName();
            defaults.Size = StyleSource->GetFont().GetSize();
        }
    }
    TSchemeStyle style;
    // The "Whitespace" style sets the default colour and back even without a parser.
    // UseControlColor chooses the editor's colour over the style's own back colour.
    if (UseGlobalOptions && StyleSource && StyleSource->FindStyle("Whitespace", style)) {
        defaults.Color = style.FontColor;
        defaults.Back = style.UseControlColor ? StyleSource->GetColor() : style.BackColor;
    }
    // Unlike the checks around it, this one does not test UseGlobalOptions.
    const bool urlStyled = StyleSource && StyleSource->FindStyle(UrlAttr.GlobalAttrID, style);
    SetUsed(UrlAttr, defaults.Name, defaults.Size, urlStyled ? style.FontColor : defaults.Color,
            {fsUnderline});
    UrlAttr.SetUsedBack(defaults.Back);
    const bool plainStyled =
        UseGlobalOptions && StyleSource && StyleSource->FindStyle(SubstituteAttr.GlobalAttrID, style);
    SetUsed(SubstituteAttr, defaults.Name, defaults.Size, plainStyled ? style.FontColor : defaults.Color, {});
    SubstituteAttr.SetUsedBack(defaults.Back);
    // Set before the font table is placed, so a font-table attribute with FontID 12 replaces
    // UrlAttr in this slot.
    AttrTable[12] = &UrlAttr;
    if (FontTable.GetCount() == 0) {
        // With no font table, slot 0 still has an attribute to paint with.
        AttrTable[0] = &SubstituteAttr;
        return;
    }
    // The whole table first, so that what an attribute inherits does not
    // depend on where it stands in the font table.
    for (Integer i = 0; i < FontTable.GetCount(); ++i) {
        TAttrItem* A = FontTable.GetItem(i);
        if (A->FontID >= 0 && A->FontID < 256)
            AttrTable[static_cast<std::size_t>(A->FontID)] = A;
    }
    for (Integer i = 0; i < FontTable.GetCount(); ++i)
        ResolveAttr(*FontTable.GetItem(i), defaults);
}
