// Tests of the component's registry values start from an empty registry on
// the NT platform, and leave no global option object behind.
#pragma once

#include "foundation/option_ext.h"
#include "foundation/registry_values.h"
#include "platform/classes/exception.h"
#include "platform/system/host_binding.h"
#include "platform/system/registry_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

class RegistryTest : public ::testing::Test {
protected:
    // An option object another test left behind would write its values
    // into the empty registry when freed, so it goes first.
    void SetUp() override
    {
        FreeGlobalOptions();
        Clear();
    }
    void TearDown() override
    {
        FreeGlobalOptions();
        Clear();
    }

    static void Clear()
    {
        RegStoreDeleteKey("Software");
        SetWin32Platform(VER_PLATFORM_WIN32_NT);
    }

    // The stored value at a path below the component's root, as the store
    // holds it.
    struct TRaw {
        bool Exists = false;
        DWORD Type = REG_NONE;
        std::string Data;
    };
    static TRaw Raw(const std::string& Key, const std::string& Name)
    {
        TRaw R;
        const std::string Full = Key.empty() ? std::string(ComponentRegistryRoot)
                                             : std::string(ComponentRegistryRoot) + "\\" + Key;
        R.Exists = RegStoreQueryValue(Full, Name, R.Type, R.Data);
        return R;
    }
    static std::string Dword(Integer Value)
    {
        std::string Bytes(4, '\0');
        std::memcpy(Bytes.data(), &Value, 4);
        return Bytes;
    }
    static std::string Bytes(double Value)
    {
        std::string Data(8, '\0');
        std::memcpy(Data.data(), &Value, 8);
        return Data;
    }
    static void Put(const std::string& Key, const std::string& Name, DWORD Type, const std::string& Data)
    {
        const std::string Full = std::string(ComponentRegistryRoot) + "\\" + Key;
        ASSERT_TRUE(RegStoreCreateKey(Full));
        ASSERT_TRUE(RegStoreSetValue(Full, Name, Type, Data));
    }

    template <class F>
    static std::string Raised(F&& Call)
    {
        try {
            Call();
        } catch (const Exception& E) {
            return E.ClassName() + ": " + E.GetMessage();
        }
        return "<nothing raised>";
    }
};
