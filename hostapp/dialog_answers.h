// The stand-in host's answers to the plug-ins' modal dialogs. A plug-in's
// forms belong to its own copy of the class library, so the host reaches
// them only as windows: it finds a control by the name the class library
// recorded on its window (ignoring case) and gives it what a user would,
// through the input queue.
#pragma once

#include "platform/system/modal.h"

#include <deque>
#include <string>
#include <vector>

struct TDialogStep {
    // Tick and Untick leave a check box (Tick also a radio button) in that
    // state, clicking it when it is not.
    enum TKind { Text, Click, Tick, Untick } Kind;
    std::string Control;
    std::string Value; // the text typed, for Text
};

// One dialog's answer, as written in a session script:
//   "SearText=entity; tick CaseSens; untick WholeWord; click OkButton"
// Raises std::invalid_argument for a malformed answer.
std::vector<TDialogStep> ParseDialogAnswer(const std::string& Text);

// The window below Root (at any depth) whose control name is Name; 0 when
// none.
HWND FindNamedChild(HWND Root, const std::string& Name);

// A left click at the middle of Control, through the input queue.
void ClickAtCentre(HWND Control);

class TDialogAnswers {
public:
    // Answers modal forms while it lives, each with the next queued answer;
    // a form with none queued is declined (and so left unanswered).
    TDialogAnswers();
    TDialogAnswers(const TDialogAnswers&) = delete;
    TDialogAnswers& operator=(const TDialogAnswers&) = delete;

    void Queue(std::vector<TDialogStep> Answer) { Pending.push_back(std::move(Answer)); }
    bool HasPending() const { return !Pending.empty(); }
    // "caption: what was done", one line per dialog answered.
    const std::vector<std::string>& GetAnswered() const { return Answered; }

private:
    static bool Answer(void* Context, HWND Form) noexcept;
    bool Answer(HWND Form);

    std::deque<std::vector<TDialogStep>> Pending;
    std::vector<std::string> Answered;
    TModalHandlerScope Scope;
};
