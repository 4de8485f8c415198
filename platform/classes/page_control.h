// The page control: a tab control whose tabs are its tab sheets. Only the
// active page is shown; a page whose TabVisible is false has no tab and is
// never shown.
#pragma once

#include "platform/classes/tab_control.h"

#include <vector>

class TPageControl;

class TTabSheet : public TWinControl {
    DECLARE_CLASS(TTabSheet, TWinControl)
    DECLARE_PUBLISHED(TTabSheet)
public:
    explicit TTabSheet(TComponent* AOwner);
    // Leaves the page control while still a sheet, so it picks the next page.
    ~TTabSheet() override;

    TPageControl* GetPageControl() const;
    // Moves the sheet to a page control (nil takes it out).
    void SetPageControl(TPageControl* Value);
    bool GetTabVisible() const { return TabVisible; }
    void SetTabVisible(bool Value);
    // The sheet's place among the pages; -1 outside a page control.
    int GetPageIndex() const;
    void SetPageIndex(int Value);

private:
    bool TabVisible = true;
};

class TPageControl : public TCustomTabControl {
    DECLARE_CLASS(TPageControl, TCustomTabControl)
    DECLARE_PUBLISHED(TPageControl)
public:
    explicit TPageControl(TComponent* AOwner);

    int GetPageCount() const { return static_cast<int>(Pages.size()); }
    TTabSheet* GetPage(int Index) const { return Pages.at(static_cast<std::size_t>(Index)); }
    TTabSheet* GetActivePage() const { return ActivePage; }
    // A page of another control raises EInvalidOperation; nil hides all.
    void SetActivePage(TTabSheet* Value);
    int GetActivePageIndex() const;
    void SetActivePageIndex(int Value);
    // The next page with a tab after Current, wrapping; nil when none.
    TTabSheet* FindNextPage(TTabSheet* Current, bool GoForward) const;
    void SelectNextPage(bool GoForward) { SelectNextTab(GoForward); }

    int TabCount() const override;
    std::string TabCaption(int Index) const override;
    int GetTabIndex() const override;

    void Dispatch(TMessage& Message) override;

protected:
    void SetTabIndexSilently(int Index) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TTabSheet;
    std::vector<TTabSheet*> TabbedPages() const;
    void CMControlChange(TMessage& Message);
    void MovePage(TTabSheet* Page, int Index);

    std::vector<TTabSheet*> Pages;
    TTabSheet* ActivePage = nullptr;
};
