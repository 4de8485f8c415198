/*
 * Runs the list's start-up parts forward and its shut-down parts backward. Started counts the
 * steps whose start-up part finished, and Finalize unwinds exactly that count, so a second
 * Finalize does nothing. Each step's exception is caught on its own and turned into "name:
 * message" text by Record.
 */
#include "platform/system/startup_list.h"

#include <exception>

void TStartupList::Add(std::string Name, TStep Initialize, TStep Finalize)
{
    Steps.push_back({std::move(Name), std::move(Initialize), std::move(Finalize)});
}

bool TStartupList::Initialize()
{
    // Started grows only after a step succeeds. A step that throws is not counted, so Finalize
    // never runs its own shut-down part.
    for (; Started < Steps.size(); ++Started) {
        try {
            if (Steps[Started].Initialize)
                Steps[Started].Initialize();
        } catch (...) {
            Record(Steps[Started].Name);
            Finalize();
            return false;
        }
    }
    return true;
}

void TStartupList::Finalize()
{
    while (Started > 0) {
        const TEntry& Step = Steps[--Started];
        try {
            if (Step.Finalize)
                Step.Finalize();
        } catch (...) {
            Record(Step.Name);
        }
    }
}

void TStartupList::Record(const std::string& Name)
{
    // Called inside a catch block, so the exception in flight can be
    // rethrown to read its message.
    std::string Text = Name + ": ";
    try {
        if (Describe)
            Text += Describe();
        else
            throw;
    } catch (const std::exception& E) {
        Text += E.what();
    } catch (...) {
        Text += "unknown exception";
    }
    FailureTexts.push_back(std::move(Text));
}
