#include "foundation/registry_values.h"

#include "foundation/foundation_consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/registry.h"
#include "platform/classes/strings.h"
#include "platform/classes/text_utils.h"

namespace {

// The key of one value path, opened on a registry object of its own that
// closes it when it goes.
class TValueAccess {
public:
    // False when Name or a part of its split is empty, or when the key is
    // missing and may not be created.
    bool Open(const std::string& Name, bool CanCreate)
    {
        if (Name.empty())
            return false;
        std::string KeyPath;
        SplitRegistryPath(Name, KeyPath, ValueName);
        if (KeyPath.empty() || ValueName.empty())
            return false;
        // A write goes on when the key cannot be made, so that the registry
        // object raises its "Failed to set data" error.
        return Reg.OpenKey("\\" + KeyPath, CanCreate) || CanCreate;
    }

    TRegistry Reg;
    std::string ValueName;
};

[[noreturn]] void TypeNotSupported()
{
    throw Exception(FoundationConsts::SRegTypeNotSupported);
}

} // namespace

void SplitRegistryPath(const std::string& Name, std::string& KeyPath, std::string& ValueName)
{
    const std::string Full = std::string(ComponentRegistryRoot) + "\\" + Name;
    const std::size_t Last = Full.find_last_of("\\:");
    ValueName = Full.substr(Last + 1);
    KeyPath = Full.substr(0, Last + 1);
    if (!KeyPath.empty() && KeyPath.back() == '\\')
        KeyPath.pop_back();
}

void WriteRegistryBinary(const std::string& Name, const void* Buffer, Integer Size)
{
    TValueAccess Access;
    if (Access.Open(Name, true))
        Access.Reg.WriteBinaryData(Access.ValueName, Buffer, Size);
}

Integer GetRegistryDataSize(const std::string& Name)
{
    TValueAccess Access;
    return Access.Open(Name, false) ? Access.Reg.GetDataSize(Access.ValueName) : -1;
}

Integer ReadRegistryBinary(const std::string& Name, void* Buffer, Integer Size)
{
    TValueAccess Access;
    return Access.Open(Name, false) ? Access.Reg.ReadBinaryData(Access.ValueName, Buffer, Size) : 0;
}

void WriteVariantToRegistry(const std::string& Name, const Variant& V)
{
    TValueAccess Access;
    if (!Access.Open(Name, true))
        return;
    TRegistry& Reg = Access.Reg;
    const std::string& Value = Access.ValueName;
    switch (V.VarType()) {
    case varSmallint:
    case varInteger:
    case varByte: Reg.WriteInteger(Value, V.AsInteger()); break;
    case varBoolean: Reg.WriteInteger(Value, V.AsBoolean() ? 1 : 0); break;
    case varSingle:
    case varDouble: Reg.WriteFloat(Value, V.AsDouble()); break;
    case varDate: Reg.WriteDate(Value, V.AsDouble()); break;
    case varCurrency: Reg.WriteCurrency(Value, V.AsCurrency().Scaled); break;
    case varString:
    case varOleStr: Reg.WriteString(Value, V.AsString()); break;
    default: TypeNotSupported();
    }
}

void ReadVariantFromRegistry(const std::string& Name, const Variant& Default, Variant& V)
{
    V = Default;
    TValueAccess Access;
    if (!Access.Open(Name, false) || !Access.Reg.ValueExists(Access.ValueName))
        return;
    const TRegistry& Reg = Access.Reg;
    const std::string& Value = Access.ValueName;
    switch (Default.VarType()) {
    case varSmallint:
    case varInteger:
    case varByte: V = Reg.ReadInteger(Value); break;
    case varBoolean: V = Reg.ReadInteger(Value) != 0; break;
    case varSingle:
    case varDouble: V = Reg.ReadFloat(Value); break;
    // Dates and currency are read the way they are written, as 8-byte
    // binary values; read as text they could never come back.
    case varDate: V = Variant::Date(Reg.ReadDate(Value)); break;
    case varCurrency: V = Currency{Reg.ReadCurrency(Value)}; break;
    case varString:
    case varOleStr: V = Reg.ReadString(Value); break;
    default:
        throw Exception(std::string(FoundationConsts::SRegTypeNotSupported) + "($" +
                        IntToHex(static_cast<Integer>(Default.VarType()), 4) + ")");
    }
}

void SaveStringsToRegistry(const std::string& Name, TStrings* Strings)
{
    WriteVariantToRegistry(Name, Variant(Strings->GetText()));
}

void LoadStringsFromRegistry(const std::string& Name, TStrings* Strings)
{
    Variant Text;
    ReadVariantFromRegistry(Name, Variant(Strings->GetText()), Text);
    Strings->SetText(Text.AsString());
}
