// The free-floating pick list the editor opens under the caret: a topmost
// tool window that never takes the activation, so the editor keeps the
// focus. While it is open the editor's key messages reach the list first,
// a press outside it or a switch to another application closes it, and the
// chosen index (or -1) goes to its callback. One list is open at a time.
#pragma once

#include "foundation/popup_list_box.h"
#include "platform/classes/event.h"
#include "platform/system/mouse.h"

#include <memory>
#include <vector>

class TFont;
class TStrings;

using TPopupListCallback = TEvent<void(TObject* Sender, Integer Index)>;

class TDCPopupListBox : public TPopupListBox {
    DECLARE_CLASS(TDCPopupListBox, TPopupListBox)
public:
    explicit TDCPopupListBox(TComponent* AOwner);
    // An open list removes its hooks first, so nothing calls into it later.
    ~TDCPopupListBox() override;

    // 0: no maximum.
    int GetMaxWidth() const { return MaxWidth; }
    void SetMaxWidth(int Value) { MaxWidth = Value; }
    TPopupListCallback OnSelect;

    // Selects the first item, places the list at the screen point, shows it
    // and installs its hooks; another open list is closed first.
    void Popup(int X, int Y);
    // Unhooks and hides the list, then calls the callback with the selected
    // index (Accept) or -1; the callback may free the list.
    void CloseUp(bool Accept) override;
    bool IsOpen() const { return Hooks != nullptr; }
    // Nothing for Count < 0; else 1 to Count rows (no more than the items),
    // then PlaceAt.
    void FitRows(int Count, int X, int Y);
    void SetVisibleCount(int Count);
    // Wide enough for the automatic columns (scaled down to the maximum
    // width), never narrower than it is, moved inside the monitor nearest
    // the point, shown topmost without activation.
    void PlaceAt(int X, int Y);
    // Scales the automatic widths to the maximum width; answers their sum
    // plus one.
    int ScaleColumns(int Width);

    // The list that is open now, if any.
    static TDCPopupListBox* OpenList();

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;

private:
    struct THooks;
    static bool ParentFilter(void* Context, HWND h, UINT Msg, WPARAM W, LPARAM L, LRESULT& Result) noexcept;
    static bool MouseHook(void* Context, UINT Msg, const MOUSEHOOKSTRUCT& Info) noexcept;
    static void ActivationChanged(void* Context, bool Active) noexcept;
    void Unhook();

    int MaxWidth = 0;
    bool BarPressed = false; // the left button went down on the scroll bar
    std::unique_ptr<THooks> Hooks;
};

// Makes a list parented to Memo with a copy of Items, a copy of Font (8
// point "MS Sans Serif" when nil) and one column per entry of Columns (0
// left, 1 right aligned), fits it to VisibleRows at the editor's client
// point (X, Y) and opens it. The caller owns the list.
TDCPopupListBox* ShowPopupListBox(TWinControl* Memo, TStrings* Items, int X, int VisibleRows, int MaxWidth,
                                  TPopupListCallback Callback, TFont* Font, const std::vector<Byte>& Columns,
                                  int Y);
