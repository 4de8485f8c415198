// A shown form with an edit, a probe control that records the messages it
// receives, and default and cancel buttons, for the pipeline, focus and
// modal tests.
#pragma once

#include "tests/support/ui/ui_driver.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/edit.h"
#include "platform/classes/form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Records key messages as "KEYDOWN 41", "CN_KEYDOWN 41", "CHAR 61" ...
class TProbe : public TWinControl {
    DECLARE_CLASS(TProbe, TWinControl)
public:
    // TabStop is turned on so tab navigation in the fixture form can reach the probe.
    explicit TProbe(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

    std::vector<std::string> Log;
    // Returned as the result of WM_GETDLGCODE, so a test chooses what the probe answers to that
    // query.
    NativeInt DialogCode = 0;
    Word ConsumedKey = 0; // taken at pre-translation

    // Logs before either early return, so consumed keys and dialog-code queries also appear in
    // Log. For example, WM_KEYDOWN with WParam 0x0D is logged as "KEYDOWN 0D", as two upper-case
    // hex digits.
    void WndProc(TMessage& Message) override
    {
        if (const char* name = Name(Message.Msg)) {
            char text[40];
            std::snprintf(text, sizeof text, "%s %02X", name, static_cast<unsigned>(Message.WParam));
            Log.push_back(text);
        }
        // A CN_KEYDOWN or CN_SYSKEYDOWN carrying ConsumedKey gets Result 1 and never reaches the
        // inherited handler; with the default 0, only key code 0 would match.
        if ((Message.Msg == CN_KEYDOWN || Message.Msg == CN_SYSKEYDOWN) && Message.WParam == ConsumedKey) {
            Message.Result = 1;
            return;
        }
        if (Message.Msg == WM_GETDLGCODE) {
            Message.Result = DialogCode;
            return;
        }
        inherited::WndProc(Message);
    }

protected:
    // Returning true makes a click on the probe move the focus to it.
    bool TakesFocusOnClick() const override { return true; }

private:
    // Returns null for every message not listed, so WndProc logs only these key, char and help
    // messages.
    static const char* Name(Cardinal Msg)
    {
        switch (Msg) {
        case WM_KEYDOWN: return "KEYDOWN";
        case WM_SYSKEYDOWN: return "SYSKEYDOWN";
        case WM_CHAR: return "CHAR";
        case WM_SYSCHAR: return "SYSCHAR";
        case CN_KEYDOWN: return "CN_KEYDOWN";
        case CN_SYSKEYDOWN: return "CN_SYSKEYDOWN";
        case CN_CHAR: return "CN_CHAR";
        case CN_SYSCHAR: return "CN_SYSCHAR";
        case WM_HELP: return "HELP";
        default: return nullptr;
        }
    }
};

// Counts the child-key notices that reach it and takes F1, as a form with
// context help does.
class TProbeForm : public TForm {
    DECLARE_CLASS(TProbeForm, TForm)
public:
    using TForm::TForm;
    // One entry per CM_CHILDKEY: the key code from WParam and the control from LParam.
    std::vector<std::pair<NativeUInt, TControl*>> ChildKeys;
    bool TakeF1 = true;

    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == CM_CHILDKEY) {
            ChildKeys.emplace_back(Message.WParam, reinterpret_cast<TControl*>(Message.LParam));
            // Result 1 marks the key as taken; only WParam 0x70 while TakeF1 is set is taken,
            // every other key gets 0, and CM_CHILDKEY never reaches the inherited Dispatch.
            Message.Result = TakeF1 && Message.WParam == 0x70 ? 1 : 0;
            return;
        }
        inherited::Dispatch(Message);
    }
};

struct FormFixture : testing::Test {
    // Declared before the controls because members initialise in declaration order, and each Add
    // below needs Form to exist already.
    std::unique_ptr<TProbeForm> Form = std::make_unique<TProbeForm>(nullptr);
    TEdit* Edit = Add<TEdit>("Edit1", 10, 10);
    TProbe* Probe = Add<TProbe>("Probe", 10, 40);
    TEdit* Edit2 = Add<TEdit>("Edit2", 10, 70);
    TButton* Ok = Add<TButton>("OKButton", 10, 110);
    TButton* Cancel = Add<TButton>("CancelButton", 100, 110);
    std::vector<std::string> Events;

    // Creates a control with the form as its owner and parent; only the name and position are set
    // here, and size comes from the control's defaults unless SetUp changes it.
    template <class T>
    T* Add(const char* Name, int X, int Y)
    {
        auto* c = new T(Form.get());
        c->SetName(Name);
        c->SetLeft(X);
        c->SetTop(Y);
        c->SetParent(Form.get());
        return c;
    }

    // Makes OKButton the default button with mrOk and CancelButton the cancel button with
    // mrCancel. Gives the probe a 100 by 20 size, then shows the form and pumps so that queued
    // messages are handled before a test begins.
    void SetUp() override
    {
        Form->SetName("ProbeForm");
        Form->SetBounds(100, 100, 300, 200);
        Ok->SetCaption("&OK");
        Ok->SetDefault(true);
        Ok->SetModalResult(mrOk);
        Cancel->SetCaption("Cancel");
        Cancel->SetCancel(true);
        Cancel->SetModalResult(mrCancel);
        Probe->SetBounds(10, 40, 100, 20);
        Form->Show();
        UiDriver::Pump();
    }

    // Appends to Events, the log tests compare against; derived fixtures call it from their event
    // handlers.
    void Record(const std::string& What) { Events.push_back(What); }
};
