/*
 * Implements tab sheets and the page control that holds them. The control keeps its own Pages
 * list, which CM_CONTROLCHANGE keeps up to date when a sheet's parent changes, and an ActivePage
 * that is the only sheet shown. The tab-control overrides count only pages whose TabVisible is
 * true, so tab and page indexes differ once a page hides its tab. Sheets use friendship to reach
 * MovePage and FindNextPage.
 */
#include "platform/classes/page_control.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/typinfo.h"

#include <algorithm>

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner)
{
    ControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetAlign(alClient);
    // A new sheet stays hidden until a page control makes it active.
    SetVisible(false);
}

TTabSheet::~TTabSheet()
{
    Destroying();
    SetParent(nullptr);
}

TPageControl* TTabSheet::GetPageControl() const
{
    return dynamic_cast<TPageControl*>(GetParent());
}

void TTabSheet::SetPageControl(TPageControl* Value)
{
    SetParent(Value);
}

void TTabSheet::SetTabVisible(bool Value)
{
    if (Value == TabVisible)
        return;
    TabVisible = Value;
    if (TPageControl* pc = GetPageControl()) {
        // The page losing its tab is already skipped by FindNextPage, so activity passes to
        // another tabbed page, or to nil, which hides every page.
        if (!Value && pc->GetActivePage() == this)
            pc->SetActivePage(pc->FindNextPage(this, true));
        pc->Realign();
        pc->Invalidate();
    }
}

int TTabSheet::GetPageIndex() const
{
    const TPageControl* pc = GetPageControl();
    if (!pc)
        return -1;
    const auto it = std::find(pc->Pages.begin(), pc->Pages.end(), this);
    return static_cast<int>(it - pc->Pages.begin());
}

void TTabSheet::SetPageIndex(int Value)
{
    if (TPageControl* pc = GetPageControl())
        pc->MovePage(this, Value);
}

BEGIN_PUBLISHED(TTabSheet)
    PROPERTY(PageIndex, GetPageIndex, SetPageIndex).Stored(false),
    PROPERTY(TabVisible, GetTabVisible, SetTabVisible).Default(true),
END_PUBLISHED

TPageControl::TPageControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}

void TPageControl::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_CONTROLCHANGE)
        CMControlChange(Message);
    inherited::Dispatch(Message);
}

void TPageControl::CMControlChange(TMessage& Message)
{
    // WParam carries the child control and a non-zero LParam means it was inserted. Children that
    // are not sheets are ignored.
    auto* sheet = dynamic_cast<TTabSheet*>(reinterpret_cast<TControl*>(Message.WParam));
    if (!sheet)
        return;
    if (Message.LParam) {
        Pages.push_back(sheet);
        // A sheet becomes active on insertion only when none is active and it has a tab. Every
        // other sheet is hidden.
        if (!ActivePage && sheet->GetTabVisible())
            SetActivePage(sheet);
        else
            sheet->SetVisible(false);
        return;
    }
    if (ActivePage == sheet) {
        // The successor is found while the sheet is still listed. ActivePage is cleared before
        // SetActivePage so the departing sheet is not hidden through it. With only this sheet
        // tabbed, the search wraps back to it, which gives nil.
        TTabSheet* next = FindNextPage(sheet, true);
        ActivePage = nullptr;
        std::erase(Pages, sheet);
        SetActivePage(next == sheet ? nullptr : next);
    } else {
        std::erase(Pages, sheet);
    }
}

void TPageControl::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    // Drops the pointer when the active page is removed as a component, without touching that
    // page.
    if (Operation == opRemove && AComponent == ActivePage)
        ActivePage = nullptr;
}

void TPageControl::MovePage(TTabSheet* Page, int Index)
{
    std::erase(Pages, Page);
    // The clamp uses the count after removal, so a large index appends. With three pages,
    // MovePage(p, 10) clamps to 2 and puts p last.
    Index = std::clamp(Index, 0, GetPageCount());
    Pages.insert(Pages.begin() + Index, Page);
    Invalidate();
}

void TPageControl::SetActivePage(TTabSheet* Value)
{
    if (Value && Value->GetPageControl() != this)
        throw EInvalidOperation(Consts::SCannotFocus);
    if (Value == ActivePage)
        return;
    TTabSheet* old = ActivePage;
    ActivePage = Value;
    // The new page is shown before the old one is hidden.
    if (Value)
        Value->SetVisible(true);
    if (old)
        old->SetVisible(false);
    Invalidate();
}

int TPageControl::GetActivePageIndex() const
{
    return ActivePage ? ActivePage->GetPageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int Value)
{
    // Any index out of range, -1 included, deactivates all pages rather than raising.
    SetActivePage(Value >= 0 && Value < GetPageCount() ? Pages[static_cast<std::size_t>(Value)] : nullptr);
}

std::vector<TTabSheet*> TPageControl::TabbedPages() const
{
    std::vector<TTabSheet*> tabbed;
    for (TTabSheet* p : Pages)
        if (p->GetTabVisible())
            tabbed.push_back(p);
    return tabbed;
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* Current, bool GoForward) const
{
    const int count = GetPageCount();
    if (count == 0)
        return nullptr;
    const auto it = std::find(Pages.begin(), Pages.end(), Current);
    // For a page that is not listed, the start is chosen so the first step lands on index 0 going
    // forward or on count-1 going back. The count steps visit every page once and end on Current,
    // so Current comes back when it is the only tabbed page.
    int at = it == Pages.end() ? (GoForward ? count - 1 : 0) : static_cast<int>(it - Pages.begin());
    for (int n = 0; n < count; ++n) {
        // Adding count-1 steps back one place without a negative remainder.
        at = (at + (GoForward ? 1 : count - 1)) % count;
        if (Pages[static_cast<std::size_t>(at)]->GetTabVisible())
            return Pages[static_cast<std::size_t>(at)];
    }
    return nullptr;
}

int TPageControl::TabCount() const
{
    return static_cast<int>(TabbedPages().size());
}

std::string TPageControl::TabCaption(int Index) const
{
    return TabbedPages().at(static_cast<std::size_t>(Index))->GetCaption();
}

int TPageControl::GetTabIndex() const
{
    const std::vector<TTabSheet*> tabbed = TabbedPages();
    const auto it = std::find(tabbed.begin(), tabbed.end(), ActivePage);
    // Is -1 when nothing is active or the active page has no tab.
    return it == tabbed.end() ? -1 : static_cast<int>(it - tabbed.begin());
}

void TPageControl::SetTabIndexSilently(int Index)
{
    const std::vector<TTabSheet*> tabbed = TabbedPages();
    // Index counts tabbed pages only, not all of Pages.
    SetActivePage(Index >= 0 && Index < static_cast<int>(tabbed.size()) ? tabbed[static_cast<std::size_t>(Index)]
                                                                         : nullptr);
}

BEGIN_PUBLISHED(TPageControl)
    PROPERTY(ActivePage, GetActivePage, SetActivePage),
    PROPERTY(OnChange, OnChange, OnChange),
    PROPERTY(OnChanging, OnChanging, OnChanging),
END_PUBLISHED
