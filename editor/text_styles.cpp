/*
 * Implements the editor's style table and its styles. A style can follow the owner's colour and
 * font, copying them again whenever the table refreshes from the memo. A style with
 * UpdateMemoColors set pushes its colours into the memo's text, selection or search-match colours
 * instead. Changes that alter how text is drawn lead to a full reparse. A style update defers that
 * reparse, counts nesting, and runs the reparse once with the metric refresh when the outermost
 * update ends.
 */
#include "editor/text_styles.h"

#include "editor/dc_memo.h"
#include "foundation/font_helpers.h"
#include "platform/classes/graphics_typinfo.h"
#include "platform/system/cleanup_on_throw.h"

#include <algorithm>

// --- TTextStyle -----------------------------------------------------------------

TTextStyle::TTextStyle(TCollection* ACollection)
    : TDCNamedItem(ACollection), Font(std::make_unique<TMemoFont>(this)), Brush(std::make_unique<TBrush>())
{
    UseMemoColor = true;
    UseMemoFont = true;
    // The copies run before OnChange is bound, so the first font copy can never count as an edit
    // by the user.
    CopyMemoColor();
    CopyMemoFont();
    Font->OnChange = TNotifyEvent::Bind<&TTextStyle::FontChanged>(this);
}

TTextStyle::~TTextStyle() = default;

TTextStyles* TTextStyle::Styles() const
{
    // This is nil when the item sits in a collection of another class; callers then use defaults
    // or do nothing.
    return dynamic_cast<TTextStyles*>(GetCollection());
}

void TTextStyle::CopyMemoColor()
{
    TTextStyles* styles = Styles();
    // With no table, the colour falls back to clWindow. The brush is kept equal to Color.
    Color = styles ? styles->GetOwnerColor() : clWindow;
    Brush->SetColor(Color);
}

void TTextStyle::CopyMemoFont()
{
    TTextStyles* styles = Styles();
    if (!styles || !styles->GetOwnerFont())
        return;
    // The flag stops FontChanged, fired through the font's OnChange, from clearing UseMemoFont
    // during the copy.
    CopyingFont = true;
    Font->Assign(styles->GetOwnerFont());
    CopyingFont = false;
}

void TTextStyle::CopyMemoFontNameAndSize()
{
    TTextStyles* styles = Styles();
    if (!styles || !styles->GetOwnerFont())
        return;
    CopyingFont = true;
    // Only the name and size are copied, so the style keeps its own colour and font style.
    Font->SetName(styles->GetOwnerFont()->GetName());
    Font->SetSize(styles->GetOwnerFont()->GetSize());
    CopyingFont = false;
}

void TTextStyle::ApplyToMemo()
{
    TTextStyles* styles = Styles();
    TCustomDCMemo* memo = styles ? styles->GetMemo() : nullptr;
    if (!memo)
        return;
    // Each target writes the font colour as the foreground and Color as the background of the
    // matching memo pair. mcNone writes nothing.
    switch (UpdateMemoColors) {
    case mcText:
        memo->GetFont()->SetColor(Font->GetColor());
        memo->SetColor(Color);
        break;
    case mcSelection:
        memo->SetSelColor(Font->GetColor());
        memo->SetSelBackColor(Color);
        break;
    case mcSearchMatch:
        memo->SetMatchColor(Font->GetColor());
        memo->SetMatchBackColor(Color);
        break;
    case mcNone:
        break;
    }
}

void TTextStyle::SetColor(TColor Value)
{
    if (Value == Color)
        return;
    Color = Value;
    // Giving the style an explicit colour detaches it from the owner's colour.
    UseMemoColor = false;
    Brush->SetColor(Value);
    ApplyToMemo();
    Changed(false);
}

void TTextStyle::SetUseMemoColor(bool Value)
{
    // A style that drives memo colours refuses to follow the memo. Switching following off is
    // always accepted.
    if (Value == UseMemoColor || (Value && UpdateMemoColors != mcNone))
        return;
    UseMemoColor = Value;
    if (Value)
        CopyMemoColor();
    Changed(false);
}

void TTextStyle::SetUseMemoFont(bool Value)
{
    if (Value == UseMemoFont || (Value && UpdateMemoColors != mcNone))
        return;
    UseMemoFont = Value;
    if (Value)
        CopyMemoFont();
    Changed(false);
}

