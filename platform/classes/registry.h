// TRegistry: typed access to the current user's registry through one open
// key at a time. Key names without a leading "\" are relative to the open
// key; with one, to the root.
#pragma once

#include "platform/classes/object.h"
#include "platform/system/date_time.h"
#include "platform/system/registry_store.h"

#include <string>

using HKEY = std::uint32_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

struct TRegDataInfo {
    TRegDataType RegData = rdUnknown;
    Integer DataSize = 0;
};

class TRegistry : public TObject {
    DECLARE_CLASS(TRegistry, TObject)
public:
    TRegistry() = default;
    ~TRegistry() override { CloseKey(); }

    // Only HKEY_CURRENT_USER exists here; under another root every key is
    // missing and every write fails. Changing the root closes the key.
    HKEY GetRootKey() const { return RootKey; }
    void SetRootKey(HKEY Value);
    const std::string& GetCurrentPath() const { return CurrentPath; }

    bool OpenKey(const std::string& Key, bool CanCreate);
    void CloseKey();
    bool CreateKey(const std::string& Key);
    // Removes the key with everything below it.
    bool DeleteKey(const std::string& Key);
    bool KeyExists(const std::string& Key) const;

    // Values of the open key; without an open key there are none.
    bool ValueExists(const std::string& Name) const;
    bool DeleteValue(const std::string& Name);
    // Bytes, with a string's terminating NUL; -1 when the value is missing.
    Integer GetDataSize(const std::string& Name) const;
    TRegDataType GetDataType(const std::string& Name) const;
    bool GetDataInfo(const std::string& Name, TRegDataInfo& Info) const;

    // Reads raise ERegistryException: "Failed to get data for '%s'" when a
    // value that must exist is missing or too large, "Invalid data type for
    // '%s'" when it has another type. Writes raise "Failed to set data for
    // '%s'" when no key is open or it has gone.
    std::string ReadString(const std::string& Name) const; // "" when missing
    void WriteString(const std::string& Name, const std::string& Value);
    Integer ReadInteger(const std::string& Name) const;
    void WriteInteger(const std::string& Name, Integer Value);
    // 8-byte binary values.
    double ReadFloat(const std::string& Name) const;
    void WriteFloat(const std::string& Name, double Value);
    TDateTime ReadDate(const std::string& Name) const;
    void WriteDate(const std::string& Name, TDateTime Value);
    // Currency as its 64-bit integer scaled by 10000.
    Int64 ReadCurrency(const std::string& Name) const;
    void WriteCurrency(const std::string& Name, Int64 Scaled);
    // The value's size, 0 when missing; "Invalid data type" when it is not
    // binary or larger than BufSize.
    Integer ReadBinaryData(const std::string& Name, void* Buffer, Integer BufSize) const;
    void WriteBinaryData(const std::string& Name, const void* Buffer, Integer BufSize);

private:
    std::string Resolve(const std::string& Key) const;
    bool Query(const std::string& Name, DWORD& Type, std::string& Data) const;
    // The data of a value that must exist and fit in Size bytes.
    std::string GetData(const std::string& Name, std::size_t Size, TRegDataType& Type) const;
    void PutData(const std::string& Name, DWORD Type, std::string_view Data);
    template <class T>
    T ReadFixed(const std::string& Name, TRegDataType Expected) const;

    HKEY RootKey = HKEY_CURRENT_USER;
    bool IsOpen = false;
    std::string CurrentPath;
};
