/*
 * Checks TSyntaxParser's font and back-colour answers per FontID, how attributes inherit from
 * their blocks, listener notification, and the switch to global editor styles through an installed
 * ISchemeStyleSource. FakeStyles answers style lookups from a map. StyleSourceScope installs it
 * for one test and restores the previous source at scope end, so later tests see the start-up
 * source.
 */
#include "editor/memo_env_listeners.h"
#include "editor/scheme_links.h"
#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "tests/editor/scheme_builder.h"

#include <gtest/gtest.h>

#include <map>

using namespace scheme_test;

namespace {

struct Listener : TObject {
    int Heard = 0;
    // Counts notifications. Each test compares the count after a step that should or should not
    // notify.
    void Changed(TObject*, Integer, Integer) { ++Heard; }
};

// Global editor options with a font, a colour and named styles.
class FakeStyles : public ISchemeStyleSource {
public:
    FakeStyles()
    {
        Font.SetName("Lucida Console");
        Font.SetSize(12);
    }
    const TFont& GetFont() const override { return Font; }
    TColor GetColor() const override { return clInfoBk; }
    // Copies the named style into Style, or answers false and leaves Style untouched when the name
    // is absent.
    bool FindStyle(std::string_view Name, TSchemeStyle& Style) const override
    {
        auto it = Styles.find(std::string(Name));
        if (it == Styles.end())
            return false;
        Style = it->second;
        return true;
    }

    TFont Font;
    std::map<std::string, TSchemeStyle> Styles;
};

// Puts back the source the editor's start-up installed, for the tests after.
struct StyleSourceScope {
    // The current source is captured before it is replaced, so the destructor can put it back.
    explicit StyleSourceScope(ISchemeStyleSource* Source) : Previous(GetSchemeStyleSource())
    {
        SetSchemeStyleSource(Source);
    }
    ~StyleSourceScope() { SetSchemeStyleSource(Previous); }
    ISchemeStyleSource* Previous;
};

TAttrItem* AddAttr(TSyntaxScheme& S, Integer FontID, bool UseDefFont, bool UseDefBack)
{
    TAttrItem* a = S.GetFontTable()->Add();
    a->FontID = FontID;
    a->SetUseDefFont(UseDefFont);
    a->SetUseDefBack(UseDefBack);
    // Every added attribute is red, so a test can tell the attribute's own colour from inherited
    // font and back values.
    a->GetFont()->SetColor(clRed);
    return a;
}

} // namespace

TEST(SyntaxParser, ParsesBeforeAnySchemeIsAssigned)
{
    TSyntaxParser parser(nullptr);
    std::string colors(3, '\0');
    EXPECT_EQ(parser.ParseLine("a b", 0, colors), 0);
    EXPECT_EQ(Show(colors), "...");
}

TEST(SyntaxParser, EmptyFontTableAnswersSubstituteAndUrl)
{
    TSyntaxParser parser(nullptr);
    TSyntaxScheme* s = parser.GetSyntaxScheme();
    // In an empty table, FontID 5 and -1 fall back to the substitute attribute, and 12 to the
    // underlined URL attribute. The default font is Courier New and the back colour clWindow.
    EXPECT_EQ(parser.GetFont(5), s->GetSubstituteAttr()->GetUsedFont());
    EXPECT_EQ(parser.GetFont(-1), s->GetSubstituteAttr()->GetUsedFont());
    EXPECT_EQ(parser.GetFont(12), s->GetUrlAttr()->GetUsedFont());
    EXPECT_TRUE(parser.GetFont(12)->GetStyle().Contains(fsUnderline));
    EXPECT_EQ(parser.GetFont(0)->GetName(), "Courier New");
    TColor back = 0;
    EXPECT_TRUE(parser.GetBackColor(7, back));
    EXPECT_EQ(back, clWindow);
}

