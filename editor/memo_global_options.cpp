// A control that follows the global editor options.
#include "editor/dc_memo.h"

#include "editor/memo_env_options.h"
#include "foundation/published_copy.h"

void TCustomDCMemo::SetUseGlobalOptions(bool Value)
{
    // Turning the flag off keeps the values copied so far. Turning it on copies the global options
    // at once, before the flag is set.
    if (Value == UseGlobalOptions)
        return;
    if (Value)
        ApplyGlobalOptions();
    UseGlobalOptions = Value;
}

void TCustomDCMemo::ApplyGlobalOptions()
{
    WithStyleUpdate(GetTextStyles(), [&] {
        TMemoEnvOptions* options = GetMemoEnvOptions();
        CopyPublishedPropertiesByName(options, this,
                                      "KeyMapping,Options,MarginPos,GutterWidth,GutterBrush,MarginPen,"
                                      "LineSeparator,LineHighlight,Font,Color,TextStyles,UseMonoFont,"
                                      "UseReadOnlyColor,ReadOnlyColor,SpecialSymbols");
        // The color is written once more through SetColor after the bulk copy, and then the styles
        // are updated from the memo.
        SetColor(options->GetColor());
        GetTextStyles()->UpdateFromMemo();
    });
}
