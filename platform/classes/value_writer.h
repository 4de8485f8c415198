// Appends the tagged values of a binary component stream to a byte buffer,
// each in the form the platform's writer chooses (the smallest integer tag,
// short strings up to 255 bytes, floats as 10-byte extended).
#pragma once

#include "platform/classes/currency.h"
#include "platform/classes/stream_format.h"

#include <string>
#include <string_view>

class TValueWriter {
public:
    explicit TValueWriter(std::string& Out) : out(Out) {}

    void WriteSignature() { out += FilerSignature; }
    void WriteValue(TValueType Value) { out += static_cast<char>(Value); }
    void WriteListBegin() { WriteValue(vaList); }
    void WriteListEnd() { WriteValue(vaNull); }
    void WritePrefix(TFilerFlags Flags, Integer ChildPos);

    // An untagged short string; EWriteError beyond 255 bytes.
    void WriteStr(std::string_view S);

    void WriteInteger(Int64 Value);
    void WriteFloat(double Value);
    void WriteSingle(float Value);
    void WriteCurrency(Currency Value);
    void WriteDate(double Value);
    void WriteString(std::string_view Value);
    void WriteWideString(std::u16string_view Value);
    // "False", "True", "nil" and "Null" (any case) become their own tags.
    void WriteIdent(std::string_view Ident);
    void WriteBinary(std::string_view Bytes);

private:
    template <class T>
    void WriteRaw(T Value);
    void WriteLength(size_t Length);

    std::string& out;
};
