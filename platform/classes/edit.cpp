/*
 * The edit keeps its selection as two indexes, Anchor and CaretAt, and every change of them goes
 * through Select, which clamps, places the caret and repaints. Keys, mouse presses and the EM_ and
 * clipboard messages all reduce to Select or ReplaceSelection; the latter rebuilds the whole text
 * and hands it to SetText. When the text changes, CMTextChanged collapses the selection and raises
 * OnChange. WMMouseButtonDown raises ClickFocus around the base's handling of a press, so that
 * DoEnter can tell a click's focus from any other.
 */
#include "platform/classes/edit.h"

#include "platform/classes/char_set.h"
#include "platform/classes/clipboard.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/typinfo.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_styles.h"

#include <string_view>

namespace {

// What a double click selects together: a run of word characters (ASCII
// letters and digits, "_" and the code page's upper half), of blanks, or of
// other marks.
int WordClassOf(char C)
{
    // The cast to unsigned char lets the test against 0x80 see the upper half of the code page
    // even where char is signed.
    const auto ch = static_cast<unsigned char>(C);
    if (ch == ' ' || ch == '\t')
        return 0;
    // Setting bit 0x20 folds the ASCII capitals onto the small letters, so that one range covers
    // both: 'Q' (0x51) becomes 'q' (0x71).
    const auto lower = static_cast<unsigned char>(ch | 0x20);
    return IsAsciiDigit(ch) || (lower >= 'a' && lower <= 'z') || ch == '_' || ch >= 0x80 ? 1 : 2;
}

// Where Ctrl+Left and Ctrl+Right go: the start of the word before From, or
// of the word after it, blanks skipped.
int WordLeftOf(const std::string& Text, int From)
{
    // Blanks are skipped first, then the run of whatever class comes before them. For "ab  cd"
    // from 4 the blanks take i to 2, and the letters take it on to 0.
    int i = From;
    while (i > 0 && WordClassOf(Text[static_cast<std::size_t>(i - 1)]) == 0)
        --i;
    const int cls = i > 0 ? WordClassOf(Text[static_cast<std::size_t>(i - 1)]) : 0;
    while (i > 0 && WordClassOf(Text[static_cast<std::size_t>(i - 1)]) == cls)
        --i;
    return i;
}

int WordRightOf(const std::string& Text, int From)
{
    const int length = static_cast<int>(Text.size());
    int i = From;
    // The run under From is skipped unless it is blanks, and then the blanks after it. For "ab
    // cd" from 0 this gives 2, then 4.
    const int cls = i < length ? WordClassOf(Text[static_cast<std::size_t>(i)]) : 0;
    while (i < length && cls != 0 && WordClassOf(Text[static_cast<std::size_t>(i)]) == cls)
        ++i;
    while (i < length && WordClassOf(Text[static_cast<std::size_t>(i)]) == 0)
        ++i;
    return i;
}

// A single-line edit takes what is pasted up to its first line end.
std::string PastedLine(const std::string& Text)
{
    // With no line end, find_first_of returns npos and substr keeps everything; "one\r\ntwo" gives
    // "one".
    return Text.substr(0, Text.find_first_of("\r\n"));
}

} // namespace

TEdit::TEdit(TComponent* AOwner) : TCustomControl(AOwner)
{
    ControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 121, 21);
}

void TEdit::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TEdit::SetSelStart(int Value)
{
    Select(Value, Value);
}

void TEdit::SetSelLength(int Value)
{
    const int start = GetSelStart();
    // A negative length counts as 0 and leaves the selection empty at its start.
    Select(start, start + std::max(Value, 0));
}

void TEdit::SelectAll()
{
    Select(0, static_cast<int>(GetText().size()));
}

std::string TEdit::GetSelText() const
{
    return GetText().substr(static_cast<std::size_t>(GetSelStart()), static_cast<std::size_t>(GetSelLength()));
}

void TEdit::Select(int NewAnchor, int NewCaret)
{
    const int length = static_cast<int>(GetText().size());
    // Both ends are kept within 0 and the length: Select(-3, 50) on a 5-character text selects (0,
    // 5).
    NewAnchor = std::clamp(NewAnchor, 0, length);
    NewCaret = std::clamp(NewCaret, 0, length);
    // An unchanged selection neither moves the caret nor repaints.
    if (NewAnchor == Anchor && NewCaret == CaretAt)
        return;
    Anchor = NewAnchor;
    CaretAt = NewCaret;
    PlaceCaret();
    Invalidate();
}

