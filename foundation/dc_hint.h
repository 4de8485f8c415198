// A timed hint: shows a one- or multi-line text with one bold section (the
// "~" markup) near a point, and hides it again when the mouse leaves the
// hint area or, with AutoHide, after the platform's hide pause. The editor
// shows its scroll position and code parameters this way.
#pragma once

#include "platform/classes/component.h"
#include "platform/classes/event.h"
#include "platform/classes/font.h"
#include "platform/classes/hint_window.h"
#include "platform/classes/timer.h"
#include "platform/classes/typinfo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The hint's window: lines with their heights, each drawn with its bold run.
class TDCHintWindow : public THintWindow {
    DECLARE_CLASS(TDCHintWindow, THintWindow)
public:
    explicit TDCHintWindow(TComponent* AOwner);

    // Shows Text in Rect (4 pixels taller), moved inside the monitor nearest
    // Rect's top-left corner, topmost and without activation.
    void ActivateHint(TRect Rect, const std::string& AHint) override;
    // A changed text resizes the window to its measured size plus 4.
    void SetHintText(const std::string& Text);
    void UpdateSize();

    TFont* GetBoldFont() const { return BoldFont.get(); }
    void SetBoldFont(TFont* Value) { BoldFont->Assign(Value); }
    // The lines of the last multi-line text measured, with their heights.
    const std::vector<std::pair<std::string, int>>& GetLines() const { return Lines; }
    std::vector<std::pair<std::string, int>>& MeasuredLines() { return Lines; }

protected:
    void CreateWnd() override;
    void Paint() override;

private:
    std::unique_ptr<TFont> BoldFont;
    std::vector<std::pair<std::string, int>> Lines;
    bool SameTextShown = false;
};

// Size of Text as the hint window shows it. A text with CR LF: the height
// the platform measures for the whole text, the width of the widest line
// (MeasureBoldText plus 8); each line is kept with its height in the
// window's line list.
TSize MeasureHintText(TDCHintWindow* Window, const std::string& Text);

class TDCHint : public TComponent {
    DECLARE_CLASS(TDCHint, TComponent)
    DECLARE_PUBLISHED(TDCHint)
public:
    explicit TDCHint(TComponent* AOwner);
    ~TDCHint() override;

    // An empty Text cancels the hint; otherwise it waits to show (or shows
    // at once when Immediate) at P.
    void ShowHintAt(TPoint P, const std::string& Text);
    // At the mouse position, 20 pixels lower.
    void ShowHintAtCursor(const std::string& Text);
    TSize GetHintSize(const std::string& Text);
    void CancelHint();
    void HideHintWindow();
    void ActivateHintWindow();

    virtual void TimerTick();
    virtual void DoVisibleChanged();
    // P lies in Rect extended upwards by its own height.
    virtual bool IsInHintArea(const TRect& Rect, TPoint P);

    Cardinal GetInterval() const { return Timer->GetInterval(); }
    void SetInterval(Cardinal Value) { Timer->SetInterval(Value); }
    bool GetAutoHide() const { return AutoHide; }
    void SetAutoHide(bool Value) { AutoHide = Value; }
    TFont* GetBoldFont() const { return BoldFont.get(); }
    void SetBoldFont(TFont* Value) { BoldFont->Assign(Value); }
    const std::string& GetCaption() const { return Caption; }
    void SetCaption(const std::string& Value);
    bool GetImmediate() const { return Immediate; }
    void SetImmediate(bool Value) { Immediate = Value; }
    bool GetVisible() const;
    void SetVisible(bool Value);
    std::string GetVersion() const { return std::string(); }
    void SetVersion(const std::string&) {}

    TDCHintWindow* GetHintWindow() const { return HintWindow.get(); }
    TRect GetHintRect() const { return HintRect; }
    // 0 shown or idle, 1 hiding, 2 waiting to show.
    int GetState() const { return State; }
    bool GetTimerEnabled() const { return Timer->GetEnabled(); }

    TNotifyEvent OnVisibleChanged;

private:
    void TimerFired(TObject* Sender);
    void BoldFontChanged(TObject* Sender);
    bool MouseInArea();

    std::unique_ptr<TTimer> Timer;
    std::unique_ptr<TDCHintWindow> HintWindow;
    bool AutoHide = true;
    std::unique_ptr<TFont> BoldFont;
    std::string Caption;
    TRect HintRect;
    int State = 0;
    int TickCount = 0;
    int VerticalOffset = 0;
    bool Immediate = true;
};
