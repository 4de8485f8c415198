// A text source and the global search options reset for each search test.
#pragma once

#include "source_fixture.h"

#include "platform/classes/exception.h"
#include "textsource/search_options.h"

#include <gtest/gtest.h>

#include <string>

class SearchTest : public ::testing::Test {
protected:
    // The global options live on between tests, so each test starts from defaults: entire scope
    // and the directories setting.
    void SetUp() override
    {
        TSearchOptions defaults;
        defaults.SetOrigin(soEntireScope);
        defaults.SetWhere(swDirectories);
        Opts().Assign(&defaults);
    }

    static TSearchOptions& Opts() { return *GlobalSearchOptions(); }

    // Loading also turns off soSelectFoundText; tests that need it turn it back on after loading.
    void Load(const std::string& Text)
    {
        LoadText(Source, Text);
        Options(Source, {}, {soSelectFoundText});
    }

    // Only these three values change; the case, whole-word and mask switches keep what SetUp or
    // the test set.
    void Find(const std::string& Text, TSearchDirection Direction = sdForward,
              TSearchOrigin Origin = soEntireScope)
    {
        Opts().SetTextToFind(Text);
        Opts().SetDirection(Direction);
        Opts().SetOrigin(Origin);
    }

    // Collects the messages that OnSearchException takes over.
    void CatchErrors() { Source.OnSearchException = TSearchExceptionEvent::Bind<&SearchTest::Caught>(this); }
    // Setting Handled stops the message box, and the failing search then returns false.
    void Caught(TObject*, const Exception& Error, bool& Handled)
    {
        Errors.push_back(Error.GetMessage());
        Handled = true;
    }

    TTestSource Source{nullptr};
    std::vector<std::string> Errors;
};
