// The component writer: a component (or a persistent object held by one)
// as the binary component stream, with published properties in declaration
// order, values equal to their defaults left out, nested persistent objects
// as dotted names, collections as item lists and children after the
// properties.
#pragma once

#include "platform/classes/currency.h"
#include "platform/classes/filer.h"
#include "platform/classes/value_writer.h"

#include <string>
#include <string_view>

class TCollection;
class TComponent;
class TPersistent;
struct TPropInfo;
class Variant;

class TWriter : public TFiler {
    DECLARE_CLASS(TWriter, TFiler)
public:
    // The bytes reach Stream at the end of each Write...Component call.
    explicit TWriter(TStream* Stream);

    // The signature, then Root with its properties and children.
    void WriteRootComponent(TComponent* ARoot);
    // One component record, as a child of the root being written.
    void WriteComponent(TComponent* Component);

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

    // Values, for DefineProperties' WriteData.
    void WriteInteger(Int64 Value) { values.WriteInteger(Value); }
    void WriteBoolean(bool Value) { values.WriteValue(Value ? vaTrue : vaFalse); }
    void WriteChar(char Value) { values.WriteString(std::string_view(&Value, 1)); }
    void WriteString(std::string_view Value) { values.WriteString(Value); }
    void WriteIdent(std::string_view Value) { values.WriteIdent(Value); }
    void WriteFloat(double Value) { values.WriteFloat(Value); }
    void WriteSingle(float Value) { values.WriteSingle(Value); }
    void WriteCurrency(Currency Value) { values.WriteCurrency(Value); }
    void WriteDate(double Value) { values.WriteDate(Value); }
    void WriteListBegin() { values.WriteListBegin(); }
    void WriteListEnd() { values.WriteListEnd(); }
    void WriteCollection(TCollection* Collection);
    void WriteVariant(const Variant& Value);

private:
    void WriteComponentRecord(TComponent* Component);
    void WriteProperties(TPersistent* Instance);
    void WriteProperty(TPersistent* Instance, const TPropInfo* Prop);
    void WriteOrdProp(TPersistent* Instance, const TPropInfo* Prop);
    void WriteObjectProp(TPersistent* Instance, const TPropInfo* Prop);
    void WritePropName(const std::string& Name);
    void FlushBuffer();

    TStream* stream;
    std::string buffer;
    TValueWriter values{buffer};
    std::string propPath; // "Font." while a nested object's properties are written
};

// The binary form of Instance at the stream's position.
void WriteComponent(TStream* Stream, TComponent* Instance);
