/*
 * Implements the global editor options. The constructor builds the sub-objects without a control,
 * and SetDefaults fills them and gives each SubObjectChanged as its change handler. Scalar setters
 * call Changed only when StoreChanged reports a new value. Object setters assign and then always
 * call Changed, and the three pen setters also cap the pen width at 2. Changed broadcasts to every
 * listener unless IsUpdatingOrLocal holds. A scheme style source answers font, color and style
 * lookups from the global instance.
 */
#include "editor/memo_env_options.h"

#include "editor/memo_env_listeners.h"
#include "editor/scheme_links.h"
#include "platform/classes/graphics_typinfo.h"
#include "platform/classes/library_object.h"
#include "platform/classes/store_changed.h"
#include "platform/system/cleanup_on_throw.h"

#include <algorithm>

// TextStyles receives Font.get(). This works only because Font is declared, and so initialized,
// before TextStyles; reordering those members would break it.
TMemoEnvOptions::TMemoEnvOptions()
    : GutterBrush(std::make_unique<TBrush>()), MarginPen(std::make_unique<TPen>()),
      LineSeparator(std::make_unique<TLineSeparator>(nullptr)),
      LineHighlight(std::make_unique<TLineHighlight>(nullptr)), Font(std::make_unique<TMemoFont>(this)),
      TextStyles(std::make_unique<TTextStyles>(nullptr, Font.get())),
      SpecialSymbols(std::make_unique<TSpecialSymbols>(nullptr))
{
}

TMemoEnvOptions::~TMemoEnvOptions() = default;

void TMemoEnvOptions::SetDefaults()
{
    // RunningDefaults makes SubObjectChanged ignore the change events fired by the setup calls
    // below. The cleanup guard clears the flag if a step throws, and the last line clears it on
    // normal exit.
    RunningDefaults = true;
    {
        const TCleanupOnThrow reset([this] { RunningDefaults = false; });
        const TNotifyEvent changed = TNotifyEvent::Bind<&TMemoEnvOptions::SubObjectChanged>(this);
        // Plain fields are written directly rather than through their setters, so no broadcast
        // happens here.
        MarginPos = 80;
        GutterWidth = 32;
        Options = TMemoOptions{moDrawMargin, moDrawGutter, moThumbTracking, moColorSyntax};
        KeyMapping = SDefaultKeyMapping;
        SetupBrush(GutterBrush.get(), changed);
        SetupPen(MarginPen.get(), changed);
        SetupPen(LineSeparator->GetPen(), changed);
        SetupPen(LineHighlight->GetPen(), changed);
        SetupBrush(LineHighlight->GetBrush(), changed);
        SetupMemoFont(Font.get(), changed);
        Color = clWindow;
        TextStyles->SetDefaults();
        // The handler is attached only after the style table has reset itself.
        TextStyles->OnChange = changed;
        UseMonoFont = true;
        ReadOnlyColor = clWindow;
        // A fresh TSpecialSymbols carries the default marks from its member initializers;
        // assigning it resets SpecialSymbols.
        TSpecialSymbols defaults(nullptr);
        SpecialSymbols->Assign(&defaults);
    }
    RunningDefaults = false;
}

void TMemoEnvOptions::SubObjectChanged(TObject*)
{
    if (!RunningDefaults)
        Changed();
}

void TMemoEnvOptions::Changed()
{
    if (IsUpdatingOrLocal())
        return;
    NotifyMemoEnvListeners();
}

void TMemoEnvOptions::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_LOADTEXTSTYLES)
        TextStyles->LoadFromFileDialog();
    else if (Message.Msg == CM_SAVETEXTSTYLES)
        TextStyles->SaveToFileDialog();
    else
        inherited::Dispatch(Message);
}

namespace {

// Only widths above 2 change. A width of 3 becomes 2, while 1 or a smaller value stays as it is.
void CapPenWidth(TPen* Pen)
{
    Pen->SetWidth(std::min(Pen->GetWidth(), 2));
}

} // namespace

void TMemoEnvOptions::SetOptions(TMemoOptions Value)
{
    if (StoreChanged(Options, Value))
        Changed();
}

void TMemoEnvOptions::SetKeyMapping(const std::string& Value)
{
    if (StoreChanged(KeyMapping, Value))
        Changed();
}

void TMemoEnvOptions::SetMarginPos(Integer Value)
{
    if (StoreChanged(MarginPos, Value))
        Changed();
}

void TMemoEnvOptions::SetGutterWidth(Integer Value)
{
    if (StoreChanged(GutterWidth, Value))
        Changed();
}

void TMemoEnvOptions::SetColor(TColor Value)
{
    if (StoreChanged(Color, Value))
        Changed();
}

