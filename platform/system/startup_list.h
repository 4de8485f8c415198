// A library's ordered start-up and shut-down steps. Each library builds one
// list in its load entry point and runs it there, so that nothing depends on
// the order in which C++ static objects happen to be initialised.
#pragma once

#include "platform/system/api.h"

#include <functional>
#include <string>
#include <vector>

class PFSYS_API TStartupList {
public:
    using TStep = std::function<void()>;
    // Called inside a catch block; answers the message of the exception in
    // flight (the class library passes one that knows its Exception class).
    using TDescribe = std::function<std::string()>;

    explicit TStartupList(TDescribe DescribeException = {}) : Describe(std::move(DescribeException)) {}
    TStartupList(const TStartupList&) = delete;
    TStartupList& operator=(const TStartupList&) = delete;
    // Runs nothing: only the library's unload step finalises, so a list
    // freed by static destruction cannot call into state already gone.
    ~TStartupList() = default;

    // Appends a step; either part may be empty.
    void Add(std::string Name, TStep Initialize, TStep Finalize);

    // Runs the start-up parts in order. When one throws, the steps already
    // started are shut down again (newest first), the failure is recorded and
    // the answer is false. Nothing propagates.
    bool Initialize();
    // Runs the shut-down parts of the started steps, newest first. A failing
    // step is recorded and the others still run. Runs once.
    void Finalize();

    // "name: message" of every step that threw.
    const std::vector<std::string>& Failures() const { return FailureTexts; }

private:
    struct TEntry {
        std::string Name;
        TStep Initialize;
        TStep Finalize;
    };

    void Record(const std::string& Name);

    TDescribe Describe;
    std::vector<TEntry> Steps;
    std::size_t Started = 0;
    std::vector<std::string> FailureTexts;
};
