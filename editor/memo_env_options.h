// The library-wide editor options: one option object stored under
// "CodeEdit\", whose every change is broadcast as CM_ENVOPTIONSCHANGED to the
// editor controls and syntax parsers. Controls with UseGlobalOptions copy a
// fixed list of its properties; schemes read its fonts and styles.
#pragma once

#include "editor/dc_memo.h"
#include "editor/memo_display.h"
#include "editor/text_styles.h"
#include "foundation/option_ext.h"

#include <memory>
#include <string>

// Messages the options object answers with its style table's file dialogs.
constexpr Cardinal CM_LOADTEXTSTYLES = 0x7F6;
constexpr Cardinal CM_SAVETEXTSTYLES = 0x7F7;

class TMemoEnvOptions : public TOptionExt {
    DECLARE_CLASS(TMemoEnvOptions, TOptionExt)
    DECLARE_PUBLISHED(TMemoEnvOptions)
public:
    TMemoEnvOptions();
    ~TMemoEnvOptions() override;

    std::string GetRegistryKey() const override { return "CodeEdit\\"; }
    void Dispatch(TMessage& Message) override;

    TMemoOptions GetOptions() const { return Options; }
    void SetOptions(TMemoOptions Value);
    const std::string& GetKeyMapping() const { return KeyMapping; }
    void SetKeyMapping(const std::string& Value);
    Integer GetMarginPos() const { return MarginPos; }
    void SetMarginPos(Integer Value);
    Integer GetGutterWidth() const { return GutterWidth; }
    void SetGutterWidth(Integer Value);
    TBrush* GetGutterBrush() const { return GutterBrush.get(); }
    void SetGutterBrush(TBrush* Value);
    TPen* GetMarginPen() const { return MarginPen.get(); }
    void SetMarginPen(TPen* Value);
    TLineSeparator* GetLineSeparator() const { return LineSeparator.get(); }
    void SetLineSeparator(TLineSeparator* Value);
    TLineHighlight* GetLineHighlight() const { return LineHighlight.get(); }
    void SetLineHighlight(TLineHighlight* Value);
    TMemoFont* GetFont() const { return Font.get(); }
    void SetFont(TMemoFont* Value);
    TTextStyles* GetTextStyles() const { return TextStyles.get(); }
    void SetTextStyles(TTextStyles* Value);
    TColor GetColor() const { return Color; }
    void SetColor(TColor Value);
    bool GetUseMonoFont() const { return UseMonoFont; }
    void SetUseMonoFont(bool Value);
    TColor GetReadOnlyColor() const { return ReadOnlyColor; }
    void SetReadOnlyColor(TColor Value);
    TSpecialSymbols* GetSpecialSymbols() const { return SpecialSymbols.get(); }
    void SetSpecialSymbols(TSpecialSymbols* Value);
    std::string ColorSchema;

protected:
    void SetDefaults() override;
    void Changed() override;

private:
    void SubObjectChanged(TObject* Sender);

    Integer MarginPos = 80;
    Integer GutterWidth = 32;
    TMemoOptions Options;
    std::string KeyMapping;
    std::unique_ptr<TBrush> GutterBrush;
    std::unique_ptr<TPen> MarginPen;
    std::unique_ptr<TLineSeparator> LineSeparator;
    std::unique_ptr<TLineHighlight> LineHighlight;
    std::unique_ptr<TMemoFont> Font;
    TColor Color = clWindow;
    std::unique_ptr<TTextStyles> TextStyles;
    bool RunningDefaults = false;
    bool UseMonoFont = true;
    TColor ReadOnlyColor = clWindow;
    std::unique_ptr<TSpecialSymbols> SpecialSymbols;
};

// The global instance: made on first use, with its defaults, then loaded
// from the registry.
TMemoEnvOptions* GetMemoEnvOptions();
// Makes the scheme style source answer from the global options, which are
// made only on the first lookup.
void InstallMemoEnvStyleSource();
void RemoveMemoEnvStyleSource();
