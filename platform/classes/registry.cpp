/*
 * TRegistry wraps the registry store behind one open key under RootKey, kept as IsOpen and
 * CurrentPath. Key operations turn names into store paths with Resolve, and succeed only under
 * HKEY_CURRENT_USER. Value reads go through Query and map store type codes with DataTypeOf.
 * GetDataInfo and GetData build on Query, and the typed readers use ReadFixed on top of GetData.
 * Every write goes through PutData, which raises when no key is open or the store refuses the
 * write.
 */
#include "platform/classes/registry.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"

#include <cstring>

namespace {

// Store type codes other than these four read as rdUnknown.
TRegDataType DataTypeOf(DWORD Type)
{
    switch (Type) {
    case REG_SZ: return rdString;
    case REG_EXPAND_SZ: return rdExpandString;
    case REG_DWORD: return rdInteger;
    case REG_BINARY: return rdBinary;
    default: return rdUnknown;
    }
}

bool IsText(TRegDataType Type)
{
    return Type == rdString || Type == rdExpandString;
}

// The value's sizeof(T) bytes in memory order, used by the fixed-size writers and read back by
// ReadFixed's memcpy.
template <class T>
std::string_view BytesOf(const T& Value)
{
    return {reinterpret_cast<const char*>(&Value), sizeof Value};
}

} // namespace

void TRegistry::SetRootKey(HKEY Value)
{
    // Closing first keeps a path opened under the old root from applying to the new one.
    CloseKey();
    RootKey = Value;
}

std::string TRegistry::Resolve(const std::string& Key) const
{
    if (!Key.empty() && Key.front() == '\\')
        return Key.substr(1);
    // With "A\B" open, "Sub" resolves to "A\B\Sub" and an empty Key to "A\B" itself. With no key
    // open, Key is taken from the root.
    if (IsOpen && !CurrentPath.empty())
        return Key.empty() ? CurrentPath : CurrentPath + "\\" + Key;
    return Key;
}

bool TRegistry::OpenKey(const std::string& Key, bool CanCreate)
{
    const std::string Path = Resolve(Key);
    if (RootKey != HKEY_CURRENT_USER || !(CanCreate ? RegStoreCreateKey(Path) : RegStoreKeyExists(Path)))
        return false;
    // The open key changes only on success; a failed OpenKey leaves the previous key open.
    IsOpen = true;
    CurrentPath = Path;
    return true;
}

void TRegistry::CloseKey()
{
    IsOpen = false;
    CurrentPath.clear();
}

bool TRegistry::CreateKey(const std::string& Key)
{
    return RootKey == HKEY_CURRENT_USER && RegStoreCreateKey(Resolve(Key));
}

bool TRegistry::DeleteKey(const std::string& Key)
{
    return RootKey == HKEY_CURRENT_USER && RegStoreDeleteKey(Resolve(Key));
}

bool TRegistry::KeyExists(const std::string& Key) const
{
    return RootKey == HKEY_CURRENT_USER && RegStoreKeyExists(Resolve(Key));
}

bool TRegistry::Query(const std::string& Name, DWORD& Type, std::string& Data) const
{
    return IsOpen && RegStoreQueryValue(CurrentPath, Name, Type, Data);
}

bool TRegistry::ValueExists(const std::string& Name) const
{
    TRegDataInfo Info;
    return GetDataInfo(Name, Info);
}

bool TRegistry::DeleteValue(const std::string& Name)
{
    return IsOpen && RegStoreDeleteValue(CurrentPath, Name);
}

bool TRegistry::GetDataInfo(const std::string& Name, TRegDataInfo& Info) const
{
    DWORD Type = 0;
    std::string Data;
    Info = {};
    if (!Query(Name, Type, Data))
        return false;
    Info.RegData = DataTypeOf(Type);
    // Text types count a terminating NUL: the string "abc" reports 4 bytes.
    Info.DataSize = static_cast<Integer>(Data.size() + (IsText(Info.RegData) ? 1 : 0));
    return true;
}

Integer TRegistry::GetDataSize(const std::string& Name) const
{
    TRegDataInfo Info;
    return GetDataInfo(Name, Info) ? Info.DataSize : -1;
}

TRegDataType TRegistry::GetDataType(const std::string& Name) const
{
    TRegDataInfo Info;
    // GetDataInfo resets Info, so a missing value reports rdUnknown.
    GetDataInfo(Name, Info);
    return Info.RegData;
}

