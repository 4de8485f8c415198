// The headless test driver: types, presses chords, clicks and drags through
// the same message loop a user's input takes, advances the clock, finds
// controls by name and answers modal forms.
#pragma once

#include "platform/classes/form.h"
#include "platform/system/modal.h"
#include "platform/system/virtual_keys.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace UiDriver {

// Runs the loop until the queue is empty.
void Pump();
// Moves the clock to each timer due on the way, pumping at each.
void AdvanceTime(std::uint64_t Ms);

// Each character as the key a US layout types it with (Shift when needed),
// characters without a key as a stroke of the packet key (VK_PACKET), whose
// translation makes the character, as the display layer sends them.
void Type(const std::string& Text);
// Blank-separated chords such as "Ctrl+K B", "Shift+End", "Alt+F", "F1",
// "Tab", "Enter", "Esc", "Shift" (a lone modifier). Throws
// std::invalid_argument for an unknown key name.
void Press(const std::string& Keys);
void KeyDown(UINT Vk);
void KeyUp(UINT Vk);

// Client points of the control; by default its centre.
TPoint ScreenPoint(TControl* Control, std::optional<TPoint> At = std::nullopt);
void MoveMouse(TControl* Control, std::optional<TPoint> At = std::nullopt);
void Click(TControl* Control, std::optional<TPoint> At = std::nullopt);
void DoubleClick(TControl* Control, std::optional<TPoint> At = std::nullopt);
void RightClick(TControl* Control, std::optional<TPoint> At = std::nullopt);
// The form's title-bar help button, then a click on Control: false when the
// form has no help button.
bool WhatsThisClick(TControl* Control, std::optional<TPoint> At = std::nullopt);
// One press (Down) or release of a mouse button at a client point, the
// mouse moved there first; the button stays as left.
void MouseButton(TControl* Control, TPoint At, bool Down, UINT Button = VK_LBUTTON);
// Press at From, move in Steps to To, release there (client points).
void Drag(TControl* Control, TPoint From, TPoint To, int Steps = 4);

// Another application takes the activation (Active false) or gives it
// back: WM_ACTIVATEAPP to the top-level windows and the activation
// callbacks, then the queue is pumped.
void SwitchApplication(bool Active);

// The owned component of that name at any depth, ignoring ASCII case.
TComponent* FindByName(TComponent* Root, const std::string& Name);
template <class T>
T* Find(TComponent* Root, const std::string& Name)
{
    return dynamic_cast<T*>(FindByName(Root, Name));
}
// Clicks the named control of the form through the focus path.
void ClickNamed(TCustomForm& Form, const std::string& Name);

// Answers every modal form of this library that goes modal while it lives
// (forms of another library are declined).
class TModalAnswer {
public:
    using THandler = std::function<void(TCustomForm& Form)>;
    explicit TModalAnswer(THandler Handler);
    TModalAnswer(const TModalAnswer&) = delete;
    TModalAnswer& operator=(const TModalAnswer&) = delete;

    int Calls() const { return CallCount; }

private:
    static bool Answer(void* Context, HWND Form) noexcept;
    THandler Handler;
    int CallCount = 0;
    TModalHandlerScope Scope;
};

// Answers a modal form, from a TModalAnswer handler, with a failure: once
// the handler returns, the form's ShowModal raises Exception(Message), as a
// dialog that failed to run would.
void FailDialog(TCustomForm& Form, const std::string& Message);

// Answers message dialogs with the button of a modal result, recording
// what each showed.
class TMessageAnswer {
public:
    explicit TMessageAnswer(TModalResult Answer);
    // The answers in turn, the last one for every dialog after them.
    explicit TMessageAnswer(std::vector<TModalResult> Answers);

    std::vector<std::string> Captions;
    std::vector<std::string> Texts;
    std::vector<std::vector<std::string>> Buttons;

private:
    std::vector<TModalResult> Results;
    TModalAnswer Modal;
};

} // namespace UiDriver
