// One set of character attributes, and the control's current set that
// applies its changes to the selection.
#include "editor/memo_attributes.h"

#include "editor/dc_memo.h"
#include "platform/classes/text_case.h"

#include <utility>

TMemoAttributes::TMemoAttributes(TCustomDCMemo* Control) : Control(Control), Font(std::make_unique<TFont>())
{
    // Without a control, Assign copies a new font's values into the fields. Changed then finds no
    // parser and only clears the changed bits, and BackColor keeps its default.
    if (!Control) {
        Assign(Font.get());
        return;
    }
    // Load rather than Assign, so that taking over the control's font and colour applies nothing
    // to the selection.
    Load(Control->GetFont());
    BackColor = Control->GetColor();
}

TMemoAttributes::~TMemoAttributes() = default;

void TMemoAttributes::Assign(TPersistent* Source)
{
    // Each setter's Changed is held back by the raised count, and EndUpdate then applies every
    // changed bit at once. A TFont source leaves BackColor as it is.
    BeginUpdate();
    if (auto* font = dynamic_cast<TFont*>(Source)) {
        SetColor(font->GetColor());
        SetName(font->GetName());
        SetCharset(font->GetCharset());
        SetStyle(font->GetStyle());
        SetSize(font->GetSize());
        SetPitch(font->GetPitch());
    } else if (auto* other = dynamic_cast<TMemoAttributes*>(Source)) {
        SetColor(other->Color);
        SetBackColor(other->BackColor);
        SetName(other->Name);
        SetCharset(other->Charset);
        SetSize(other->Size);
        SetStyle(other->Style);
        SetPitch(other->Pitch);
    } else {
        // The source is neither type, so the update opened above is closed without applying
        // anything. The count is lowered before the base class gets the source.
        --UpdateCount;
        TPersistent::Assign(Source);
        return;
    }
    EndUpdate();
}

// Loading never asks the selection whether a value is consistent: the
// control reloads its current attributes after every change of the text.
void TMemoAttributes::Load(TPersistent* Source)
{
    // The extra count makes Assign's EndUpdate stop at 1, so Changed never runs. Clearing
    // ChangedMask afterwards keeps a later Changed from applying what was loaded. The old Loading
    // value is restored so that loads can nest.
    ++UpdateCount;
    const bool loading = std::exchange(Loading, true);
    Assign(Source);
    Loading = loading;
    ChangedMask = 0;
    --UpdateCount;
}

TFont* TMemoAttributes::GetFont()
{
    // The font is rebuilt lazily from the fields: Store and Merge clear FontValid. BackColor is
    // not part of the font.
    if (!FontValid) {
        Font->SetName(Name);
        Font->SetCharset(Charset);
        Font->SetColor(Color);
        Font->SetPitch(Pitch);
        Font->SetSize(Size);
        Font->SetStyle(Style);
        FontValid = true;
    }
    return Font.get();
}

bool TMemoAttributes::IsConsistent(Integer Bits)
{
    // True only if every bit asked for is consistent. For example, Bits 0x440 (Style|Bold) against
    // a mask 0x7BF that lacks Bold gives 0x400, which is not 0x440, so the result is false.
    return (ConsistentMask() & Bits) == Bits;
}

template <class T>
void TMemoAttributes::Store(T& Field, const T& Value, Integer Bits)
{
    // An equal value is skipped only while loading, or when the whole selection already shares it.
    // Otherwise it is stored and marked anyway, so that bold set on a mixed selection that starts
    // bold still reaches every character.
    if (Field == Value && (Loading || IsConsistent(Bits)))
        return;
    Field = Value;
    FontValid = false;
    ChangedMask |= Bits;
    Changed();
}

void TMemoAttributes::SetCharset(TFontCharset Value)
{
    Store(Charset, Value, AttrBit::Charset);
}

void TMemoAttributes::SetColor(TColor Value)
{
    Store(Color, Value, AttrBit::Color);
}

void TMemoAttributes::SetBackColor(TColor Value)
{
    Store(BackColor, Value, AttrBit::BackColor);
}

