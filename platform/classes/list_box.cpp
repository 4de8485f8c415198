/*
 * Implements the list box's strings in TListBoxStrings and draws, scrolls and selects them itself.
 * Adding, inserting or deleting through the items sends the control an LB_ message, with the
 * item's object parked in PendingObject. DefaultHandler passes those messages to StoreItem, which
 * stores the change through the TStringList base and then shifts ItemIndex and clamps TopIndex.
 * TopIndex, ItemHeight and the client height decide which rows paint and what the vertical bar
 * shows. FitToItems and UpdateScrollBar keep these in step and wait while an update bracket is
 * open. Key, character and mouse input also reach DefaultHandler and select through SelectByUser,
 * which fires Click.
 */
#include "platform/classes/list_box.h"

#include "platform/system/text.h"

#include "platform/classes/control_paint.h"

#include "platform/classes/text_case.h"
#include "platform/classes/text_measure.h"
#include "platform/classes/typinfo.h"
#include "platform/system/messages.h"
#include "platform/system/scroll_bars.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/canvas.h"
#include "platform/classes/brush.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_styles.h"

#include <algorithm>
#include <utility>

namespace {

// This is the result of the find messages when nothing matches.
constexpr NativeInt LB_ERR = -1;

bool ItemStartsWith(const std::string& Item, const std::string& Prefix)
{
    // AnsiStartsText takes the prefix first and the item second.
    return AnsiStartsText(Prefix, Item);
}

bool EqualsText(const std::string& Item, const std::string& Text)
{
    return AnsiSameText(Item, Text);
}

} // namespace

TListBoxStrings::TListBoxStrings(TListBox* AListBox) : ListBox(AListBox)
{
    // The system's list box keeps equal strings.
    SetDuplicates(dupAccept);
}

void TListBoxStrings::InsertObject(Integer Index, const std::string& S, TObject* AObject)
{
    // The message carries only the text, so the object waits here until StoreItem takes it and
    // resets the field.
    PendingObject = AObject;
    ListBox->Perform(LB_INSERTSTRING, static_cast<NativeUInt>(Index), reinterpret_cast<NativeInt>(S.c_str()));
}

Integer TListBoxStrings::AddObject(const std::string& S, TObject* AObject)
{
    PendingObject = AObject;
    // The result is the index StoreItem reports, which for a sorted list is where the item landed,
    // not its end position.
    return static_cast<Integer>(ListBox->Perform(LB_ADDSTRING, 0, reinterpret_cast<NativeInt>(S.c_str())));
}

void TListBoxStrings::Delete(Integer Index)
{
    ListBox->Perform(LB_DELETESTRING, static_cast<NativeUInt>(Index), 0);
}

// Redrawing stays off for the whole bracket; the end shows the result once.
void TListBoxStrings::SetUpdateState(bool Updating)
{
    // The flag is set even without a window, so FitToItems clamps loosely and UpdateScrollBar
    // waits until the bracket ends.
    ListBox->ItemsUpdating = Updating;
    if (!ListBox->HandleAllocated())
        return;
    SendMessage(ListBox->GetHandle(), WM_SETREDRAW, Updating ? 0 : 1, 0);
    if (!Updating)
        ListBox->FitToItems();
}

void TListBoxStrings::Clear()
{
    inherited::Clear();
    // Clearing bypasses the item messages, so the selection and top item are reset here.
    ListBox->ItemsCleared();
}

TListBox::TListBox(TComponent* AOwner) : TCustomControl(AOwner), Items(std::make_unique<TListBoxStrings>(this))
{
    ControlStyle = TControlStyle{csSetCaption, csDoubleClicks, csOpaque};
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 121, 97);
}

TListBox::~TListBox()
{
    Destroying();
}

void TListBox::ItemInserted(int Index)
{
    // With ItemIndex 3, an insert at 2 or 3 moves the selection to 4, while an insert at 4 leaves
    // it at 3.
    if (ItemIndex >= Index)
        ++ItemIndex;
    FitToItems();
}

void TListBox::ItemDeleted(int Index)
{
    // Deleting the selected item leaves nothing selected, and deleting above it shifts it up by
    // one.
    if (ItemIndex == Index)
        ItemIndex = -1;
    else if (ItemIndex > Index)
        --ItemIndex;
    FitToItems();
}

void TListBox::ItemsCleared()
{
    ItemIndex = -1;
    TopIndex = 0;
    FitToItems();
}