TEST(SyntaxParser, AttributesInheritFontAndBackFromTheirBlocks)
{
    TSyntaxScheme s;
    s.SetSyntaxVersion(3);
    TSyntaxBlock* child = AddChild(s, 1, "<", ">", false);
    Root(s)->FIText = 0;
    child->FIText = 2;
    // FontID 3 in block 1 uses defaults, so it inherits from block 1's text attribute (FontID 2).
    // That one uses defaults too, so the chain reaches the root's text attribute (FontID 0): Arial
    // 14 on yellow. The attribute keeps its own red colour.
    TAttrItem* inherits = AddAttr(s, 3, true, true);
    inherits->BlockID = 1;
    TAttrItem* childText = AddAttr(s, 2, true, true);
    childText->BlockID = 1;
    // The root's text attribute comes last, so an inheritance that read the
    // table as it filled would miss it.
    TAttrItem* rootText = AddAttr(s, 0, false, false);
    rootText->GetFont()->SetName("Arial");
    rootText->GetFont()->SetSize(14);
    rootText->SetBackColor(clYellow);
    TAttrItem* orphan = AddAttr(s, 4, true, true);
    // No block has ID 9, so this attribute falls back to Courier New and clWindow.
    orphan->BlockID = 9;

    TSyntaxParser parser(nullptr);
    parser.SetSyntaxScheme(&s);
    EXPECT_EQ(parser.GetFont(3)->GetName(), "Arial");
    EXPECT_EQ(parser.GetFont(3)->GetSize(), 14);
    EXPECT_EQ(parser.GetFont(3)->GetColor(), clRed);
    TColor back = 0;
    parser.GetBackColor(3, back);
    EXPECT_EQ(back, clYellow);
    EXPECT_EQ(parser.GetFont(4)->GetName(), "Courier New");
    parser.GetBackColor(4, back);
    EXPECT_EQ(back, clWindow);
}

TEST(SyntaxParser, DefaultAttributeChangesRecomputeFontsAndTellListeners)
{
    Listener heard; // outlives the parser that calls it
    TSyntaxParser parser(nullptr);
    parser.AddListener(TNotifierProc::Bind<&Listener::Changed>(&heard));
    parser.GetDefaultAttr()->GetFont()->SetSize(16);
    EXPECT_EQ(heard.Heard, 1);
    EXPECT_EQ(parser.GetFont(-1)->GetSize(), 16);
    parser.GetDefaultAttr()->SetBackColor(clAqua);
    // Setting the same back colour twice notifies only once, so the count reaches 2, not 3.
    parser.GetDefaultAttr()->SetBackColor(clAqua);
    EXPECT_EQ(heard.Heard, 2);
    TColor back = 0;
    parser.GetBackColor(-1, back);
    EXPECT_EQ(back, clAqua);
    parser.GetDefaultAttr()->SetUseDefFont(false);
    // The default attribute refuses to stop using the default font.
    EXPECT_TRUE(parser.GetDefaultAttr()->GetUseDefFont());
}

TEST(SyntaxParser, GlobalOptionsApplyOnlyWhenAskedFor)
{
    FakeStyles styles;
    styles.Styles["Url"] = {clFuchsia, {}, clWindow, true};
    styles.Styles["Whitespace"] = {clGray, {}, clWindow, true};
    styles.Styles["Comment"] = {clGreen, {fsItalic}, clWindow, true};
    StyleSourceScope scope(&styles);
    Listener heard;
    TSyntaxScheme s;
    AddAttr(s, 0, true, true)->GlobalAttrID = "Comment";
    TSyntaxParser parser(nullptr);
    parser.SetSyntaxScheme(&s);
    EXPECT_EQ(parser.GetFont(12)->GetColor(), clFuchsia); // the URL follows its style always
    // With global options off, attribute 0 keeps its own red colour and the scheme's default font,
    // even though its GlobalAttrID names a style.
    EXPECT_EQ(parser.GetFont(0)->GetColor(), clRed);
    EXPECT_EQ(parser.GetFont(0)->GetName(), "Courier New");

    parser.AddListener(TNotifierProc::Bind<&Listener::Changed>(&heard));
    // Switching on notifies once. Attribute 0 then takes the Comment style and the source's font,
    // and FontID -1 takes the Whitespace colour with the source's back colour.
    parser.SetUseGlobalOptions(true);
    EXPECT_EQ(heard.Heard, 1);
    EXPECT_EQ(parser.GetFont(0)->GetColor(), clGreen);
    EXPECT_TRUE(parser.GetFont(0)->GetStyle().Contains(fsItalic));
    EXPECT_EQ(parser.GetFont(0)->GetName(), "Lucida Console");
    EXPECT_EQ(parser.GetFont(-1)->GetColor(), clGray);
    TColor back = 0;
    parser.GetBackColor(-1, back);
    EXPECT_EQ(back, clInfoBk);

    // While global options are on, the broadcast reaches this parser's listeners.
    NotifyMemoEnvListeners();
    EXPECT_EQ(heard.Heard, 2);
    parser.SetUseGlobalOptions(false);
    NotifyMemoEnvListeners();
    EXPECT_EQ(heard.Heard, 3); // the switch itself, not the broadcast
}