void TTextStyle::SetUpdateMemoColors(TUpdateMemoColors Value)
{
    if (Value == UpdateMemoColors)
        return;
    UpdateMemoColors = Value;
    // Colours are pushed at once. The memo colours of the previous target stay as they were, and
    // Changed is not called.
    ApplyToMemo();
}

void TTextStyle::SetUpperCase(bool Value)
{
    if (Value == UpperCase)
        return;
    UpperCase = Value;
    // Forced, so the reparse also happens when the memo uses a mono font, a case in which font
    // changes alone are skipped.
    StyleChanged(true);
    Changed(false);
}

void TTextStyle::FontChanged(TObject*)
{
    if (CopyingFont)
        return;
    // Any font edit made through the style detaches it from the owner font.
    UseMemoFont = false;
    ApplyToMemo();
    Changed(false);
    StyleChanged(false);
}

void TTextStyle::StyleChanged(bool Force)
{
    TTextStyles* styles = Styles();
    TCustomDCMemo* memo = styles ? styles->GetMemo() : nullptr;
    if (!memo || (!Force && memo->GetUseMonoFont()))
        return;
    if (styles->InStyleUpdate()) {
        // Inside a style update the reparse is only flagged; EndStyleUpdate then runs it once for
        // the whole batch.
        styles->SetReparsePending();
        return;
    }
    memo->GetTextSource()->ReparseAll();
    memo->UpdateMonoWidth();
}

// --- TTextStyles -----------------------------------------------------------------

TTextStyles::TTextStyles(TCustomDCMemo* AMemo, TFont* AOwnerFont)
    : TDCNamedItems(AMemo, TTextStyle::StaticClass()), Memo(AMemo), OwnerFont(AOwnerFont)
{
}

TTextStyles::TTextStyles(TComponent* AOwner, TClass ItemClass) : TDCNamedItems(AOwner, ItemClass) {}

TColor TTextStyles::GetOwnerColor() const
{
    return Memo ? Memo->GetColor() : clWindow;
}

TTextStyle* TTextStyles::AddStyle(const std::string& Name, TColor FontColor, TColor BackColor,
                                  TFontStyles FontStyle, TUpdateMemoColors UpdateMemoColors, bool UseMemoFont,
                                  bool UseMemoColor)
{
    TTextStyle* style = nullptr;
    // Everything runs inside a style update, so the setters below cause at most one reparse at the
    // end.
    WithStyleUpdate(this, [&] {
        BeginUpdate();
        {
            // The guard closes BeginUpdate if something throws, and the call after the block
            // closes it on success.
            const TCleanupOnThrow end([this] { EndUpdate(); });
            const Integer index = IndexOfName(Name);
            // A style that already has this name is reused and overwritten rather than duplicated.
            style = index >= 0 ? GetItem(index) : static_cast<TTextStyle*>(Add());
            // SetColor clears UseMemoColor, and the font setters clear UseMemoFont through
            // FontChanged. The two follow flags are therefore set afterwards.
            style->SetColor(BackColor);
            style->SetName(Name);
            style->GetFont()->SetColor(FontColor);
            style->GetFont()->SetStyle(FontStyle);
            style->SetUseMemoColor(UseMemoColor);
            style->SetUseMemoFont(UseMemoFont);
            // Set after the follow flags, because those setters ignore true once this is anything
            // other than mcNone.
            style->SetUpdateMemoColors(UpdateMemoColors);
        }
        EndUpdate();
    });
    return style;
}