// The default handling of the item messages: the change is stored.
void TListBox::StoreItem(TMessage& Message)
{
    // The object is taken and the field cleared in one step, so a later message cannot pick up a
    // stale object.
    TObject* object = std::exchange(Items->PendingObject, nullptr);
    const std::string text = Message.LParam ? reinterpret_cast<const char*>(Message.LParam) : "";
    const auto index = static_cast<Integer>(static_cast<NativeInt>(Message.WParam));
    switch (Message.Msg) {
    // The base-class calls are qualified so that the overrides, which send these messages, are not
    // entered again.
    case LB_ADDSTRING: Message.Result = Items->TStringList::AddObject(text, object); break;
    case LB_INSERTSTRING:
        Items->TStringList::InsertObject(index, text, object);
        Message.Result = index;
        break;
    default:
        // DefaultHandler routes only three messages here, so this case is LB_DELETESTRING; its
        // result is the new count, and the return skips ItemInserted.
        Items->TStringList::Delete(index);
        ItemDeleted(index);
        Message.Result = GetCount();
        return;
    }
    ItemInserted(static_cast<int>(Message.Result));
}

void TListBox::SetStyle(TListBoxStyle Value)
{
    if (Value == Style)
        return;
    Style = Value;
    // The owner-draw style is a window style set in CreateParams, so it takes a new window.
    RecreateWnd();
    Invalidate();
}

void TListBox::SetItemIndex(int Value)
{
    // For example, with 5 items both SetItemIndex(5) and SetItemIndex(-7) select nothing.
    if (Value < 0 || Value >= GetCount())
        Value = -1;
    if (Value == ItemIndex)
        return;
    ItemIndex = Value;
    MakeVisible(Value);
    Invalidate();
}

int TListBox::GetItemHeight() const
{
    return ItemHeight > 0 ? ItemHeight : FontLineHeight(GetFont());
}

void TListBox::SetItemHeight(int Value)
{
    // A negative height is stored as 0, which falls back to the font's line height.
    ItemHeight = std::max(Value, 0);
    FitToItems();
}

void TListBox::SetTopIndex(int Value)
{
    Value = std::clamp(Value, 0, LastTopIndex());
    if (Value == TopIndex)
        return;
    TopIndex = Value;
    UpdateScrollBar();
    Invalidate();
}

// Without a window there is no height yet; any item may be the top one.
int TListBox::LastTopIndex()
{
    // With 20 items and 7 visible, the last top index is 13. Without a window it is 19.
    return std::max(GetCount() - (HandleAllocated() ? VisibleItemCount() : 1), 0);
}

// Inside an update bracket the top item only stays an item; the bracket's
// end fits the rest.
void TListBox::FitToItems()
{
    // During a bracket the top only has to stay an item, since the visible count may still change
    // before the end.
    TopIndex = std::clamp(TopIndex, 0, ItemsUpdating ? std::max(GetCount() - 1, 0) : LastTopIndex());
    UpdateScrollBar();
    Invalidate();
}

void TListBox::UpdateScrollBar()
{
    if (!HandleAllocated() || ItemsUpdating)
        return;
    SCROLLINFO info;
    // SIF_DISABLENOSCROLL keeps the bar shown but disabled instead of hidden when every item fits.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | (KeepsScrollBar ? SIF_DISABLENOSCROLL : 0);
    info.nMax = std::max(GetCount() - 1, 0);
    // A page of the visible count over a range of Count - 1 puts the thumb's last position at
    // LastTopIndex.
    info.nPage = VisibleItemCount();
    info.nPos = TopIndex;
    SetScrollInfo(GetHandle(), SB_VERT, info, true);
}

void TListBox::WMVScroll(TMessage& Message)
{
    // A page step is one row short of the visible count, so one row stays in view, and it is at
    // least 1.
    const int page = std::max(VisibleItemCount() - 1, 1);
    int target = TopIndex;
    switch (LOWORD(Message.WParam)) {
    case SB_LINEUP: target = TopIndex - 1; break;
    case SB_LINEDOWN: target = TopIndex + 1; break;
    case SB_PAGEUP: target = TopIndex - page; break;
    case SB_PAGEDOWN: target = TopIndex + page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message carries 16 bits; the bar holds the whole position.
        SCROLLINFO info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(GetHandle(), SB_VERT, info);
        target = info.nTrackPos;
        break;
    }
    case SB_TOP: target = 0; break;
    // Count is beyond any valid top; SetTopIndex clamps it to LastTopIndex.
    case SB_BOTTOM: target = GetCount(); break;
    default: return;
    }
    SetTopIndex(target);
}

int TListBox::VisibleItemCount()
{
    // Only whole rows count: a client height of 100 with rows 16 high gives 6.
    return std::max(GetClientHeight() / GetItemHeight(), 1);
}

