// The control's side of the key path: the code-parameter short cut, typed
// characters and the code-insight timer.
#include "editor/dc_memo.h"
#include "editor/memo_code_insight_room.h"

#include "editor/popup_hint.h"
#include "platform/system/keyboard.h"
#include "platform/system/timer.h"
#include "textsource/text_source.h"

#include <utility>

namespace {

// The code-insight popup delay runs on this timer of the control's window.
constexpr UINT_PTR HintTimerId = 2;

} // namespace

// Splits the short cut into key and shift and requires both to match exactly, so with a Ctrl+Space
// short cut Ctrl+Shift+Space is not caught.
bool TCustomDCMemo::IsCodeParameterKey(Word Key, TShiftState Shift)
{
    Word key = 0;
    TShiftState shift;
    ShortCutToKey(CodeInsight->CodeParameterShortCut, key, shift);
    return key == Key && shift == Shift;
}

bool TCustomDCMemo::IsHintChar(char& Ch)
{
    // The test is on the unsigned byte, so the control codes 0 to 31 are refused while 127 and
    // every byte from 128 up are accepted.
    return static_cast<unsigned char>(Ch) > 31;
}

void TCustomDCMemo::KeyDown(Word& Key, TShiftState Shift)
{
    // Cleared on each key down so a character remembered from an earlier key cannot eat this key's
    // character.
    SwallowChar = -1;
    if (IsCodeParameterKey(Key, Shift)) {
        Key = 0;
        StartHintTimer();
        return;
    }
    // Key is copied because the inherited handler may set it to 0; when it does and Alt is up, the
    // key's character is remembered so KeyPress drops it.
    const Word key = Key;
    inherited::KeyDown(Key, Shift);
    // With Alt the key's character would come as a system character, which
    // is never typed.
    if (Key == 0 && !Shift.Contains(ssAlt))
        SwallowChar = CharOfKeyDown(key, false);
}

// The short cut's character (a space for Ctrl+Space) is not typed; it arms
// the code-parameter hint instead.
void TCustomDCMemo::WMChar(TMessage& Message)
{
    if (IsCodeParameterKey(static_cast<Word>(Message.WParam), KeyDataToShiftState(Message.LParam))) {
        Message.WParam = 0;
        StartHintTimer();
        return;
    }
    inherited::Dispatch(Message);
}

void TCustomDCMemo::KeyPress(char& Key)
{
    // std::exchange resets SwallowChar to -1 on every call, so one key down swallows at most one
    // character; -1 never equals a byte value from 0 to 255.
    if (std::exchange(SwallowChar, -1) == static_cast<unsigned char>(Key)) {
        Key = 0;
        return;
    }
    const char ch = Key;
    inherited::KeyPress(Key);
    if (ch == 0)
        return;
    // Each typed character restarts the delay, so the popup comes HintDelay after the last
    // printable keystroke, and is not armed while the completion list shows.
    CancelHintTimer();
    if (OnHintPopup.Assigned() && !CodeInsight->PopupListVisible() && static_cast<unsigned char>(ch) > 31)
        StartHintTimer();
}

void TCustomDCMemo::CancelHintTimer()
{
    // Without a window handle StartHintTimer sets no timer either, so there is none to kill.
    if (HandleAllocated())
        KillTimer(GetHandle(), HintTimerId);
    if (Hint && Hint->GetAutoHide())
        Hint->HideHintWindow();
}

void TCustomDCMemo::StartHintTimer()
{
    // CompletionStart is taken from the cursor even when the timer cannot be set.
    CodeInsight->CompletionStart = GetTextSource()->GetCursor();
    if (HandleAllocated())
        SetTimer(GetHandle(), HintTimerId, static_cast<UINT>(CodeInsight->HintDelay));
}

bool TCustomDCMemo::ProcessChar(char Ch)
{
    const auto code = static_cast<unsigned char>(Ch);
    // Refused while a prefix has moved the sequence state off 0, and for control codes and 127, so
    // those are left to key handling.
    if (GetKeySequenceState() != 0 || code < 32 || code == 127)
        return false;
    TCustomMemoSource* source = GetTextSource();
    // The inner block ends before Close, so the default attribute and the zeroed sequence state
    // are restored before the update closes.
    TMemoUpdate update(*source, 5);
    {
        const Integer saved = source->GetDefaultAttribute();
        // Its destructor runs on every way out of the block, exceptions included, putting back the
        // saved default attribute and the sequence state 0.
        struct TRestore {
            TCustomDCMemo* Memo;
            TCustomMemoSource* Source;
            Integer Attribute;
            ~TRestore()
            {
                Source->SetDefaultAttribute(Attribute);
                Memo->SetKeySequenceState(0);
            }
        } restore{this, source, saved};
        source->SetDefaultAttribute(-1);
        // The typed character takes the attribute found at the cursor.
        source->SetDefaultAttribute(source->GetAttributeAt(source->GetCursor()));
        const TStringsOptions options = source->GetOptions();
        // The block is kept only with persistent blocks and overwrite mode together; its corners
        // are read before the deletes and the insert and set back after them.
        const bool keepBlock = options.Contains(soPersistentBlocks) && source->GetOverwriteMode();
        const TTextPos topLeft = source->GetTopLeft();
        const TTextPos bottomRight = source->GetBottomRight();
        // When DeleteSelectionOnInput returns false, the character falls back to the saved
        // attribute instead of the cursor's.
        if (!source->DeleteSelectionOnInput())
            source->SetDefaultAttribute(saved);
        if (source->GetOverwriteMode())
            source->DeleteChars(1);
        // The cursor moves past the character only if the insert succeeded.
        if (source->InsertText(std::string(1, Ch)))
            source->CursorRight();
        if (keepBlock)
            source->SetSelectionRect(topLeft, bottomRight);
        else if (!options.Contains(soPersistentBlocks) && !options.Contains(soOverwriteBlocks))
            source->SetSelectionType(stNone);
    }
    update.Close();
    return true;
}
