// The editor settings mapped onto the control's options.
#include "server/text_view.h"

#include "platform/classes/canvas.h"
#include "platform/classes/exception.h"
#include "platform/system/dc.h"
#include "server/editor_preferences.h"
#include "textsource/text_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Adds or removes one option of a set, whatever the set's type.
template <class Set, class Element>
void Put(Set& Options, Element Option, bool On)
{
    if (On)
        Options.Include(Option);
    else
        Options.Exclude(Option);
}

// A value the control refuses keeps the control's value: applying settings
// never fails half-way.
template <class Step>
void Tolerant(Step&& Run)
{
    // Only Exception and its descendants are swallowed. Any other throw still leaves
    // ApplySettings.
    try {
        Run();
    } catch (const Exception&) {
    }
}

} // namespace

Integer PrintIndentPixels(double Inches, Integer PixelsPerInch)
{
    // nearbyint uses the current rounding mode, half to even by default. 0.5 inch at 5 dots per
    // inch gives 2, and 1.5 inches gives 8.
    const double pixels = std::nearbyint(Inches * static_cast<double>(PixelsPerInch));
    constexpr double low = std::numeric_limits<Integer>::min();
    constexpr double high = std::numeric_limits<Integer>::max();
    // NaN becomes 0. Infinities and huge values are clamped before the cast, since converting an
    // out-of-range double to an integer is undefined.
    if (std::isnan(pixels))
        return 0;
    return static_cast<Integer>(std::clamp(pixels, low, high));
}

void TTextView::AssignPreferences(const TTextEditorPreferences& Settings)
{
    Preferences->Assign(Settings);
    ApplySettings();
}

void TTextView::ApplySettings()
{
    const TTextEditorPreferences& p = *Preferences;

    // The whole set is applied at once, so a refusal keeps every old memo option, not just the
    // refused one.
    TMemoOptions options = GetOptions();
    Put(options, moDblClickLine, p.DoubleClickLine);
    Put(options, moColorSyntax, p.SyntaxHighlight);
    Put(options, moLineNumbers, p.ShowLineNumbers);
    Put(options, moOverwriteCaret, p.OverwriteCursorAsBlock);
    Put(options, moDisableDrag, p.DisableDragging);
    Put(options, moDrawSpecialSymbols, p.UseSpecialSymbols);
    Put(options, moBreakWordAtMargin, p.WrapAtMargin);
    Put(options, moDrawMargin, p.VisibleMargin);
    Tolerant([&] { SetOptions(options); });

    TStringsOptions editing = GetStringsOptions();
    Put(editing, soAutoIndent, p.AutoIndentMode);
    Put(editing, soSmartTab, p.SmartTab);
    Put(editing, soBackUnindents, p.BackspaceUnindents);
    Put(editing, soGroupUndo, p.GroupUndo);
    Put(editing, soBeyondFileEnd, p.CursorBeyondEOF);
    Put(editing, soPersistentBlocks, p.PersistentBlocks);
    Put(editing, soOverwriteBlocks, p.OverwriteBlocks);
    Put(editing, soFindTextAtCursor, p.FindTextAtCursor);
    // Inverted, because soLimitEOL stops the caret at the line end.
    Put(editing, soLimitEOL, !p.CursorBeyondEOL);
    Put(editing, soUseTabCharacter, p.UseTabCharacter);
    Put(editing, soCursorOnTabs, p.CursorOnTabs);
    Put(editing, soOptimalFill, p.OptimalFill);
    Tolerant([&] { SetStringsOptions(editing); });

    TDCPrintOptions printing = GetPrintOptions();
    Put(printing, poPrintHeader, p.PrintHeader);
    Put(printing, poLineNumbers, p.PrintLineNumbers);
    Put(printing, poPrintSyntax, p.PrintSyntax);
    Put(printing, poInColor, p.PrintInColour);
    Put(printing, poShowProgress, p.ShowPrintProgress);
    Put(printing, poWrapLines, p.WrapLinesForPrinting);
    SetPrintOptions(printing);

    Tolerant([&] { GetFont()->Assign(p.GetFont()); });
    Tolerant([&] { SetWordWrap(p.WordWrap); });
    Tolerant([&] { SetBlockIndent(p.BlockIndent); });
    Tolerant([&] { SetMarginPos(p.MarginWidth); });
    Tolerant([&] { SetTabStops(p.TabStops); });
    Tolerant([&] { SetColor(p.WindowColor); });
    // The printer indent is converted at the screen canvas's horizontal dots per inch.
    SetPrintIndent(PrintIndentPixels(p.PrintIndent, GetDeviceCaps(GetCanvas()->GetHandle(), LOGPIXELSX)));
    Tolerant([&] { SetKeyMapping(p.KeyMapping); });
    if (p.InsertMode)
        GetTextSource()->SelectInsertMode();
    else
        GetTextSource()->SelectOverwriteMode();
    // Options are read again after the earlier steps, so line numbers go onto the gutter only when
    // the control actually draws a gutter.
    TMemoOptions withGutter = GetOptions();
    Put(withGutter, moLineNumbersOnGutter, withGutter.Contains(moDrawGutter));
    Tolerant([&] { SetOptions(withGutter); });
    // The caret then reflects the insert or overwrite mode and the caret shape just chosen.
    UpdateCaret();
}