namespace {

struct TDefaultStyle {
    const char* Name;
    TColor FontColor;
    TColor BackColor;  // clNone: the owner's colour
    TFontStyles Style;
    // The memo colour pair that the style pushes its colours into.
    TUpdateMemoColors Drives;
};

// SetDefaults clears the table and adds these rows in this order, so a row's position becomes its
// style index.
const TDefaultStyle DefaultStyles[] = {
    {"Whitespace", clBlack, clNone, {}, mcNone},
    {"String", clMaroon, clNone, {}, mcNone},
    {"Comment", clGray, clNone, {fsItalic}, mcNone},
    {"Identifier", clBlack, clNone, {}, mcNone},
    {"Integer", clGreen, clNone, {}, mcNone},
    {"Float", clGreen, clNone, {}, mcNone},
    {"Reserved words", clBlue, clNone, {fsBold}, mcNone},
    {"Delimiters", clBlack, clNone, {}, mcNone},
    {"Defines", clGreen, clNone, {}, mcNone},
    {"Assembler", clGreen, clNone, {}, mcNone},
    {"Html tags", clBlue, clNone, {}, mcNone},
    {"Html params", clBlue, clNone, {}, mcNone},
    {"Url", clBlue, clNone, {fsUnderline}, mcNone},
    {"BreakPoint", clWindow, clRed, {}, mcNone},
    {"Disabled breakpoint", clRed, clLime, {}, mcNone},
    {"Error line", clWindow, clMaroon, {}, mcNone},
    {"Marked Block", clWhite, clNavy, {}, mcSelection},
    {"Search Match", clLime, clBlack, {}, mcSearchMatch},
    {"Emphasis", clBlack, clNone, {fsBold}, mcNone},
    {"System Variable", clBlue, clNone, {}, mcNone},
    {"Script Whitespace", clTeal, clNone, {}, mcNone},
    {"Script Delimiters", clBlack, clNone, {}, mcNone},
    {"Script Comment", clGray, clNone, {fsItalic}, mcNone},
    {"Script String", clMaroon, clNone, {}, mcNone},
    {"Script Number", clBlue, clNone, {}, mcNone},
    {"Script ResWord", clBlack, clNone, {fsBold}, mcNone},
};

} // namespace

void TTextStyles::SetDefaults()
{
    WithStyleUpdate(this, [&] {
        Clear();
        for (const TDefaultStyle& d : DefaultStyles) {
            // Rows with clNone take the owner's current colour and keep following it, while other
            // rows keep a fixed background. None of these styles follows the owner font.
            const bool followsOwner = d.BackColor == clNone;
            AddStyle(d.Name, d.FontColor, followsOwner ? GetOwnerColor() : d.BackColor, d.Style, d.Drives, false,
                     followsOwner);
        }
    });
    if (Memo)
        Memo->UpdateMonoWidth();
}

void TTextStyles::EndStyleUpdate()
{
    // Only the outermost end runs the deferred work, and only when there is a memo; for example,
    // two nested begins need two ends.
    if (--StyleUpdateCount > 0 || !Memo)
        return;
    // The flag is cleared before reparsing, so a reparse that throws is not repeated by a later
    // end.
    if (ReparsePending) {
        ReparsePending = false;
        Memo->GetTextSource()->ReparseAll();
        Memo->UpdateCaret();
    }
    // Metrics, scroll bars and the caret are refreshed on every outermost end, whether a reparse
    // was pending or not.
    Memo->UpdateMonoWidth();
    Memo->ResetLineHeight();
    Memo->UpdateScrollBars(false);
    Memo->UpdateCaret();
}

void TTextStyles::Assign(TPersistent* Source)
{
    // Copying the items fires many style changes, and the wrapper folds them into a single update.
    WithStyleUpdate(this, [&] { TDCNamedItems::Assign(Source); });
}

Integer TTextStyles::MaxCharWidth() const
{
    // The result is -1 for an empty table; otherwise it is the largest average character width
    // among the styles' fonts.
    Integer widest = -1;
    for (Integer i = 0; i < GetCount(); ++i)
        widest = std::max(widest, GetFontAveCharWidth(GetItem(i)->GetFont()));
    return widest;
}

Integer TTextStyles::MaxTextHeight() const
{
    Integer highest = -1;
    for (Integer i = 0; i < GetCount(); ++i)
        highest = std::max(highest, GetFontTextHeight(GetItem(i)->GetFont()));
    return highest;
}

void TTextStyles::UpdateFromMemo()
{
    WithStyleUpdate(this, [&] {
        for (Integer i = 0; i < GetCount(); ++i) {
            TTextStyle* style = GetItem(i);
            if (style->GetUseMemoColor())
                style->CopyMemoColor();
            if (style->GetUseMemoFont())
                style->CopyMemoFont();
            // This runs for every style, including those with their own font, so all styles keep
            // the owner's typeface and size without counting it as a font edit.
            style->CopyMemoFontNameAndSize();
        }
    });
}
