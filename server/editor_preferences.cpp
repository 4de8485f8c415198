/*
 * Builds the editor-settings record with its own font and resets it or copies it field by field.
 * Keeps one global record that is made on first request and released by an explicit free call.
 */
#include "server/editor_preferences.h"

#include "platform/classes/font.h"

namespace {

// Freed by the library's unload step; reachable until then.
TTextEditorPreferences* Global = nullptr;

} // namespace

TTextEditorPreferences::TTextEditorPreferences() : Font(std::make_unique<TFont>())
{
    SetDefaults();
}

TTextEditorPreferences::~TTextEditorPreferences() = default;

void TTextEditorPreferences::SetDefaults()
{
    // Assigning a fresh TEditorSettingValues through the base reference resets every plain field
    // at once and leaves Font alone.
    static_cast<TEditorSettingValues&>(*this) = TEditorSettingValues();
    Font->SetColor(clWindowText);
    Font->SetName("Courier New");
    Font->SetPitch(fpDefault);
    Font->SetSize(10);
    Font->SetStyle({});
}

void TTextEditorPreferences::Assign(const TTextEditorPreferences& Source)
{
    // The slice copies only the plain fields; the font is copied property by property, so each
    // record keeps its own TFont.
    static_cast<TEditorSettingValues&>(*this) = Source;
    Font->SetColor(Source.Font->GetColor());
    Font->SetName(Source.Font->GetName());
    Font->SetPitch(Source.Font->GetPitch());
    Font->SetSize(Source.Font->GetSize());
    Font->SetStyle(Source.Font->GetStyle());
}

TTextEditorPreferences& GlobalEditorPreferences()
{
    // After FreeGlobalEditorPreferences, a later call makes a new record with the defaults.
    if (!Global)
        Global = new TTextEditorPreferences();
    return *Global;
}

void FreeGlobalEditorPreferences()
{
    delete Global;
    Global = nullptr;
}
