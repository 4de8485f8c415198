/*
 * Answers a dialog from a script. ParseDialogAnswer turns items such as "Name=x; tick Agree; click
 * OK" into steps. TDialogAnswers takes each form its scope passes to the static callback and
 * applies the front step list to it. Controls are looked up by name anywhere below the form, then
 * text is typed and clicks are injected at each control's centre. A summary line is added to
 * Answered.
 */
#include "hostapp/dialog_answers.h"

#include "platform/classes/application.h"
#include "platform/classes/key_input.h"
#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"
#include "platform/system/focus.h"
#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_rect.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>

namespace {

struct TDialogVerb {
    const char* Name;
    TDialogStep::TKind Kind;
};
// Verbs match without regard to case; any other first word makes the item a text step.
constexpr TDialogVerb DialogVerbs[] = {
    {"click", TDialogStep::Click}, {"tick", TDialogStep::Tick}, {"untick", TDialogStep::Untick}};

// The state a tick step asks of its control, or -1 when the control is not
// a box that can be left so: only a check box can be unticked.
// Themed boxes are subclasses whose names still say what they are.
bool IsKind(HWND Control, const char* Kind)
{
    // A substring match on the lower-cased class name, so any class whose name contains the kind
    // counts.
    return LowerCase(GetClassName(Control)).find(Kind) != std::string::npos;
}

LRESULT WantedCheck(const TDialogStep& Step, HWND Control)
{
    const bool checkBox = IsKind(Control, "checkbox");
    const bool radio = IsKind(Control, "radiobutton");
    // Tick accepts both check boxes and radio buttons; a plain button gives -1, which fails the
    // whole answer.
    if (Step.Kind == TDialogStep::Tick && (checkBox || radio))
        return BST_CHECKED;
    if (Step.Kind == TDialogStep::Untick && checkBox)
        return BST_UNCHECKED;
    return -1;
}

} // namespace

void ClickAtCentre(HWND Control)
{
    TRect bounds;
    GetWindowRect(Control, bounds);
    // The midpoint of the window rectangle: Left 100, Right 200, Top 50, Bottom 70 gives (150,
    // 60).
    const TPoint centre{(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2};
    InjectMouseMove(centre);
    // The pointer moves first so that it is over the control, and then a press and a release make
    // one click.
    InjectMouseButton(VK_LBUTTON, true, centre);
    InjectMouseButton(VK_LBUTTON, false, centre);
}

std::vector<TDialogStep> ParseDialogAnswer(const std::string& Text)
{
    std::vector<TDialogStep> steps;
    std::size_t start = 0;
    // The <= takes the text after the last ';' too, and blank items are skipped, so "a=1;;" gives
    // one step.
    while (start <= Text.size()) {
        std::size_t end = Text.find(';', start);
        if (end == std::string::npos)
            end = Text.size();
        const std::string item = Trim(Text.substr(start, end - start));
        start = end + 1;
        if (item.empty())
            continue;
        const std::size_t blank = item.find(' ');
        const std::string verb = blank == std::string::npos ? std::string() : item.substr(0, blank);
        const auto verbKind = std::find_if(std::begin(DialogVerbs), std::end(DialogVerbs),
                                           [&](const TDialogVerb& Verb) { return SameText(verb, Verb.Name); });
        // A verb counts only when the item has no '='. "click X=1" is therefore a text step for
        // the control "click X".
        if (verbKind != std::end(DialogVerbs) && item.find('=') == std::string::npos) {
            steps.push_back({verbKind->Kind, Trim(item.substr(blank + 1)), {}});
            continue;
        }
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos || Trim(item.substr(0, equals)).empty())
            throw std::invalid_argument("a dialog answer is \"Control=text\", \"click Control\", \"tick Control\" "
                                        "or \"untick Control\", not \"" + item + "\"");
        // The value is not trimmed, so "Name= Bob " types a leading and a trailing blank.
        steps.push_back({TDialogStep::Text, Trim(item.substr(0, equals)), item.substr(equals + 1)});
    }
    if (steps.empty())
        throw std::invalid_argument("the dialog answer is empty");
    return steps;
}

HWND FindNamedChild(HWND Root, const std::string& Name)
{
    // Depth first: a child and all of its descendants are searched before the next sibling. The
    // first match wins, and 0 means none.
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
    // The callback is noexcept, so any exception from finding controls or giving input becomes
    // false.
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
        // A tick or untick on a control that cannot take that state also rejects the answer before
        // any input is given.
        if (!control || ((step.Kind == TDialogStep::Tick || step.Kind == TDialogStep::Untick) &&
                         WantedCheck(step, control) < 0))
            return false;
        controls.push_back(control);
    }
    // The step list is removed only after every control was found, so a rejected form leaves it
    // for the next form.
    const std::vector<TDialogStep> steps = std::move(Pending.front());
    Pending.pop_front();
    // The clicks reach the boxes only when the dialog runs, so each box's
    // state is followed here: ticking a radio button clears its siblings.
    std::map<HWND, LRESULT> checks;
    auto checkOf = [&](HWND Control) {
        const auto known = checks.find(Control);
        // A state set by an earlier step of this answer is used before the control is asked.
        return known != checks.end() ? known->second : SendMessage(Control, BM_GETCHECK, 0, 0);
    };
    // The summary starts with the form's caption, for example "Options: Name=x click OK".
    std::string done = GetWindowText(Form) + ":";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].Kind == TDialogStep::Text) {
            SetFocus(controls[i]);
            TypeKeys(steps[i].Value);
            done += " " + steps[i].Control + "=" + steps[i].Value;
        } else if (steps[i].Kind == TDialogStep::Click) {
            ClickAtCentre(controls[i]);
            done += " click " + steps[i].Control;
        } else {
            const bool tick = steps[i].Kind == TDialogStep::Tick;
            const LRESULT wanted = WantedCheck(steps[i], controls[i]);
            const LRESULT now = checkOf(controls[i]);
            // A box already in the wanted state gets no click, but the step is still recorded.
            if (now != wanted) {
                // A grayed box goes through unticked before it is ticked.
                for (int n = now == BST_INDETERMINATE && wanted == BST_CHECKED ? 2 : 1; n > 0; --n)
                    ClickAtCentre(controls[i]);
                // Every radio button under the same parent is marked unchecked, and the line after
                // sets the ticked one back to checked.
                if (IsKind(controls[i], "radiobutton"))
                    for (const HWND sibling : GetChildWindows(GetParent(controls[i])))
                        if (IsKind(sibling, "radiobutton"))
                            checks[sibling] = BST_UNCHECKED;
                checks[controls[i]] = wanted;
            }
            done += (tick ? " tick " : " untick ") + steps[i].Control;
        }
    }
    Answered.push_back(done);
    return true;
}
