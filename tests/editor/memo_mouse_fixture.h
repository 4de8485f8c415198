// A shown, focused editor driven by the mouse: client points of text
// positions, presses held across timer ticks, and the selection as text.
#pragma once

#include "tests/editor/memo_keys_fixture.h"

#include "platform/classes/screen.h"
#include "platform/system/timer.h"

struct MouseFixture : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);
    TCustomMemoSource* Source = Memo->GetTextSource();

    void SetUp() override
    {
        Show();
        Focus(Memo);
        Memo->GetLines()->SetText("zero line\none line\ntwo words here\nthree\nfour four\n");
    }
    void TearDown() override
    {
        UiDriver::KeyUp(VK_MENU);
        UiDriver::KeyUp(VK_CONTROL);
        UiDriver::KeyUp(VK_SHIFT);
        Screen->SetCursor(crDefault);
    }

    // Inside the cell of the character at (Col, Line), clear of the rounding
    // at its middle.
    TPoint PointAt(Integer Col, Integer Line)
    {
        const TPoint p = Memo->TextToClient(At(Col, Line));
        return TPoint{p.X + 1, p.Y + 1};
    }
    void Down(TPoint P) { UiDriver::MouseButton(Memo, P, true); }
    void Up(TPoint P) { UiDriver::MouseButton(Memo, P, false); }
    void MoveTo(TPoint P) { UiDriver::MoveMouse(Memo, P); }
    // One tick of the selection timer.
    static void Tick() { UiDriver::AdvanceTime(30); }
    void Click(TPoint P)
    {
        Down(P);
        Up(P);
    }
    // Press at From (well after any earlier press, so not a double click),
    // move to To, one tick, release at To.
    void DragText(TPoint From, TPoint To)
    {
        UiDriver::AdvanceTime(1000);
        Down(From);
        MoveTo(To);
        Tick();
        Up(To);
    }
    std::string Selection() const { return DescribeSelection(Source); }
    std::string Text() const { return Memo->GetLines()->GetText(); }
    bool TimerRuns() const { return HasTimer(Memo->GetHandle(), 1); }
};
