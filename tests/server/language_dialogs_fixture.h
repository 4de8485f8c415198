// A scratch language folder with the language dialogs installed, a stand-in
// host, and modal forms answered in order from a queue.
#pragma once

#include "language_fixture.h"

#include "hostapp/standin_client.h"

#include "tests/support/ui/ui_driver.h"

#include "host/library_globals.h"
#include "server/input_forms.h"
#include "server/language_dialog.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class LanguageDialogsFixture : public LanguageFolder {
protected:
    using TAnswer = std::function<void(TCustomForm&)>;

    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TStandInClient* Host = static_cast<TStandInClient*>(Client.Get());
    std::deque<TAnswer> Answers;
    std::vector<std::string> Messages;
    UiDriver::TModalAnswer Modal{[this](TCustomForm& F) {
        ASSERT_FALSE(Answers.empty()) << "unexpected " << F.ClassName() << " " << F.GetModalText();
        const TAnswer answer = Answers.front();
        Answers.pop_front();
        answer(F);
    }};

    void SetUp() override
    {
        LanguageFolder::SetUp();
        SetClient(Client.Get());
        RegisterInputForms();
        InstallLanguageDialogs();
    }
    // A fixture holding a form frees it before calling this.
    void TearDown() override
    {
        RemoveLanguageDialogs();
        UnregisterInputForms();
        SetClient(nullptr);
    }
};
