// Reads the tagged values of a binary component stream from a byte buffer.
// Every length is checked against the bytes that remain before anything is
// allocated, so a damaged or hostile stream ends in EReadError, never in a
// read out of range or a huge allocation.
#pragma once

#include "platform/classes/currency.h"
#include "platform/classes/stream_format.h"

#include <string>
#include <string_view>

class TValueReader {
public:
    explicit TValueReader(std::string_view Data) : data(Data) {}

    size_t Position() const { return pos; }
    // Back to a position read before, to skip a value after a failure.
    void Rewind(size_t Position) { pos = Position < pos ? Position : pos; }
    bool AtEnd() const { return pos >= data.size(); }

    // EReadError "Invalid stream format" unless the next bytes are "TPF0".
    void ReadSignature();
    TValueType NextValue() const;
    TValueType ReadValue();
    void CheckValue(TValueType Expected);
    bool EndOfList() const { return NextValue() == vaNull; }
    void ReadListEnd() { CheckValue(vaNull); }
    // The object prefix; Flags 0 and ChildPos untouched without one.
    void ReadPrefix(TFilerFlags& Flags, Integer& ChildPos);

    // An untagged short string (names, class names, set members).
    std::string ReadStr();

    // The tagged values. Each raises EReadError for another tag.
    Integer ReadInteger();    // vaInt8, vaInt16, vaInt32
    Int64 ReadInt64();        // and vaInt64
    double ReadFloat();       // vaExtended, vaDouble
    float ReadSingle();
    Currency ReadCurrency();
    double ReadDate();
    // Any string form; wide ones come back as Windows-1252.
    std::string ReadString();
    // vaWString and vaUTF8String as UTF-16 code units.
    std::u16string ReadWideString();
    bool IsWideString() const;
    // vaIdent, or the words of vaFalse, vaTrue, vaNil and vaNull.
    std::string ReadIdent();
    std::string ReadBinary();

    // Skips one tagged value, nested ones included.
    void SkipValue();

private:
    std::string_view Take(size_t Count);
    size_t ReadLength();
    template <class T>
    T ReadRaw();
    void SkipValue(int Depth);
    [[noreturn]] void Unexpected(TValueType Found) const;

    std::string_view data;
    size_t pos = 0;
};
