/*
 * Runs the editor library's one-time set-up and shut-down. Start-up registers images, the memo env
 * style source, five key mappings, the hand cursor and the rich-text clipboard format. Shut-down
 * removes the style source and the font manager. The clipboard format id is kept in a file-local
 * and read back through GetRichTextFormat.
 */
#include "editor/editor_startup.h"

#include "editor/dc_memo.h"
#include "editor/editor_images.h"
#include "editor/memo_env_options.h"
#include "foundation/font_manager.h"
#include "foundation/keyboard_registry.h"
#include "platform/classes/screen.h"
#include "platform/system/clipboard.h"
#include "platform/system/cursor.h"
#include "textsource/input_line_form.h"

namespace {

// Stays 0 until InitEditorUnit has run, so GetRichTextFormat answers 0 before start-up.
UINT RichTextFormat = 0;

} // namespace

UINT GetRichTextFormat()
{
    return RichTextFormat;
}

void InitEditorUnit()
{
    RegisterEditorImages();
    InstallMemoEnvStyleSource();
    // All five key mappings are registered against this one memo class, each under its display
    // name.
    const TClass memo = TCustomDCMemo::StaticClass();
    RegisterKeyboardClass(memo, "Default", &TCustomDCMemo::DefaultKeyMapping);
    RegisterKeyboardClass(memo, "Classic", &TCustomDCMemo::ClassicKeyMapping);
    RegisterKeyboardClass(memo, "Brief", &TCustomDCMemo::BriefKeyMapping);
    RegisterKeyboardClass(memo, "Epsilon", &TCustomDCMemo::EpsilonKeyMapping);
    RegisterKeyboardClass(memo, "Visual Studio", &TCustomDCMemo::VisualStudioKeyMapping);
    // The cursor is loaded from the resource "MEMOHANDPT" and installed under crMemoHand.
    Screen->SetCursors(crMemoHand, LoadCursorResource("MEMOHANDPT"));
    RichTextFormat = RegisterClipboardFormat("Rich Text Format");
    InstallInputLineQuery();
}

void DoneEditorUnit()
{
    // Only the style source and the font manager are undone here; the images, keyboard classes and
    // clipboard format stay registered.
    RemoveMemoEnvStyleSource();
    DoneFontManager();
}
