#include "hostapp/dialog_answers.h"

#include "platform/classes/application.h"
#include "platform/classes/key_input.h"
#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"
#include "platform/system/focus.h"
#include "platform/system/mouse.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"

#include <stdexcept>

std::vector<TDialogStep> ParseDialogAnswer(const std::string& Text)
{
    std::vector<TDialogStep> steps;
    std::size_t start = 0;
    while (start <= Text.size()) {
        std::size_t end = Text.find(';', start);
        if (end == std::string::npos)
            end = Text.size();
        const std::string item = Trim(Text.substr(start, end - start));
        start = end + 1;
        if (item.empty())
            continue;
        if (item.size() > 6 && SameText(item.substr(0, 6), "click ")) {
            steps.push_back({TDialogStep::Click, Trim(item.substr(6)), {}});
            continue;
        }
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos || Trim(item.substr(0, equals)).empty())
            throw std::invalid_argument("a dialog answer is \"Control=text\" or \"click Control\", not \"" + item + "\"");
        steps.push_back({TDialogStep::Text, Trim(item.substr(0, equals)), item.substr(equals + 1)});
    }
    if (steps.empty())
        throw std::invalid_argument("the dialog answer is empty");
    return steps;
}

HWND FindNamedChild(HWND Root, const std::string& Name)
{
    for (const HWND child : GetChildWindows(Root)) {
        if (SameText(GetWindowControlName(child), Name))
            return child;
        if (const HWND below = FindNamedChild(child, Name))
            return below;
    }
    return 0;
}

TDialogAnswers::TDialogAnswers() : Scope(&TDialogAnswers::Answer, this)
{
}

bool TDialogAnswers::Answer(void* Context, HWND Form) noexcept
{
    try {
        return static_cast<TDialogAnswers*>(Context)->Answer(Form);
    } catch (...) {
        return false;
    }
}

// Every control is found before any input is given, so that a wrong name
// leaves the dialog as it was, unanswered.
bool TDialogAnswers::Answer(HWND Form)
{
    if (Pending.empty())
        return false;
    std::vector<HWND> controls;
    for (const TDialogStep& step : Pending.front()) {
        const HWND control = FindNamedChild(Form, step.Control);
        if (!control)
            return false;
        controls.push_back(control);
    }
    const std::vector<TDialogStep> steps = std::move(Pending.front());
    Pending.pop_front();
    std::string done = GetWindowText(Form) + ":";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].Kind == TDialogStep::Text) {
            SetFocus(controls[i]);
            TypeKeys(steps[i].Value);
            done += " " + steps[i].Control + "=" + steps[i].Value;
        } else {
            TRect bounds;
            GetWindowRect(controls[i], bounds);
            const TPoint centre{(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2};
            InjectMouseMove(centre);
            InjectMouseButton(VK_LBUTTON, true, centre);
            InjectMouseButton(VK_LBUTTON, false, centre);
            done += " click " + steps[i].Control;
        }
    }
    Answered.push_back(done);
    return true;
}
