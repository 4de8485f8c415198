// Tab controls: a row of tabs over a display area. The user changes the
// tab by clicking it, by Ctrl+Tab / Ctrl+Shift+Tab while the focus is
// inside, or by a tab caption's "&" mnemonic; OnChanging may refuse, then
// OnChange runs. Setting the index in code runs neither. TTabControl keeps
// its tabs as strings; TPageControl (page_control.h) shows one page each.
#pragma once

#include "platform/classes/string_list.h"
#include "platform/classes/custom_control.h"

#include <memory>

using TTabChangingEvent = TEvent<void(TObject* Sender, bool& AllowChange)>;

class TCustomTabControl : public TCustomControl {
    DECLARE_CLASS(TCustomTabControl, TCustomControl)
public:
    explicit TCustomTabControl(TComponent* AOwner);

    virtual int TabCount() const = 0;
    virtual std::string TabCaption(int Index) const = 0;
    // -1 when no tab is selected.
    virtual int GetTabIndex() const = 0;
    // The tab row's rectangle of a tab, in client coordinates.
    TRect TabRect(int Index);
    // The tab under a client point, -1 when none.
    int IndexOfTabAt(int X, int Y);
    // The client area below the tabs, where children and pages go.
    TRect GetDisplayRect();
    // The next tab after the current one, wrapping, as the user takes it.
    void SelectNextTab(bool GoForward);

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    // Selects the tab without events.
    virtual void SetTabIndexSilently(int Index) = 0;
    // The user's change: OnChanging, the switch, OnChange; false when
    // refused.
    bool ChangeTabByUser(int Index);
    virtual bool CanChange();
    virtual void Change();
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    int TabRowHeight();
    void CMDialogKey(TMessage& Message);
    void CMDialogChar(TMessage& Message);
};

class TTabControl : public TCustomTabControl {
    DECLARE_CLASS(TTabControl, TCustomTabControl)
    DECLARE_PUBLISHED(TTabControl)
public:
    explicit TTabControl(TComponent* AOwner);
    ~TTabControl() override;

    TStrings* GetTabs() const { return Tabs.get(); }
    void SetTabs(TStrings* Value) { Tabs->Assign(Value); }
    int TabCount() const override { return Tabs->GetCount(); }
    std::string TabCaption(int Index) const override { return Tabs->Get(Index); }
    int GetTabIndex() const override { return TabIndex; }
    // Out of range selects no tab.
    void SetTabIndex(int Value) { SetTabIndexSilently(Value); }

protected:
    void SetTabIndexSilently(int Index) override;

private:
    void TabsChanged(TObject* Sender);

    std::unique_ptr<TStringList> Tabs;
    int TabIndex = -1;
};