void TMemoEnvOptions::SetUseMonoFont(bool Value)
{
    if (StoreChanged(UseMonoFont, Value))
        Changed();
}

void TMemoEnvOptions::SetReadOnlyColor(TColor Value)
{
    if (StoreChanged(ReadOnlyColor, Value))
        Changed();
}

// No comparison is made, so assigning equal values still broadcasts.
void TMemoEnvOptions::SetGutterBrush(TBrush* Value)
{
    GutterBrush->Assign(Value);
    Changed();
}

void TMemoEnvOptions::SetFont(TMemoFont* Value)
{
    Font->Assign(Value);
    Changed();
}

void TMemoEnvOptions::SetTextStyles(TTextStyles* Value)
{
    TextStyles->Assign(Value);
    Changed();
}

void TMemoEnvOptions::SetSpecialSymbols(TSpecialSymbols* Value)
{
    SpecialSymbols->Assign(Value);
    Changed();
}

void TMemoEnvOptions::SetMarginPen(TPen* Value)
{
    MarginPen->Assign(Value);
    // The cap is applied after the assign, so a wider source pen is stored capped.
    CapPenWidth(MarginPen.get());
    Changed();
}

void TMemoEnvOptions::SetLineSeparator(TLineSeparator* Value)
{
    LineSeparator->Assign(Value);
    CapPenWidth(LineSeparator->GetPen());
    Changed();
}

void TMemoEnvOptions::SetLineHighlight(TLineHighlight* Value)
{
    LineHighlight->Assign(Value);
    CapPenWidth(LineHighlight->GetPen());
    Changed();
}

TMemoEnvOptions* GetMemoEnvOptions()
{
    return GetGlobalOptions<TMemoEnvOptions>();
}

namespace {

// The schemes' view of the global options; the options are made on the
// first question.
class TEnvStyleSource final : public ISchemeStyleSource {
public:
    const TFont& GetFont() const override { return *GetMemoEnvOptions()->GetFont(); }
    TColor GetColor() const override { return GetMemoEnvOptions()->GetColor(); }
    // The name is copied into a std::string for IndexOfName. When no style matches, the result is
    // false and Style is left untouched. Otherwise four fields are copied from the found style.
    bool FindStyle(std::string_view Name, TSchemeStyle& Style) const override
    {
        TTextStyles* styles = GetMemoEnvOptions()->GetTextStyles();
        const Integer index = styles->IndexOfName(std::string(Name));
        if (index < 0)
            return false;
        const TTextStyle* style = styles->GetItem(index);
        Style.FontColor = style->GetFont()->GetColor();
        Style.FontStyle = style->GetFont()->GetStyle();
        Style.BackColor = style->GetColor();
        Style.UseControlColor = style->GetUseMemoColor();
        return true;
    }
};

constinit TLibraryObject<TEnvStyleSource> EnvStyleSource;

} // namespace

void InstallMemoEnvStyleSource()
{
    SetSchemeStyleSource(EnvStyleSource.Get());
}

void RemoveMemoEnvStyleSource()
{
    // Another installed source is left in place; only this one is removed.
    if (GetSchemeStyleSource() == EnvStyleSource.Get())
        SetSchemeStyleSource(nullptr);
}

// ColorSchema names the public field for both reading and writing. No setter of this class runs
// for it, so writing it does not call Changed.
BEGIN_PUBLISHED(TMemoEnvOptions)
    PROPERTY(Options, GetOptions, SetOptions),
    PROPERTY(KeyMapping, GetKeyMapping, SetKeyMapping),
    PROPERTY(MarginPos, GetMarginPos, SetMarginPos),
    PROPERTY(GutterWidth, GetGutterWidth, SetGutterWidth),
    PROPERTY(GutterBrush, GetGutterBrush, SetGutterBrush),
    PROPERTY(MarginPen, GetMarginPen, SetMarginPen),
    PROPERTY(LineSeparator, GetLineSeparator, SetLineSeparator),
    PROPERTY(LineHighlight, GetLineHighlight, SetLineHighlight),
    PROPERTY(Font, GetFont, SetFont),
    PROPERTY(TextStyles, GetTextStyles, SetTextStyles),
    PROPERTY(Color, GetColor, SetColor).As(ColorTypeInfo()),
    PROPERTY(UseMonoFont, GetUseMonoFont, SetUseMonoFont).Default(true),
    PROPERTY(ReadOnlyColor, GetReadOnlyColor, SetReadOnlyColor).As(ColorTypeInfo()),
    PROPERTY(SpecialSymbols, GetSpecialSymbols, SetSpecialSymbols),
    PROPERTY(ColorSchema, ColorSchema, ColorSchema),
END_PUBLISHED