void TListBox::MakeVisible(int Index)
{
    if (Index < 0)
        return;
    // With TopIndex 0 and 6 visible, index 8 sets the top to 3, making 8 the last row.
    if (Index < TopIndex)
        SetTopIndex(Index);
    else if (Index >= TopIndex + VisibleItemCount())
        SetTopIndex(Index - VisibleItemCount() + 1);
}

void TListBox::SetSorted(bool Value)
{
    if (Value == GetSorted())
        return;
    Items->SetSorted(Value);
    // Sorting reorders the items, so the old index no longer names the same item.
    ItemIndex = -1;
    RecreateWnd();
    Invalidate();
}

// A new window starts without the bar the items need. A class that asks
// for the bar in its window style keeps it, disabled while nothing scrolls.
void TListBox::CreateWnd()
{
    inherited::CreateWnd();
    // This reads the style the window actually got, including anything a descendant's CreateParams
    // added.
    KeepsScrollBar = (GetWindowLong(GetHandle(), GWL_STYLE) & WS_VSCROLL) != 0;
    FitToItems();
}

void TListBox::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    Params.Style |= LBS_NOTIFY | LBS_HASSTRINGS;
    if (Style == lbOwnerDrawFixed)
        Params.Style |= LBS_OWNERDRAWFIXED;
    else if (Style == lbOwnerDrawVariable)
        Params.Style |= LBS_OWNERDRAWVARIABLE;
    if (GetSorted())
        Params.Style |= LBS_SORT;
}

int TListBox::ItemAtPos(TPoint Pos, bool Existing)
{
    const TRect client = GetClientRect();
    if (client.Contains(Pos)) {
        // With TopIndex 2, rows 16 high and Pos.Y 35, the item is 2 + 2 = 4.
        const int index = TopIndex + Pos.Y / GetItemHeight();
        if (index < GetCount())
            return index;
    }
    return Existing ? -1 : GetCount();
}

TRect TListBox::ItemRect(int Index) const
{
    const int h = GetItemHeight();
    const int top = (Index - TopIndex) * h;
    return TRect{0, top, const_cast<TListBox*>(this)->GetClientWidth(), top + h};
}

int TListBox::FindFrom(int Start, bool (*Match)(const std::string& Item, const std::string& Text),
                       const std::string& Text) const
{
    const int count = GetCount();
    // A valid Start searches from the item after it, so Start 2 looks at 3 first; -1 or any
    // out-of-range Start searches from 0.
    const int first = Start < 0 || Start >= count ? 0 : Start + 1;
    const auto matches = [&](const std::string& Item) { return Match(Item, Text); };
    const int found = Items->FindStored(first, matches);
    // Nothing from First on matches, so a match from the top lies before it.
    return found >= 0 || first == 0 ? found : Items->FindStored(0, matches);
}

int TListBox::FindString(const std::string& Prefix, int Start) const
{
    return FindFrom(Start, &ItemStartsWith, Prefix);
}

int TListBox::FindStringExact(const std::string& Text, int Start) const
{
    return FindFrom(Start, &EqualsText, Text);
}

// The user's selection notifies even when it lands on the selected item, as
// a click on the system's list box does.
void TListBox::SelectByUser(int Index)
{
    SetItemIndex(Index);
    Click();
}

void TListBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    // Asking for arrows and characters keeps the dialog from using them for its own navigation.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: {
        const std::string text = Message.LParam ? reinterpret_cast<const char*>(Message.LParam) : "";
        const int start = static_cast<int>(static_cast<NativeInt>(Message.WParam));
        const int found = Message.Msg == LB_FINDSTRING ? FindString(text, start) : FindStringExact(text, start);
        // The -1 from the search becomes the message's LB_ERR.
        Message.Result = found < 0 ? LB_ERR : found;
        return;
    }
    case CN_DRAWITEM: CNDrawItem(Message); return;
    case WM_VSCROLL: WMVScroll(Message); return;
    case WM_SIZE:
    case CM_FONTCHANGED:
        // Another height holds another count of items: the last page stays full.
        inherited::Dispatch(Message);
        FitToItems();
        return;
    default: inherited::Dispatch(Message);
    }
}

// The list box's own handling of the input that its key and mouse events
// left to it.
void TListBox::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_KEYDOWN: KeyNavigate(Message); return;
    case WM_CHAR: CharSearch(Message); return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: MouseSelect(Message); return;
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING: StoreItem(Message); return;
    default: inherited::DefaultHandler(Message);
    }
}

