// The colouring parser a text source drives line by line, and that the
// editor control asks for the font and back colour of a style. Descendants:
// the table-driven tokenizer, the scheme-driven syntax parser and the
// rich-text attribute store.
#pragma once

#include "foundation/notifier_list.h"
#include "platform/classes/color.h"
#include "platform/classes/component.h"

#include <memory>
#include <string>
#include <string_view>

class TFont;

class TSimpleParser : public TComponent {
    DECLARE_CLASS(TSimpleParser, TComponent)
public:
    explicit TSimpleParser(TComponent* AOwner);
    // Tells the listening components first, then every component that asked
    // for a free notice, while the parser is whole.
    ~TSimpleParser() override;

    // The line the source is about to parse.
    virtual void SetLineIndex(Integer Index) { LineIndex = Index; }
    Integer GetLineIndex() const { return LineIndex; }
    // nil: no font of its own for the style.
    virtual TFont* GetFont(Integer Style) { return nullptr; }
    // False: no colour for the style; True with -1: the window colour.
    virtual bool GetBackColor(Integer Style, TColor& Color) { return false; }
    // Fills ColorS (already sized to Text) with a style byte per character,
    // parsing from StartState; answers the state at the line's end.
    virtual Integer ParseLine(std::string_view Text, Integer StartState, std::string& ColorS) = 0;
    // True when colour strings are document data that a full re-parse keeps.
    virtual bool StoresAttributes() const { return false; }
    // Length(Text) zero bytes.
    virtual void PrepareColorString(Integer LineIndex, std::string_view Text, std::string& ColorS);

    // Listeners hear (parser, 0, 0) when the parser's output changes. A
    // component listener is dropped automatically when it is freed.
    void AddListener(const TNotifierProc& Proc);
    void RemoveListener(const TNotifierProc& Proc);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Descendants announce a change of their output through it.
    TNotifierList* GetListeners() { return Listeners.get(); }

private:
    std::unique_ptr<TNotifierList> Listeners;
    Integer LineIndex = 0;
};
