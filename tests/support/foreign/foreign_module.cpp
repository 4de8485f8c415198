/*
 * Builds a borderless form holding one edit inside a window owned by another module, and keeps
 * both in a single function-local state that every exported function reads. ForeignCreate must run
 * before the functions that use the edit. The edit's enter, exit and mouse-move handlers are bound
 * to that state and only raise its counters, which the count functions report.
 */
#include "tests/support/foreign/foreign_module.h"

#include "platform/classes/boundary.h"
#include "platform/classes/edit.h"
#include "platform/classes/form.h"

#include <memory>

namespace {

struct Foreign {
    std::unique_ptr<TForm> Form;
    TEdit* Edit = nullptr;
    int Enters = 0;
    int Exits = 0;
    int Moves = 0;

    void Entered(TObject*) { ++Enters; }
    void Exited(TObject*) { ++Exits; }
    void Moved(TObject*, TShiftState, int, int) { ++Moves; }
};

Foreign& State()
{
    // One state lives for the library's lifetime, so the handlers bound to its address stay valid
    // across forms.
    static Foreign state;
    return state;
}

} // namespace

HWND ForeignCreate(HWND ParentWindow, TRect Bounds) noexcept
{
    return Guarded(HWND{0}, [&] {
        Foreign& s = State();
        // Each form counts from nothing, whatever the tests before did.
        s.Enters = s.Exits = s.Moves = 0;
        // Replacing the pointer destroys any earlier form before the new one is made.
        s.Form = std::make_unique<TForm>(nullptr);
        s.Form->SetName("ForeignForm");
        s.Form->SetBorderStyle(bsNone);
        s.Form->SetParentWindow(ParentWindow);
        s.Form->SetBoundsRect(Bounds);
        s.Edit = new TEdit(s.Form.get());
        s.Edit->SetName("ForeignEdit");
        s.Edit->SetBounds(0, 0, Bounds.Width(), 21);
        s.Edit->SetParent(s.Form.get());
        s.Edit->OnEnter = TNotifyEvent::Bind<&Foreign::Entered>(&s);
        s.Edit->OnExit = TNotifyEvent::Bind<&Foreign::Exited>(&s);
        s.Edit->OnMouseMove = TMouseMoveEvent::Bind<&Foreign::Moved>(&s);
        s.Form->Show();
        return s.Edit->GetHandle();
    });
}

HWND ForeignFormWindow() noexcept
{
    // HandleAllocated is checked first, so asking for the window never makes one; the answer is 0
    // instead.
    return State().Form && State().Form->HandleAllocated() ? State().Form->GetHandle() : 0;
}

bool ForeignFindsControl(HWND Window) noexcept
{
    return FindControl(Window) != nullptr;
}

std::string ForeignEditText() noexcept
{
    return State().Edit ? State().Edit->GetText() : std::string();
}

int ForeignEnterCount() noexcept
{
    return State().Enters;
}

int ForeignExitCount() noexcept
{
    return State().Exits;
}

void ForeignCaptureEdit() noexcept
{
    Guarded([] { State().Edit->SetMouseCapture(true); });
}

int ForeignMouseMoves() noexcept
{
    return State().Moves;
}

void ForeignDestroy() noexcept
{
    State().Form.reset();
    // The edit has the form as owner; clearing the pointer makes ForeignEditText answer empty
    // instead of reading the destroyed edit.
    State().Edit = nullptr;
}
