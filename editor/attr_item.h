// Attributes: how one FontID of a scheme looks. The streamed part says
// which font and back colour to use (or to inherit); the used font and back
// colour are what compilation resolved and what the editor paints with.
#pragma once

#include "editor/syntax_tokens.h"
#include "platform/classes/color.h"
#include "platform/classes/font.h"

#include <string>

class ISchemeParserLink;

// The URL attribute's font id, which a new font never takes.
constexpr Integer UrlFontID = 12;

class TAttrItem : public TCollectionItem {
    DECLARE_CLASS(TAttrItem, TCollectionItem)
    DECLARE_PUBLISHED(TAttrItem)
public:
    // Inside a TFontList the new item takes the list's lowest free FontID.
    explicit TAttrItem(TCollection* Collection);
    // Copies FontID, GlobalAttrID, BlockID, BackColor, the font and both
    // Use flags from any attribute.
    void Assign(TPersistent* Source) override;

    Integer FontID = -1;
    // The global text style this attribute matches ("Comment", "Url").
    std::string GlobalAttrID;
    Integer BlockID = 0;

    TFont* GetFont() { return &Font; }
    const TFont* GetFont() const { return &Font; }
    void SetFont(TFont* Value) { Font.Assign(Value); }
    TColor GetBackColor() const { return BackColor; }
    virtual void SetBackColor(TColor Value) { BackColor = Value; }
    bool GetUseDefFont() const { return UseDefFont; }
    virtual void SetUseDefFont(bool Value) { UseDefFont = Value; }
    bool GetUseDefBack() const { return UseDefBack; }
    virtual void SetUseDefBack(bool Value) { UseDefBack = Value; }

    // Resolved by TSyntaxScheme::UpdateFonts.
    TFont* GetUsedFont() { return &UsedFont; }
    const TFont* GetUsedFont() const { return &UsedFont; }
    TColor GetUsedBack() const { return UsedBack; }
    void SetUsedBack(TColor Value) { UsedBack = Value; }

protected:
    TFont Font;
    TColor BackColor = clWindow;
    bool UseDefFont = true;
    bool UseDefBack = true;

private:
    TFont UsedFont;
    TColor UsedBack = clWindow;
};

// A parser's default attribute: always its own font and back colour, so it
// keeps both Use flags True whatever a stream says; a change of its font or
// back colour makes the parser recompute its fonts.
class TDefAttrItem : public TAttrItem {
    DECLARE_CLASS(TDefAttrItem, TAttrItem)
    DECLARE_PUBLISHED(TDefAttrItem)
public:
    explicit TDefAttrItem(ISchemeParserLink* AParser);

    void SetBackColor(TColor Value) override;
    void SetUseDefFont(bool) override {}
    void SetUseDefBack(bool) override {}

private:
    void FontChanged(TObject* Sender);

    ISchemeParserLink* Parser;
};

// The font table of a scheme.
class TFontList : public TItemsOf<TAttrItem> {
    DECLARE_CLASS(TFontList, TItemsOf<TAttrItem>)
public:
    // The first attribute with that FontID, or nil.
    TAttrItem* FindByFontID(Integer AFontID) const;
    // The lowest FontID from 0 to 255 that no item has, never 12 (the URL
    // attribute's); -1 when none is free.
    Integer NewFontID() const;
};