std::string TRegistry::GetData(const std::string& Name, std::size_t Size, TRegDataType& Type) const
{
    DWORD StoreType = 0;
    std::string Data;
    if (!Query(Name, StoreType, Data) || Data.size() > Size)
        throw ERegistryException(Consts::SRegGetDataFailed, {Name});
    Type = DataTypeOf(StoreType);
    return Data;
}

void TRegistry::PutData(const std::string& Name, DWORD Type, std::string_view Data)
{
    if (!IsOpen || !RegStoreSetValue(CurrentPath, Name, Type, Data))
        throw ERegistryException(Consts::SRegSetDataFailed, {Name});
}

std::string TRegistry::ReadString(const std::string& Name) const
{
    // Size -1 means the value is missing. An empty string still reports 1 and reads back through
    // GetData as "". A zero-length value of another type also returns "" before any type check.
    if (GetDataSize(Name) <= 0)
        return {};
    TRegDataType Type = rdUnknown;
    // The size cast to the largest size_t puts no limit on the length.
    std::string Data = GetData(Name, static_cast<std::size_t>(-1), Type);
    if (!IsText(Type))
        throw ERegistryException(Consts::SInvalidRegType, {Name});
    return Data;
}

void TRegistry::WriteString(const std::string& Name, const std::string& Value)
{
    // Stored as the NUL-terminated text it would be on the original platform.
    PutData(Name, REG_SZ, std::string_view(Value.c_str()));
}

template <class T>
T TRegistry::ReadFixed(const std::string& Name, TRegDataType Expected) const
{
    // The type is judged before the size: a wrong-typed value is that,
    // however long it is.
    TRegDataType Type = rdUnknown;
    const std::string Data = GetData(Name, static_cast<std::size_t>(-1), Type);
    if (Type != Expected)
        throw ERegistryException(Consts::SInvalidRegType, {Name});
    // Longer than T reads as missing data, shorter as a wrong type. For a double, 12 bytes raise
    // SRegGetDataFailed and 4 bytes SInvalidRegType.
    if (Data.size() > sizeof(T))
        throw ERegistryException(Consts::SRegGetDataFailed, {Name});
    if (Data.size() != sizeof(T))
        throw ERegistryException(Consts::SInvalidRegType, {Name});
    T Value;
    std::memcpy(&Value, Data.data(), sizeof Value);
    return Value;
}

Integer TRegistry::ReadInteger(const std::string& Name) const
{
    return ReadFixed<Integer>(Name, rdInteger);
}

void TRegistry::WriteInteger(const std::string& Name, Integer Value)
{
    PutData(Name, REG_DWORD, BytesOf(Value));
}

double TRegistry::ReadFloat(const std::string& Name) const
{
    return ReadFixed<double>(Name, rdBinary);
}

void TRegistry::WriteFloat(const std::string& Name, double Value)
{
    PutData(Name, REG_BINARY, BytesOf(Value));
}

TDateTime TRegistry::ReadDate(const std::string& Name) const
{
    // A date is stored and read as the same 8-byte binary double as ReadFloat.
    return ReadFloat(Name);
}

void TRegistry::WriteDate(const std::string& Name, TDateTime Value)
{
    WriteFloat(Name, Value);
}

Int64 TRegistry::ReadCurrency(const std::string& Name) const
{
    // Both this and ReadFloat expect 8 binary bytes, so either can read the other's value.
    return ReadFixed<Int64>(Name, rdBinary);
}

void TRegistry::WriteCurrency(const std::string& Name, Int64 Scaled)
{
    PutData(Name, REG_BINARY, BytesOf(Scaled));
}

Integer TRegistry::ReadBinaryData(const std::string& Name, void* Buffer, Integer BufSize) const
{
    TRegDataInfo Info;
    if (!GetDataInfo(Name, Info))
        return 0;
    // rdUnknown is accepted with rdBinary, so values of unmapped store types can still be read as
    // bytes.
    if ((Info.RegData != rdBinary && Info.RegData != rdUnknown) || Info.DataSize > BufSize)
        throw ERegistryException(Consts::SInvalidRegType, {Name});
    TRegDataType Type = rdUnknown;
    const std::string Data = GetData(Name, static_cast<std::size_t>(BufSize), Type);
    // Skipped for an empty value, so Buffer is not touched then.
    if (!Data.empty())
        std::memcpy(Buffer, Data.data(), Data.size());
    return static_cast<Integer>(Data.size());
}

void TRegistry::WriteBinaryData(const std::string& Name, const void* Buffer, Integer BufSize)
{
    // A negative BufSize writes an empty value.
    PutData(Name, REG_BINARY,
            std::string_view(static_cast<const char*>(Buffer), static_cast<std::size_t>(BufSize < 0 ? 0 : BufSize)));
}
