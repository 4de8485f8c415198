/*
 * Implements the headless driver. Each input helper injects events through the platform layer and
 * then pumps the application's queue, so a call returns only after the handlers those events
 * reached have run. Mouse helpers turn client points into screen points through ScreenPoint, which
 * defaults to the control's centre. AdvanceTime moves a controllable clock from one due timer to
 * the next. TModalAnswer registers its static Answer callback through a TModalHandlerScope, with
 * itself as the context. TMessageAnswer builds on it to pick a message dialog's button by modal
 * result and to record what each dialog showed.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/system/app_activation.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/key_input.h"
#include "platform/classes/message_dialog.h"
#include "platform/classes/text_case.h"
#include "platform/system/context_help.h"
#include "platform/system/keyboard.h"
#include "platform/system/mouse.h"
#include "platform/system/timer.h"
#include "platform/system/virtual_keys.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace UiDriver {
namespace {

// The pointer moves to the point first, so the press lands where hover tracking expects it. Each
// press is a down and up pair at that same point, and the queue is pumped once after all of them
// rather than between. DoubleClick depends on its two pairs arriving back to back like this.
void Button(UINT Vk, TControl* Control, std::optional<TPoint> At, int Presses)
{
    const TPoint p = ScreenPoint(Control, At);
    InjectMouseMove(p);
    for (int i = 0; i < Presses; ++i) {
        InjectMouseButton(Vk, true, p);
        InjectMouseButton(Vk, false, p);
    }
    Pump();
}

} // namespace

void Pump()
{
    Application->ProcessMessages();
}

// Timers fire in clock order, never early. Example: clock 1000, Ms 500, timers due at 1200 and
// 1400: the clock is set to 1200 and pumped, then 1400 and pumped, then 1500 and pumped. A timer
// that re-arms itself inside the target is seen again by NextTimerDue. The final set to the target
// happens even when no timer is due.
void AdvanceTime(std::uint64_t Ms)
{
    const std::uint64_t target = GetClockMs() + Ms;
    std::uint64_t due = 0;
    while (NextTimerDue(due) && due <= target) {
        SetClockMs(due);
        Pump();
    }
    SetClockMs(target);
    Pump();
}

void Type(const std::string& Text)
{
    TypeKeys(Text);
}

void Press(const std::string& Keys)
{
    PressKeys(Keys);
}

void KeyDown(UINT Vk)
{
    InjectKey(Vk, true);
    Pump();
}

void KeyUp(UINT Vk)
{
    InjectKey(Vk, false);
    Pump();
}

// With no point given, a client area of 100 by 40 yields (50, 20), which is then converted to
// screen coordinates.
TPoint ScreenPoint(TControl* Control, std::optional<TPoint> At)
{
    const TRect client = Control->GetClientRect();
    return Control->ClientToScreen(At.value_or(TPoint{client.Width() / 2, client.Height() / 2}));
}

void MoveMouse(TControl* Control, std::optional<TPoint> At)
{
    InjectMouseMove(ScreenPoint(Control, At));
    Pump();
}

void Click(TControl* Control, std::optional<TPoint> At)
{
    Button(VK_LBUTTON, Control, At, 1);
}

void DoubleClick(TControl* Control, std::optional<TPoint> At)
{
    Button(VK_LBUTTON, Control, At, 2);
}

void RightClick(TControl* Control, std::optional<TPoint> At)
{
    Button(VK_RBUTTON, Control, At, 1);
}

// A control with no parent form returns false without asking for help. The queue is pumped in
// either case.
bool WhatsThisClick(TControl* Control, std::optional<TPoint> At)
{
    TCustomForm* form = GetParentForm(Control);
    const bool asked = form && ContextHelpClick(form->GetHandle(), ScreenPoint(Control, At));
    Pump();
    return asked;
}

// Only one transition is sent. After a press, the button stays down until a later call releases
// it.
void MouseButton(TControl* Control, TPoint At, bool Down, UINT Button)
{
    const TPoint p = ScreenPoint(Control, At);
    InjectMouseMove(p);
    InjectMouseButton(Button, Down, p);
    Pump();
}

// Intermediate points are interpolated in client coordinates with integer division. From (0,0) to
// (10,5) in 4 steps visits (2,1), (5,2), (7,3) and (10,5), so the last move is To itself. With
// Steps 0 or less, no moves are made and the release happens at To directly.
void Drag(TControl* Control, TPoint From, TPoint To, int Steps)
{
    const TPoint start = ScreenPoint(Control, From);
    InjectMouseMove(start);
    InjectMouseButton(VK_LBUTTON, true, start);
    Pump();
    for (int i = 1; i <= Steps; ++i) {
        const TPoint p{From.X + (To.X - From.X) * i / Steps, From.Y + (To.Y - From.Y) * i / Steps};
        InjectMouseMove(ScreenPoint(Control, p));
        Pump();
    }
    InjectMouseButton(VK_LBUTTON, false, ScreenPoint(Control, To));
    Pump();
}

void SwitchApplication(bool Active)
{
    SetApplicationActive(Active);
    Pump();
}

// The search is depth first in owned-component order, and each child is searched before the next
// sibling is checked. A match under an earlier child therefore wins over a later direct child of
// Root.
TComponent* FindByName(TComponent* Root, const std::string& Name)
{
    for (Integer i = 0; i < Root->GetComponentCount(); ++i) {
        TComponent* c = Root->GetComponent(i);
        if (SameText(c->GetName(), Name))
            return c;
        if (TComponent* deeper = FindByName(c, Name))
            return deeper;
    }
    return nullptr;
}

// A name that is missing, or that belongs to a component that is not a TControl, makes Find return
// null, and the throw follows.
void ClickNamed(TCustomForm& Form, const std::string& Name)
{
    TControl* control = Find<TControl>(&Form, Name);
    if (!control)
        throw std::invalid_argument("no control named " + Name);
    Click(control);
}

// Scope is declared after Handler, so Handler is already built when the scope registers this
// object as the callback's context.
TModalAnswer::TModalAnswer(THandler AHandler) : Handler(std::move(AHandler)), Scope(&TModalAnswer::Answer, this) {}

// Returning false declines a handle that FindControl does not map to a TCustomForm. CallCount
// counts only the forms that were accepted. Exceptions stop here because the callback is noexcept.
bool TModalAnswer::Answer(void* Context, HWND Form) noexcept
{
    auto* self = static_cast<TModalAnswer*>(Context);
    auto* form = dynamic_cast<TCustomForm*>(FindControl(Form));
    if (!form)
        return false;
    ++self->CallCount;
    try {
        self->Handler(*form);
    } catch (...) {
        // Left unanswered: the loop reports the form and the test fails.
    }
    return true;
}

void FailDialog(TCustomForm& Form, const std::string& Message)
{
    FailModal(Form.GetHandle(), Message);
}

TMessageAnswer::TMessageAnswer(TModalResult Answer) : TMessageAnswer(std::vector<TModalResult>{Answer}) {}

// Results is declared before Modal, so the answers exist before the lambda can run. The lambda
// records the caption, the text and the button names of each message form, and ignores any other
// form.
TMessageAnswer::TMessageAnswer(std::vector<TModalResult> Answers)
    : Results(std::move(Answers)), Modal([this](TCustomForm& Form) {
          auto* box = dynamic_cast<TMessageForm*>(&Form);
          if (!box)
              return;
          Captions.push_back(box->GetCaption());
          Texts.push_back(box->GetMessage());
          std::vector<std::string> names;
          TButton* answer = nullptr;
          // Texts already holds the current dialog, so the first dialog takes turn 0. With {mrYes,
          // mrNo}, the first dialog gets mrYes, the second mrNo, and the third min(2, 1), which is
          // mrNo again.
          const std::size_t turn = std::min(Texts.size() - 1, Results.size() - 1);
          // An empty list yields mrNone without indexing. If several buttons carry the result, the
          // last one in component order is clicked; if none does, nothing is clicked.
          const TModalResult result = Results.empty() ? mrNone : Results[turn];
          for (Integer i = 0; i < box->GetComponentCount(); ++i)
              if (auto* b = dynamic_cast<TButton*>(box->GetComponent(i))) {
                  names.push_back(b->GetName());
                  if (b->GetModalResult() == result)
                      answer = b;
              }
          Buttons.push_back(names);
          if (answer)
              Click(answer);
      })
{
}

} // namespace UiDriver
