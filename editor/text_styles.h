// The editor's style table: each position is a style index of the colour
// strings; a style gives the font, background and case its characters are
// painted with. Some styles drive the control's selection and search-match
// colours. The table saves and loads ".RGB" colour-scheme files.
#pragma once

#include "editor/memo_display.h"
#include "foundation/named_items.h"
#include "platform/system/cleanup_on_throw.h"

#include <memory>
#include <string>

class TCustomDCMemo;
class TTextStyles;

enum TUpdateMemoColors { mcNone, mcText, mcSelection, mcSearchMatch };
PUBLISH_ENUM(TUpdateMemoColors, mcNone, mcText, mcSelection, mcSearchMatch)

class TTextStyle : public TDCNamedItem {
    DECLARE_CLASS(TTextStyle, TDCNamedItem)
    DECLARE_PUBLISHED(TTextStyle)
public:
    // Follows the table owner's colour and font from the start.
    explicit TTextStyle(TCollection* ACollection);
    ~TTextStyle() override;

    TColor GetColor() const { return Color; }
    void SetColor(TColor Value);
    TMemoFont* GetFont() const { return Font.get(); }
    void SetFont(TMemoFont* Value) { Font->Assign(Value); }
    TBrush* GetBrush() const { return Brush.get(); }
    bool GetUseMemoFont() const { return UseMemoFont; }
    void SetUseMemoFont(bool Value);
    bool GetUseMemoColor() const { return UseMemoColor; }
    void SetUseMemoColor(bool Value);
    bool GetUpperCase() const { return UpperCase; }
    void SetUpperCase(bool Value);
    TUpdateMemoColors GetUpdateMemoColors() const { return UpdateMemoColors; }
    void SetUpdateMemoColors(TUpdateMemoColors Value);
    bool IsColorStored() const { return !UseMemoColor; }
    bool IsFontStored() const { return !UseMemoFont; }

    // Pushes the style into the control by UpdateMemoColors.
    void ApplyToMemo();
    void CopyMemoColor();
    void CopyMemoFont();
    // The owner's font name and size, as a copy that is not a font change.
    void CopyMemoFontNameAndSize();

private:
    friend class TTextStyles;
    TTextStyles* Styles() const;
    void FontChanged(TObject* Sender);
    void StyleChanged(bool Force);

    TColor Color = clWindow;
    std::unique_ptr<TMemoFont> Font;
    std::unique_ptr<TBrush> Brush;
    bool UseMemoFont = false;
    bool UseMemoColor = false;
    bool UpperCase = false;
    TUpdateMemoColors UpdateMemoColors = mcNone;
    // Set while the owner's font is copied in, which is no font change.
    bool CopyingFont = false;
};

class TTextStyles : public TDCNamedItems {
    DECLARE_CLASS(TTextStyles, TDCNamedItems)
public:
    // Memo: the control the table belongs to, or nil; OwnerFont: the font
    // styles that follow their owner copy (the control's, or the options').
    TTextStyles(TCustomDCMemo* AMemo, TFont* AOwnerFont);
    // For streaming a table of its own.
    TTextStyles(TComponent* AOwner, TClass ItemClass);

    TTextStyle* GetItem(Integer Index) const { return static_cast<TTextStyle*>(TCollection::GetItem(Index)); }
    TTextStyle* AddStyle(const std::string& Name, TColor FontColor, TColor BackColor, TFontStyles FontStyle,
                         TUpdateMemoColors UpdateMemoColors, bool UseMemoFont, bool UseMemoColor);
    void SetDefaults();
    void BeginStyleUpdate() { ++StyleUpdateCount; }
    void EndStyleUpdate();
    void Assign(TPersistent* Source) override;
    Integer MaxCharWidth() const;
    Integer MaxTextHeight() const;
    void UpdateFromMemo();
    // The ".RGB" file chosen in an open or save dialog; Cancel changes
    // nothing.
    void LoadFromFileDialog();
    void SaveToFileDialog();
    // A colour-scheme file read whole into a scratch table first; the table
    // is replaced only when the file read.
    void LoadSchemeFile(const std::string& FileName);
    void SaveSchemeFile(const std::string& FileName);

    TCustomDCMemo* GetMemo() const { return Memo; }
    TFont* GetOwnerFont() const { return OwnerFont; }
    TColor GetOwnerColor() const;
    bool InStyleUpdate() const { return StyleUpdateCount > 0; }
    void SetReparsePending() { ReparsePending = true; }

private:
    TCustomDCMemo* Memo = nullptr;
    TFont* OwnerFont = nullptr;
    Integer StyleUpdateCount = 0;
    bool ReparsePending = false;
};

// Runs Body inside a style update; when Body throws, the update is closed
// (its deferred work still runs, its own failure giving way to Body's) and
// Body's exception passes on.
template <class F>
void WithStyleUpdate(TTextStyles* Styles, F&& Body)
{
    Styles->BeginStyleUpdate();
    {
        const TCleanupOnThrow end([Styles] { Styles->EndStyleUpdate(); });
        Body();
    }
    Styles->EndStyleUpdate();
}
