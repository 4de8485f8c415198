/*
 * Builds the VHDL syntax scheme in code. Define clears the scheme, then sets up its single block
 * with comments, literals, the tick suffix and three keyword sets, adds the font table and stamps
 * the current version. The word lists below are passed to AddKeywords as space-separated text, and
 * DataFolder locates the shipped files the tests compare against.
 */
#include "tests/editor/vhdl_scheme_definition.h"

#include "editor/syntax_scheme.h"
#include "tests/editor/scheme_builder.h"
#include "tests/support/files.h"

namespace vhdl_scheme {

namespace {

using namespace scheme_test;

// Reserved words, separated by spaces, are coloured with fiReserved.
const char* const Reserved =
    "abs access after alias all and architecture array assert assume assume_guarantee attribute "
    "begin block body buffer bus case component configuration constant context cover default "
    "disconnect downto else elsif end entity exit fairness file for force function generate "
    "generic group guarded if impure in inertial inout is label library linkage literal loop map "
    "mod nand new next nor not null of on open or others out package parameter port postponed "
    "procedure process property protected pure range record register reject release rem report "
    "restrict restrict_guarantee return rol ror select sequence severity shared signal sla sll sra "
    "srl strong subtype then to transport type unaffected units until use variable vmode vprop "
    "vunit wait when while with xnor xor";

// Types, constants and functions of the standard packages are coloured with fiStandard.
const char* const Standard =
    "bit bit_vector boolean boolean_vector character integer integer_vector natural positive real "
    "real_vector string time time_vector delay_length severity_level file_open_kind "
    "file_open_status line text std_logic std_logic_vector std_ulogic std_ulogic_vector "
    "signed unsigned resolved true false note warning error failure now rising_edge falling_edge "
    "to_integer to_unsigned to_signed to_bit to_bitvector to_stdulogic to_stdlogicvector "
    "to_stdulogicvector to_01 is_x resize shift_left shift_right rotate_left rotate_right std_match "
    "to_string to_hstring to_ostring read write readline writeline endfile hread hwrite oread owrite "
    "minimum maximum";

// Attribute names; "left", "right" and "value" are left out because they
// are common signal names, and the tick before an attribute is taken by
// the identifier in front of it.
const char* const Attributes =
    "active ascending base delayed driving driving_value element event high image instance_name "
    "last_active last_event last_value leftof length low path_name pos pred quiet reverse_range "
    "rightof simple_name stable succ transaction val";

struct TAttrDef {
    Integer FontID;
    const char* GlobalID;
    TColor Color;
    TFontStyles Style;
};

// There is one entry per FontID the block uses; 12 is never used, and attributes take 13.
const TAttrDef AttrDefs[] = {
    {fiText, "Whitespace", clWindowText, {}},
    {fiComment, "Comment", clGreen, {fsItalic}},
    {fiString, "String", clMaroon, {}},
    {fiCharacter, "Character", clMaroon, {}},
    {fiInteger, "Integer", clBlue, {}},
    {fiFloat, "Float", clBlue, {}},
    {fiReserved, "Reserved word", clNavy, {fsBold}},
    {fiStandard, "Standard type", clTeal, {}},
    {fiSymbol, "Symbol", clWindowText, {}},
    {fiIdentifier, "Identifier", clWindowText, {}},
    {fiBitString, "Bit string", clPurple, {}},
    {fiBased, "Based number", clBlue, {}},
    {fiAttribute, "Attribute", clOlive, {}},
};

// Every attribute gets Courier New at size 10 with its own colour and style, and UseDefFont is set
// on all entries except fiText.
void DefineFonts(TSyntaxScheme& S)
{
    for (const TAttrDef& def : AttrDefs) {
        TAttrItem* attr = S.GetFontTable()->Add();
        attr->FontID = def.FontID;
        attr->GlobalAttrID = def.GlobalID;
        attr->GetFont()->SetName("Courier New");
        attr->GetFont()->SetSize(10);
        attr->GetFont()->SetColor(def.Color);
        attr->GetFont()->SetStyle(def.Style);
        attr->SetUseDefFont(def.FontID != fiText);
    }
}

// All literals are single-line string pairs, each with its own FontID. The based loop adds 15
// pairs, from 2# to 16#, each closed by #.
void DefineLiterals(TSyntaxBlock* B)
{
    B->UseStrings = B->UseSingleLineStrings = true;
    AddPair(B->GetSingleLineStringDelimiters(), "\"", "\"", fiString);
    AddPair(B->GetSingleLineStringDelimiters(), "'", "'", fiCharacter);
    // Bit-string literals, with and without a sign flag; underscores may
    // stand anywhere up to the closing quote.
    for (const char* base : {"b\"", "o\"", "x\"", "d\"", "ub\"", "uo\"", "ux\"", "sb\"", "so\"", "sx\""})
        AddPair(B->GetSingleLineStringDelimiters(), base, "\"", fiBitString);
    // Based literals: 16#FF#, 2#1010_0101#.
    for (int base = 2; base <= 16; ++base)
        AddPair(B->GetSingleLineStringDelimiters(), std::to_string(base) + "#", "#", fiBased);
}

} // namespace

void Define(TSyntaxScheme& S)
{
    // A new scheme already holds a Default block, so the scheme is cleared first; the VHDL block
    // then takes ID 0 as the root.
    S.Clear();
    S.SetName("VHDL");
    TSyntaxBlock* b = S.GetSyntaxBlocks()->Add();
    b->Name = "VHDL";
    b->ID = 0;
    b->FIText = fiText;
    b->FIIntNum = fiInteger;
    b->FIFloatNum = fiFloat;
    // Hex numbers the block finds share the based-literal colour.
    b->FIHexNum = fiBased;
    b->FISymbol = fiSymbol;
    b->FIIdentifier = fiIdentifier;
    b->UseSymbols = b->UseNumbers = b->UseIdentifiers = true;
    b->UseComments = b->UseSingleLineComments = b->UseMultiLineComments = true;
    AddLine(b->GetSingleLineCommentDelimiters(), "--", fiComment);
    AddPair(b->GetMultiLineCommentDelimiters(), "/*", "*/", fiComment);
    DefineLiterals(b);
    // The tick of an attribute ("clk'event") ends the identifier before it,
    // so that it never opens a character literal.
    b->UseSuffixedIdentifiers = true;
    // With the tick as an identifier suffix, clk' is coloured as one identifier, and event after
    // it is matched as an attribute keyword.
    AddLine(b->GetIdentSuffixes(), "'", -1);
    // AddKeywords returns the new keyword set, so each of the three sets is named here; the loaded
    // scheme must show exactly three.
    AddKeywords(b, Reserved, fiReserved)->Name = "Reserved words";
    AddKeywords(b, Standard, fiStandard)->Name = "Standard types and functions";
    AddKeywords(b, Attributes, fiAttribute)->Name = "Attributes";
    DefineFonts(S);
    // The scheme is stamped with the current version instead of the 1 that a new scheme starts at.
    S.SetSyntaxVersion(TSyntaxScheme::CurrentVersion);
}

std::filesystem::path DataFolder()
{
    // The shipped scheme and the example sources are looked up under the built program folder.
    return BuiltProgramFolder();
}

} // namespace vhdl_scheme