void TEdit::ReplaceSelection(const std::string& With)
{
    std::string text = GetText();
    std::string_view insert = With;
    const int start = GetSelStart();
    const int selected = GetSelLength();
    if (MaxLength > 0) {
        // Room is MaxLength less the text that survives the replacement. With MaxLength 5, "abcd"
        // and nothing selected, pasting "xyz" keeps only "x".
        const int kept = static_cast<int>(text.size()) - selected;
        insert = insert.substr(0, static_cast<std::size_t>(std::max(MaxLength - kept, 0)));
        // An empty With, as in a deletion, always goes ahead, even when the text is already at its
        // limit.
        if (insert.empty() && !With.empty())
            return; // full: the system's edit refuses the input and changes nothing
    }
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(selected), insert);
    SetText(text);
    // The caret goes after the inserted part, which may be shorter than With.
    SetSelStart(start + static_cast<int>(insert.size()));
}

// A program's selection comes before the focus: the keyboard's and the
// program's focus select everything, a click's does not.
void TEdit::DoEnter()
{
    // ClickFocus is true only while WMMouseButtonDown passes on a press.
    if (!ClickFocus)
        SelectAll();
    inherited::DoEnter();
}

void TEdit::KeyPress(char& Key)
{
    inherited::KeyPress(Key);
    // The switch reads Key after the inherited call, so a change it makes counts. A Key of 0
    // matches no case and is below 0x20, so nothing is typed.
    switch (static_cast<unsigned char>(Key)) {
    case '\b':
        if (GetSelLength() == 0)
            Select(CaretAt, CaretAt - 1);
        ReplaceSelection(std::string());
        return;
    case 0x01: SelectAll(); return;             // Ctrl+A
    case 0x03: Perform(WM_COPY, 0, 0); return;  // Ctrl+C
    case 0x16: Perform(WM_PASTE, 0, 0); return; // Ctrl+V
    case 0x18: Perform(WM_CUT, 0, 0); return;   // Ctrl+X
    default: break;
    }
    const auto ch = static_cast<unsigned char>(Key);
    // Control characters and DEL are not typed; bytes from 0x80 up are.
    if (ch >= 0x20 && ch != 0x7F)
        ReplaceSelection(std::string(1, Key));
}

void TEdit::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    const std::string text = GetText();
    const int length = static_cast<int>(text.size());
    const bool extend = Shift.Contains(ssShift);
    const bool word = Shift.Contains(ssCtrl);
    // Without Shift an arrow first drops a selection at its own end.
    const bool collapse = !extend && !word && GetSelLength() > 0;
    switch (Key) {
    case VK_LEFT:
        MoveCaret(collapse ? GetSelStart() : word ? WordLeftOf(text, CaretAt) : CaretAt - 1, extend);
        break;
    case VK_RIGHT:
        MoveCaret(collapse ? GetSelStart() + GetSelLength() : word ? WordRightOf(text, CaretAt) : CaretAt + 1,
                  extend);
        break;
    case VK_HOME: MoveCaret(0, extend); break;
    case VK_END: MoveCaret(length, extend); break;
    case VK_INSERT:
        // Ctrl+Insert copies and Shift+Insert pastes; with both held, the copy wins because Ctrl
        // is tested first.
        if (word)
            Perform(WM_COPY, 0, 0);
        else if (extend)
            Perform(WM_PASTE, 0, 0);
        break;
    case VK_DELETE:
        if (extend) {
            Perform(WM_CUT, 0, 0);
            break;
        }
        // With nothing selected, Delete takes the character after the caret; at the end the clamp
        // leaves nothing to take.
        if (GetSelLength() == 0)
            Select(CaretAt, CaretAt + 1);
        ReplaceSelection(std::string());
        break;
    default: break;
    }
}

void TEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    inherited::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    const int at = IndexAt(X);
    if (Shift.Contains(ssDouble)) {
        const std::string text = GetText();
        const int length = static_cast<int>(text.size());
        // The word is the run of the character just right of the boundary. Past the end, cls is
        // -1, which no character matches, so the selection stays empty.
        const int cls = at < length ? WordClassOf(text[static_cast<std::size_t>(at)]) : -1;
        int from = at, to = at;
        while (from > 0 && WordClassOf(text[static_cast<std::size_t>(from - 1)]) == cls)
            --from;
        while (to < length && WordClassOf(text[static_cast<std::size_t>(to)]) == cls)
            ++to;
        Select(from, to);
        // Dragging is cleared so that moving the mouse after a double click keeps the selected
        // word.
        Dragging = false;
        return;
    }
    // Shift+click keeps the anchor and extends the selection to the click.
    MoveCaret(at, Shift.Contains(ssShift));
    Dragging = true;
}

