#include "tests/support/ui/ui_driver.h"

#include "platform/system/app_activation.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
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

struct NamedKey {
    const char* Name;
    UINT Vk;
};

constexpr NamedKey kKeys[] = {
    {"Ctrl", VK_CONTROL}, {"Shift", VK_SHIFT}, {"Alt", VK_MENU},      {"Tab", VK_TAB},
    {"Enter", VK_RETURN}, {"Return", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Escape", VK_ESCAPE},
    {"Space", VK_SPACE},  {"Backspace", VK_BACK}, {"Home", VK_HOME},  {"End", VK_END},
    {"PgUp", VK_PRIOR},   {"PgDn", VK_NEXT},      {"Left", VK_LEFT},  {"Right", VK_RIGHT},
    {"Up", VK_UP},        {"Down", VK_DOWN},      {"Ins", VK_INSERT}, {"Insert", VK_INSERT},
    {"Del", VK_DELETE},   {"Delete", VK_DELETE},  {"Apps", VK_APPS},  {"Win", VK_LWIN},
};

UINT KeyNamed(const std::string& Name)
{
    for (const NamedKey& k : kKeys)
        if (SameText(Name, k.Name))
            return k.Vk;
    if (Name.size() >= 2 && (Name[0] == 'F' || Name[0] == 'f') && Name.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int n = std::stoi(Name.substr(1));
        if (n >= 1 && n <= 12)
            return VK_F1 + static_cast<UINT>(n - 1);
    }
    UINT vk = 0;
    bool shift = false;
    if (Name.size() == 1 && KeyForChar(static_cast<unsigned char>(Name[0]), vk, shift))
        return vk;
    throw std::invalid_argument("unknown key name: " + Name);
}

void PressChord(const std::string& Chord)
{
    std::vector<UINT> keys;
    std::size_t start = 0;
    // "Ctrl++" names the plus key.
    while (start < Chord.size()) {
        std::size_t plus = Chord.find('+', start + 1);
        if (plus == std::string::npos)
            plus = Chord.size();
        keys.push_back(KeyNamed(Chord.substr(start, plus - start)));
        start = plus + 1;
    }
    for (UINT vk : keys)
        InjectKey(vk, true);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        InjectKey(*it, false);
    Pump();
}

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
    for (char c : Text) {
        UINT vk = 0;
        bool shift = false;
        if (!KeyForChar(static_cast<unsigned char>(c), vk, shift)) {
            InjectChar(static_cast<unsigned char>(c));
        } else {
            if (shift)
                InjectKey(VK_SHIFT, true);
            InjectKey(vk, true);
            InjectKey(vk, false);
            if (shift)
                InjectKey(VK_SHIFT, false);
        }
        Pump();
    }
}

void Press(const std::string& Keys)
{
    std::istringstream in(Keys);
    std::string chord;
    while (in >> chord)
        PressChord(chord);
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

bool WhatsThisClick(TControl* Control, std::optional<TPoint> At)
{
    TCustomForm* form = GetParentForm(Control);
    const bool asked = form && ContextHelpClick(form->GetHandle(), ScreenPoint(Control, At));
    Pump();
    return asked;
}

void MouseButton(TControl* Control, TPoint At, bool Down, UINT Button)
{
    const TPoint p = ScreenPoint(Control, At);
    InjectMouseMove(p);
    InjectMouseButton(Button, Down, p);
    Pump();
}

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

void ClickNamed(TCustomForm& Form, const std::string& Name)
{
    TControl* control = Find<TControl>(&Form, Name);
    if (!control)
        throw std::invalid_argument("no control named " + Name);
    Click(control);
}

TModalAnswer::TModalAnswer(THandler AHandler) : Handler(std::move(AHandler)), Scope(&TModalAnswer::Answer, this) {}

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

TMessageAnswer::TMessageAnswer(TModalResult Answer) : TMessageAnswer(std::vector<TModalResult>{Answer}) {}

TMessageAnswer::TMessageAnswer(std::vector<TModalResult> Answers)
    : Results(std::move(Answers)), Modal([this](TCustomForm& Form) {
          auto* box = dynamic_cast<TMessageForm*>(&Form);
          if (!box)
              return;
          Captions.push_back(box->GetCaption());
          Texts.push_back(box->GetMessage());
          std::vector<std::string> names;
          TButton* answer = nullptr;
          const std::size_t turn = std::min(Texts.size() - 1, Results.size() - 1);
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
