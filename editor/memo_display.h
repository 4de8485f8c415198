// The small display settings an editor control owns, which the global editor
// options own too (without a control): the memo font, the line separator,
// the cursor-line highlight, the special-symbol marks and the gutter's
// background picture.
#pragma once

#include "foundation/control_background.h"
#include "platform/classes/brush.h"
#include "platform/classes/font.h"
#include "platform/classes/pen.h"
#include "platform/classes/persistent.h"
#include "platform/classes/typinfo.h"

#include <memory>
#include <string>
#include <string_view>

class TCustomDCMemo;
class TFiler;
class TStream;

// A plain font that knows its owner (a control, an option object or a style).
class TMemoFont : public TFont {
    DECLARE_CLASS(TMemoFont, TFont)
public:
    explicit TMemoFont(TPersistent* AOwner = nullptr) : Owner(AOwner) {}
    TPersistent* GetOwnerObject() const { return Owner; }

private:
    TPersistent* Owner;
};

// New pens, brushes and fonts take these values and the change handler.
void SetupPen(TPen* Pen, const TNotifyEvent& OnChange);
void SetupBrush(TBrush* Brush, const TNotifyEvent& OnChange);
void SetupMemoFont(TFont* Font, const TNotifyEvent& OnChange);

enum TSeparatorOption { moDrawLineSeparator, moWrappedLineSeparator };
using TSeparatorOptions = TSet<TSeparatorOption>;
PUBLISH_ENUM(TSeparatorOption, moDrawLineSeparator, moWrappedLineSeparator)

class TLineSeparator : public TPersistent {
    DECLARE_CLASS(TLineSeparator, TPersistent)
    DECLARE_PUBLISHED(TLineSeparator)
public:
    explicit TLineSeparator(TCustomDCMemo* AMemo);
    ~TLineSeparator() override;

    void Assign(TPersistent* Source) override;
    virtual void Changed();
    // In a control a width of 3 or more goes back to 2.
    void PenChanged(TObject* Sender);

    TPen* GetPen() const { return Pen.get(); }
    // Assigns, then caps the width at 2.
    void SetPen(TPen* Value);
    TSeparatorOptions GetOptions() const { return Options; }
    void SetOptions(TSeparatorOptions Value);

private:
    TCustomDCMemo* Memo;
    std::unique_ptr<TPen> Pen;
    TSeparatorOptions Options;
};

enum TShapeHighlightType { shDoubleLine, shSingleLine };
PUBLISH_ENUM(TShapeHighlightType, shDoubleLine, shSingleLine)

class TLineHighlight : public TPersistent {
    DECLARE_CLASS(TLineHighlight, TPersistent)
    DECLARE_PUBLISHED(TLineHighlight)
public:
    explicit TLineHighlight(TCustomDCMemo* AMemo);
    ~TLineHighlight() override;

    // Visible, Pen and Brush; Shape stays.
    void Assign(TPersistent* Source) override;
    virtual void Changed();

    TPen* GetPen() const { return Pen.get(); }
    void SetPen(TPen* Value) { Pen->Assign(Value); }
    TBrush* GetBrush() const { return Brush.get(); }
    void SetBrush(TBrush* Value) { Brush->Assign(Value); }
    bool GetVisible() const { return Visible; }
    void SetVisible(bool Value);
    TShapeHighlightType GetShape() const { return Shape; }
    void SetShape(TShapeHighlightType Value);

private:
    void PenChanged(TObject* Sender);
    void BrushChanged(TObject* Sender);

    TCustomDCMemo* Memo;
    std::unique_ptr<TPen> Pen;
    std::unique_ptr<TBrush> Brush;
    bool Visible = false;
    TShapeHighlightType Shape = shDoubleLine;
};

// The pilcrow of the ANSI code page.
inline constexpr std::string_view DefaultEOLString = "\xB6";

// The marks shown with moDrawSpecialSymbols. The two strings stream as the
// binary properties "EOLStringBinary" and "EOFStringBinary": a 32-bit
// little-endian count, then the bytes.
class TSpecialSymbols : public TPersistent {
    DECLARE_CLASS(TSpecialSymbols, TPersistent)
    DECLARE_PUBLISHED(TSpecialSymbols)
public:
    explicit TSpecialSymbols(TCustomDCMemo* AMemo);

    // Only from another TSpecialSymbols; anything else is ignored.
    void Assign(TPersistent* Source) override;
    void DefineProperties(TFiler* Filer) override;
    void Changed();

    const std::string& GetEOLString() const { return EOLString; }
    void SetEOLString(const std::string& Value);
    const std::string& GetEOFString() const { return EOFString; }
    void SetEOFString(const std::string& Value);
    char GetSpaceChar() const { return SpaceChar; }
    void SetSpaceChar(char Value);
    char GetTabChar() const { return TabChar; }
    void SetTabChar(char Value);

private:
    void ReadEOL(TStream* Stream);
    void WriteEOL(TStream* Stream);
    void ReadEOF(TStream* Stream);
    void WriteEOF(TStream* Stream);

    TCustomDCMemo* Memo;
    std::string EOLString{DefaultEOLString};
    std::string EOFString = "_";
    char SpaceChar = 0;
    char TabChar = 0;
};

// Reads a counted string of the binary stream form; a negative count or one
// beyond the bytes left is a read error.
std::string ReadCountedString(TStream* Stream);
void WriteCountedString(TStream* Stream, const std::string& Value);

// The memo's gutter background: the gutter's width, filled with the gutter
// brush, and the gutter edge drawn over a picture.
class TGutterBackground : public TControlBackground {
    DECLARE_CLASS(TGutterBackground, TControlBackground)
public:
    explicit TGutterBackground(TCustomDCMemo* AMemo);

    void GetBackgroundRect(TRect& R) override;
    TBrush* GetBackgroundBrush() override;
    void RenderBackground() override;

private:
    TCustomDCMemo* Memo;
};

// The gutter's right edge: InnerColor at column X and OuterColor at X + 1,
// from Rect.Top to Rect.Bottom, both included.
void DrawGutterEdge(TCanvas* Canvas, const TRect& Rect, int X, TColor OuterColor, TColor InnerColor);