void TListBox::KeyNavigate(TMessage& Message)
{
    const int page = std::max(VisibleItemCount() - 1, 1);
    int target = ItemIndex;
    switch (Message.WParam) {
    case VK_UP: target = std::max(ItemIndex - 1, 0); break;
    // Going down from -1 gives 0, and going up from -1 also clamps to 0, so either key selects the
    // first item when nothing is selected.
    case VK_DOWN: target = ItemIndex + 1; break;
    case VK_PRIOR: target = std::max(ItemIndex - page, 0); break;
    case VK_NEXT: target = ItemIndex + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = GetCount() - 1; break;
    // Other keys go on to the inherited default handling.
    default: inherited::DefaultHandler(Message); return;
    }
    // In an empty list the target becomes -1, and nothing is selected.
    target = std::min(target, GetCount() - 1);
    if (target >= 0 && target != ItemIndex)
        SelectByUser(target);
}

void TListBox::CharSearch(TMessage& Message)
{
    const auto ch = static_cast<unsigned char>(Message.WParam);
    // Control characters below space, such as Tab and Enter, do not search.
    if (ch < 0x20)
        return;
    // The search starts after the current item, so pressing the same letter again moves on to the
    // next item that starts with it.
    const int found = FindString(std::string(1, static_cast<char>(ch)), ItemIndex);
    if (found >= 0 && found != ItemIndex)
        SelectByUser(found);
}

void TListBox::MouseSelect(TMessage& Message)
{
    const int index = ItemAtPos(TPoint{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)}, true);
    if (index >= 0)
        SelectByUser(index);
    // DblClick fires even when the click missed every item.
    if (Message.Msg == WM_LBUTTONDBLCLK)
        DblClick();
}

void TListBox::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const TRect client = GetClientRect();
    FillWith(canvas, client, GetColor());
    const int h = GetItemHeight();
    // Painting stops at the last item or at the first row that starts below the client area.
    for (int i = TopIndex; i < GetCount() && (i - TopIndex) * h < client.Bottom; ++i) {
        const TRect row = ItemRect(i);
        const bool selected = i == ItemIndex;
        if (Style != lbStandard) {
            DRAWITEMSTRUCT item;
            item.CtlType = ODT_LISTBOX;
            item.itemID = static_cast<UINT>(i);
            item.itemState = (selected ? ODS_SELECTED : 0) | (selected && Focused() ? ODS_FOCUS : 0) |
                             (GetEnabled() ? 0 : ODS_DISABLED);
            item.hwndItem = GetHandle();
            item.hDC = canvas->GetHandle();
            item.rcItem = row;
            // Owner-drawn rows go through the same CN_DRAWITEM path as a system draw request,
            // which Dispatch routes to CNDrawItem.
            Perform(CN_DRAWITEM, 0, reinterpret_cast<NativeInt>(&item));
            continue;
        }
        if (selected)
            FillWith(canvas, row, clHighlight);
        canvas->GetFont()->SetColor(selected ? clHighlightText : GetFont()->GetColor());
        // The 2-pixel inset matches DrawItem's TextOut.
        DrawCaption(canvas, Items->Get(i), TRect{row.Left + 2, row.Top, row.Right, row.Bottom},
                    DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER, GetEnabled());
    }
}

// The row's colours are preset for its state, so a handler that only
// fills and writes shows the selection.
void TListBox::CNDrawItem(TMessage& Message)
{
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
    TOwnerDrawState state;
    if (item.itemState & ODS_SELECTED)
        state.Include(odSelected);
    if (item.itemState & ODS_FOCUS)
        state.Include(odFocused);
    if (item.itemState & ODS_DISABLED)
        state.Include(odDisabled);
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    canvas->GetBrush()->SetColor(state.Contains(odSelected) ? clHighlight : GetColor());
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetFont()->SetColor(state.Contains(odSelected) ? clHighlightText : GetFont()->GetColor());
    DrawItem(static_cast<int>(item.itemID), item.rcItem, state);
    // Result 1 marks the draw request as handled.
    Message.Result = 1;
}

void TListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    if (OnDrawItem.Assigned()) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    TCanvas* canvas = GetCanvas();
    // FillRect uses the brush colour that CNDrawItem chose for the row's state.
    canvas->FillRect(Rect);
    canvas->TextOut(Rect.Left + 2, Rect.Top, Items->Get(Index));
}

// The published list gives OnDrawItem the same member for reading and writing.
PUBLISH_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable)

BEGIN_PUBLISHED(TListBox)
    PROPERTY(ItemHeight, GetItemHeight, SetItemHeight),
    PROPERTY(Items, GetItems, SetItems),
    PROPERTY(Sorted, GetSorted, SetSorted).Default(false),
    PROPERTY(Style, GetStyle, SetStyle).Default(lbStandard),
    PROPERTY(OnDrawItem, OnDrawItem, OnDrawItem),
END_PUBLISHED
