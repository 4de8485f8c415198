// Process-wide state a test may change, put back when the test ends, so
// that every test binary passes whole, in any order.
#pragma once

#include "platform/system/registry_store.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

// Sets (or, given nil, clears) one environment variable until the end of
// the scope, then restores what it held.
class ScopedEnv {
public:
    ScopedEnv(const char* Name, const char* Value) : Name(Name)
    {
        if (const char* old = std::getenv(Name))
            Old = old;
        Set(Value);
    }
    ~ScopedEnv() { Set(Old ? Old->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void Set(const char* Value) const { Value ? setenv(Name, Value, 1) : unsetenv(Name); }

private:
    const char* Name;
    std::optional<std::string> Old;
};

// An empty registry of the test's own, in a file no other test uses; the
// default store comes back, unread, when the scope ends.
class ScopedRegistry {
public:
    ScopedRegistry()
    {
        static std::atomic<int> Counter{0};
        const char* folder = std::getenv("XDG_CONFIG_HOME");
        File = std::string(folder ? folder : ".") + "/test-registry-" + std::to_string(++Counter) + ".dat";
        std::remove(File.c_str());
        RegStoreRedirect(File);
    }
    ~ScopedRegistry()
    {
        RegStoreRedirect("");
        std::remove(File.c_str());
    }
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

    const std::string& FileName() const { return File; }

private:
    std::string File;
};
