/*
 * Connects one owned scheme, its lexer and a default attribute to the editor's parser interface:
 * the lexer colours lines, and the scheme's attribute table turns each FontID into a font and back
 * colour. Every recompilation compiles the scheme and then resets the lexer. Every font change
 * updates the scheme's fonts and then notifies listeners. The parser registers for environment
 * notices when it is built and unregisters when it is destroyed.
 */
#include "editor/syntax_parser.h"

#include "editor/memo_env_listeners.h"
#include "editor/syntax_scheme.h"

TSyntaxParser::TSyntaxParser(TComponent* AOwner)
    : TSimpleParser(AOwner), DefaultAttr(std::make_unique<TDefAttrItem>(this)),
      Scheme(std::make_unique<TSyntaxScheme>(this)), Lexer(std::make_unique<TSyntaxLexer>(*Scheme, this))
{
    AddMemoEnvListener(this);
    CompileScheme();
}

TSyntaxParser::~TSyntaxParser()
{
    RemoveMemoEnvListener(this);
}

void TSyntaxParser::SetSyntaxScheme(TSyntaxScheme* Value)
{
    if (Value == Scheme.get())
        return;
    // Clearing first means a nil Value leaves an empty scheme that is compiled directly.
    Scheme->Clear();
    if (Value)
        Scheme->Assign(Value); // compiles through CompileScheme
    else
        CompileScheme();
}

void TSyntaxParser::SetDefaultAttr(TDefAttrItem* Value)
{
    DefaultAttr->Assign(Value);
    FontsChanged();
}

bool TSyntaxParser::GetUseGlobalOptions() const
{
    return Scheme->GetUseGlobalOptions();
}

void TSyntaxParser::SetUseGlobalOptions(bool Value)
{
    if (Value == Scheme->GetUseGlobalOptions())
        return;
    Scheme->SetUseGlobalOptions(Value);
    FontsChanged();
}

TAttrItem* TSyntaxParser::AttrOf(Integer FontID) const
{
    TAttrItem* attr = Scheme->GetAttr(FontID);
    // FontIDs outside 0..255, or with no attribute, fall back to the substitute, so the callers
    // below can dereference without checking for nil.
    return attr ? attr : Scheme->GetSubstituteAttr();
}

TFont* TSyntaxParser::GetFont(Integer FontID)
{
    return AttrOf(FontID)->GetUsedFont();
}

bool TSyntaxParser::GetBackColor(Integer FontID, TColor& Color)
{
    Color = AttrOf(FontID)->GetUsedBack();
    return true;
}

Integer TSyntaxParser::ParseLine(std::string_view Text, Integer StartState, std::string& ColorS)
{
    // Until Loaded recompiles, ColorS is left alone and the start state passes through unchanged.
    if (GetComponentState().Contains(csLoading))
        return StartState;
    return Lexer->ParseLine(Text, StartState, ColorS);
}

void TSyntaxParser::CompileScheme()
{
    Scheme->Compile();
    Lexer->Reset();
}

void TSyntaxParser::FontsChanged()
{
    Scheme->UpdateFonts();
    GetListeners()->Notify(this, 0, 0);
}

void TSyntaxParser::Loaded()
{
    inherited::Loaded();
    CompileScheme();
}

void TSyntaxParser::Dispatch(TMessage& Msg)
{
    if (Msg.Msg != CM_ENVOPTIONSCHANGED)
        return inherited::Dispatch(Msg);
    // The message is acted on only when the scheme follows the global options. Otherwise it is
    // dropped and never reaches the inherited handler.
    if (GetUseGlobalOptions())
        FontsChanged();
}
