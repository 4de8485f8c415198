// The scheme-driven colouring parser: owns one syntax scheme, colours the
// lines a text source hands it by that scheme's compiled rules, and tells
// the editor the font and back colour of each FontID.
#pragma once

#include "editor/scheme_links.h"
#include "editor/syntax_lexer.h"
#include "foundation/simple_parser.h"

#include <memory>

class TAttrItem;
class TSyntaxScheme;

class TSyntaxParser : public TSimpleParser, public ISchemeParserLink {
    DECLARE_CLASS(TSyntaxParser, TSimpleParser)
    DECLARE_PUBLISHED(TSyntaxParser)
public:
    // Compiled at once, so that it can parse before a scheme is assigned.
    explicit TSyntaxParser(TComponent* AOwner);
    ~TSyntaxParser() override;

    TSyntaxScheme* GetSyntaxScheme() const { return Scheme.get(); }
    // Copies Value into the own scheme and compiles it.
    void SetSyntaxScheme(TSyntaxScheme* Value);
    TDefAttrItem* GetDefaultAttr() const override { return DefaultAttr.get(); }
    void SetDefaultAttr(TDefAttrItem* Value);
    bool GetUseGlobalOptions() const;
    void SetUseGlobalOptions(bool Value);
    TGetTokenEvent GetOnGetToken() const { return Lexer->OnGetToken; }
    void SetOnGetToken(TGetTokenEvent Value) { Lexer->OnGetToken = Value; }

    // Never nil: FontIDs without an attribute show the substitute's font.
    TFont* GetFont(Integer FontID) override;
    bool GetBackColor(Integer FontID, TColor& Color) override;
    Integer ParseLine(std::string_view Text, Integer StartState, std::string& ColorS) override;

    void CompileScheme() override;
    void FontsChanged() override;

    void Dispatch(TMessage& Msg) override;

protected:
    void Loaded() override;

private:
    TAttrItem* AttrOf(Integer FontID) const;

    std::unique_ptr<TDefAttrItem> DefaultAttr;
    std::unique_ptr<TSyntaxScheme> Scheme;
    std::unique_ptr<TSyntaxLexer> Lexer;
};