void TMemoAttributes::SetName(const std::string& Value)
{
    Store(Name, Value, AttrBit::Name);
}

void TMemoAttributes::SetPitch(TFontPitch Value)
{
    Store(Pitch, Value, AttrBit::Pitch);
}

void TMemoAttributes::SetSize(Integer Value)
{
    Store(Size, Value, AttrBit::Size);
}

// The styles switched on are marked, and so are those switched off: a merge
// takes exactly the marked styles, so turning one off must reach the text.
void TMemoAttributes::SetStyle(TFontStyles Value)
{
    // Example: Style {Bold} set to {Italic} marks Bold (switched off) and Italic (on), so bits =
    // 0x400|0x40|0x80 = 0x4C0.
    Integer bits = AttrBit::Style;
    for (const auto& [style, bit] : StyleBits)
        if (Value.Contains(style) || Style.Contains(style) != Value.Contains(style))
            bits |= bit;
    Store(Style, Value, bits);
}

void TMemoAttributes::EndUpdate()
{
    // The count never drops below zero, and only the step to zero applies.
    if (UpdateCount > 0 && --UpdateCount == 0)
        Changed();
}

Integer TMemoAttributes::ConsistentMask()
{
    if (ConsistentValid)
        return Consistent;
    // Every bit starts consistent, and the parser clears the ones the selection breaks. Without a
    // control or an attribute parser, all bits stay set.
    Consistent = AttrBit::All;
    auto* parser = Control ? dynamic_cast<TAttributeParser*>(Control->GetSyntaxParser()) : nullptr;
    if (parser) {
        TCustomMemoSource* source = Control->GetTextSource();
        parser->GetConsistentMask(source->GetTopLeft(), source->GetBottomRight(), source->GetSelectionType(),
                                  Consistent, this);
    }
    ConsistentValid = true;
    return Consistent;
}

void TMemoAttributes::Changed()
{
    if (UpdateCount > 0)
        return;
    auto* parser = Control ? dynamic_cast<TAttributeParser*>(Control->GetSyntaxParser()) : nullptr;
    // One TMemoUpdate makes the application a single change of the source. The repaint waits for
    // imports and open source updates to end.
    if (parser && ChangedMask != 0) {
        TCustomMemoSource* source = Control->GetTextSource();
        TMemoUpdate update(*source, ApplyAttributesChange);
        parser->ApplyAttributes(source->GetTopLeft(), source->GetBottomRight(), source->GetSelectionType(), this);
        update.Close();
        if (!source->GetInImport() && source->GetUpdateCount() == 0)
            Control->Invalidate();
    }
    // Cleared even without a parser, so these bits never reach a later application.
    ChangedMask = 0;
}

bool TMemoAttributes::SameLook(const TMemoAttributes& Other) const
{
    // Names are compared with SameText; every other property must be exactly equal.
    return Color == Other.Color && BackColor == Other.BackColor && SameText(Name, Other.Name) &&
           Charset == Other.Charset && Pitch == Other.Pitch && Size == Other.Size && Style == Other.Style;
}

void TMemoAttributes::Merge(const TMemoAttributes& Source, Integer Mask)
{
    if (Mask & AttrBit::Color)
        Color = Source.Color;
    if (Mask & AttrBit::BackColor)
        BackColor = Source.BackColor;
    if (Mask & AttrBit::Name)
        Name = Source.Name;
    if (Mask & AttrBit::Charset)
        Charset = Source.Charset;
    if (Mask & AttrBit::Pitch)
        Pitch = Source.Pitch;
    if (Mask & AttrBit::Size)
        Size = Source.Size;
    // The Style bit alone changes nothing here: each style whose own bit is set is copied, on or
    // off. Merge neither marks changes nor calls Changed.
    if (Mask & AttrBit::Style)
        for (const auto& [style, bit] : StyleBits)
            if (Mask & bit)
                Source.Style.Contains(style) ? Style.Include(style) : Style.Exclude(style);
    FontValid = false;
}