void TEdit::MouseMove(TShiftState Shift, int X, int Y)
{
    inherited::MouseMove(Shift, X, Y);
    if (Dragging)
        MoveCaret(IndexAt(X), true);
}

void TEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft)
        Dragging = false;
    inherited::MouseUp(Button, Shift, X, Y);
}

void TEdit::Change()
{
    OnChange(this);
}

void TEdit::Dispatch(TMessage& Message)
{
    // Messages missing from this table go to the base's Dispatch.
    static constexpr TMessageHandler<TEdit> table[] = {
        {CM_TEXTCHANGED, &TEdit::CMTextChanged},
        {WM_GETDLGCODE, &TEdit::WMGetDlgCode},
        {WM_SETFOCUS, &TEdit::WMSetFocus},
        {WM_KILLFOCUS, &TEdit::WMKillFocus},
        {WM_LBUTTONDOWN, &TEdit::WMMouseButtonDown},
        {WM_LBUTTONDBLCLK, &TEdit::WMMouseButtonDown},
        {EM_GETSEL, &TEdit::EMGetSel},
        {EM_SETSEL, &TEdit::EMSetSel},
        {WM_COPY, &TEdit::WMCopy},
        {WM_CUT, &TEdit::WMCut},
        {WM_PASTE, &TEdit::WMPaste},
        {WM_CLEAR, &TEdit::WMClear},
    };
    if (!DispatchToHandler(*this, table, Message))
        inherited::Dispatch(Message);
}

// The program's text drops the selection, the caret at the start.
void TEdit::CMTextChanged(TMessage& Message)
{
    // The text may now be shorter than the old start, hence the min.
    const int at = std::min(GetSelStart(), static_cast<int>(GetText().size()));
    Anchor = CaretAt = at;
    PlaceCaret();
    Invalidate(); // the text shows as it changes, on a display too
    Change();
    // The notice is passed on so that the base also sees the text change.
    inherited::Dispatch(Message);
}

void TEdit::WMGetDlgCode(TMessage& Message)
{
    // This asks for characters and arrow keys, so they reach the edit and do not move between
    // controls.
    Message.Result = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
}

void TEdit::WMMouseButtonDown(TMessage& Message)
{
    ClickFocus = true;
    // The destructor clears ClickFocus even when the base's handling throws.
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } reset{ClickFocus};
    inherited::Dispatch(Message);
}

// WParam and LParam, when not 0, point to ints that take the start and the
// end; the result holds them in its low and high words.
void TEdit::EMGetSel(TMessage& Message)
{
    const int start = GetSelStart();
    const int end = start + GetSelLength();
    if (Message.WParam)
        *reinterpret_cast<int*>(Message.WParam) = start;
    if (Message.LParam)
        *reinterpret_cast<int*>(Message.LParam) = end;
    // MAKELPARAM keeps 16 bits of each index; larger indexes come whole only through the pointers.
    Message.Result = MAKELPARAM(start, end);
}

// From WParam to LParam, the caret at LParam; an end of -1 is the text's
// end, a start of -1 drops the selection where it is.
void TEdit::EMSetSel(TMessage& Message)
{
    const int length = static_cast<int>(GetText().size());
    // Going through NativeInt makes a WParam holding -1 come out as -1, not as a large unsigned
    // value.
    const auto start = static_cast<int>(static_cast<NativeInt>(Message.WParam));
    const auto end = static_cast<int>(Message.LParam);
    if (start < 0)
        Select(CaretAt, CaretAt);
    else
        Select(start, end < 0 ? length : end);
}

void TEdit::WMCopy(TMessage&)
{
    // An empty selection leaves the clipboard as it is.
    if (GetSelLength() > 0)
        Clipboard().SetAsText(GetSelText());
}

void TEdit::WMCut(TMessage& Message)
{
    // The clear, like the copy, does nothing when the selection is empty.
    WMCopy(Message);
    WMClear(Message);
}

void TEdit::WMPaste(TMessage&)
{
    const std::string pasted = PastedLine(Clipboard().GetAsText());
    // A clipboard text that begins with a line end pastes nothing and changes nothing.
    if (!pasted.empty())
        ReplaceSelection(pasted);
}

void TEdit::WMClear(TMessage&)
{
    if (GetSelLength() > 0)
        ReplaceSelection(std::string());
}

BEGIN_PUBLISHED(TEdit)
    PROPERTY(Text, GetText, SetText),
    PROPERTY(MaxLength, GetMaxLength, SetMaxLength).Default(0),
    PROPERTY(OnChange, OnChange, OnChange),
END_PUBLISHED
