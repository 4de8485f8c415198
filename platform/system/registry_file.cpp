/*
 * Writes a registry tree in the line format described in the header and reads it back. Writing
 * walks the keys depth-first and escapes each name and datum byte by byte. Reading splits the text
 * into newline-ended lines, checks the header and the end line, and hands each body line to
 * ReadLine, which rebuilds keys and values. The first malformed line stops reading, and any
 * failure leaves the caller's tree empty.
 */
#include "platform/system/registry_file.h"

#include <optional>
#include <vector>

namespace pfsys {
namespace {

constexpr std::string_view Header = "PFREG 1";
constexpr std::string_view Hex = "0123456789ABCDEF";
constexpr DWORD RegDword = 4;

bool NeedsEscape(unsigned char C)
{
    // Control bytes, space, bytes from 0x7F up, and '%' itself are escaped, so a field never holds
    // a line break or the space that separates tokens.
    return C <= 0x20 || C >= 0x7F || C == '%';
}

void AppendField(std::string& Out, std::string_view Bytes)
{
    Out += " =";
    for (const char C : Bytes) {
        const auto U = static_cast<unsigned char>(C);
        if (NeedsEscape(U)) {
            Out += '%';
            // Hex digits are upper case only: byte 13 becomes %0D, and ReadField accepts no other
            // spelling.
            Out += Hex[U >> 4];
            Out += Hex[U & 15];
        } else {
            Out += C;
        }
    }
}

void WriteKeyLines(std::string& Out, const RegKey& Key, const std::string& Path)
{
    Out += 'K';
    AppendField(Out, Path);
    Out += '\n';
    for (const auto& [Name, Value] : Key.Values) {
        Out += "V " + std::to_string(Value.Type);
        AppendField(Out, Name);
        AppendField(Out, Value.Data);
        Out += '\n';
    }
}

// Every key in depth-first order, parents before their sub-keys, with an
// explicit stack rather than recursion.
void WriteKeys(std::string& Out, const RegKey& Root)
{
    std::vector<std::pair<const RegKey*, std::string>> Pending{{&Root, std::string()}};
    while (!Pending.empty()) {
        auto [Key, Path] = std::move(Pending.back());
        Pending.pop_back();
        WriteKeyLines(Out, *Key, Path);
        // Children are pushed in reverse so that they pop, and are written, in the map's order.
        // Paths below the root join names with a backslash, and the root is written with an empty
        // path.
        for (auto Child = Key->Keys.rbegin(); Child != Key->Keys.rend(); ++Child)
            Pending.emplace_back(Child->second.get(), Path.empty() ? Child->first : Path + "\\" + Child->first);
    }
}

int HexDigit(char C)
{
    const auto Pos = Hex.find(C);
    return Pos == std::string_view::npos ? -1 : static_cast<int>(Pos);
}

// "=escaped" -> bytes; nullopt when malformed.
std::optional<std::string> ReadField(std::string_view Token)
{
    if (Token.empty() || Token.front() != '=')
        return std::nullopt;
    std::string Bytes;
    for (std::size_t I = 1; I < Token.size(); ++I) {
        const auto U = static_cast<unsigned char>(Token[I]);
        if (U == '%') {
            // A '%' needs two more characters, both upper-case hex digits. A cut-off escape such
            // as a trailing "%0" makes the field malformed.
            const int High = I + 2 < Token.size() ? HexDigit(Token[I + 1]) : -1;
            const int Low = High >= 0 ? HexDigit(Token[I + 2]) : -1;
            if (Low < 0)
                return std::nullopt;
            Bytes += static_cast<char>(High * 16 + Low);
            I += 2;
        } else if (NeedsEscape(U)) {
            return std::nullopt;
        } else {
            Bytes += Token[I];
        }
    }
    return Bytes;
}

std::optional<DWORD> ReadType(std::string_view Token)
{
    // Allowing at most nine digits keeps Type * 10 + digit below 2^32, so the sum cannot overflow.
    if (Token.empty() || Token.size() > 9)
        return std::nullopt;
    DWORD Type = 0;
    for (const char C : Token) {
        if (C < '0' || C > '9')
            return std::nullopt;
        Type = Type * 10 + static_cast<DWORD>(C - '0');
    }
    return Type;
}

std::vector<std::string_view> Tokens(std::string_view Line)
{
    // Splits at every single space. Two spaces in a row give an empty token, which ReadField
    // rejects, and an empty line gives one empty token.
    std::vector<std::string_view> Out;
    while (true) {
        const auto Space = Line.find(' ');
        Out.push_back(Line.substr(0, Space));
        if (Space == std::string_view::npos)
            return Out;
        Line.remove_prefix(Space + 1);
    }
}

// Reads one body line into Root; Current is the key that value lines fill.
// Answers the reason when the line is malformed.
std::string ReadLine(std::string_view Line, RegKey& Root, RegKey*& Current)
{
    const std::vector<std::string_view> T = Tokens(Line);
    if (T[0] == "K" && T.size() == 2) {
        const auto Path = ReadField(T[1]);
        if (!Path)
            return "bad key name";
        if (std::string Problem = KeyPathProblem(*Path); !Problem.empty())
            return Problem;
        // Later value lines go into this key until the next K line.
        Current = &CreateKeyPath(Root, *Path);
        return {};
    }
    if (T[0] != "V" || T.size() != 4)
        return "unknown line";
    const auto Type = ReadType(T[1]);
    const auto Name = ReadField(T[2]);
    auto Data = ReadField(T[3]);
    if (!Type || !Name || !Data)
        return "bad value line";
    if (!Current)
        return "value outside a key";
    // Values of type 4 must carry exactly four bytes of data.
    if (*Type == RegDword && Data->size() != 4)
        return "DWORD value of the wrong size";
    // try_emplace keeps the first entry, so a repeated name is reported instead of overwriting the
    // earlier value.
    if (!Current->Values.try_emplace(*Name, RegValue{*Type, std::move(*Data)}).second)
        return "value named twice";
    return {};
}

} // namespace

std::string WriteRegistryFile(const RegKey& Root)
{
    std::string Out(Header);
    Out += '\n';
    WriteKeys(Out, Root);
    Out += "E\n";
    return Out;
}

bool ReadRegistryFile(std::string_view Text, RegKey& Root, std::string& Problem)
{
    // Root is cleared first, so no earlier content mixes with what this text builds.
    Root = RegKey();
    RegKey* Current = nullptr;
    bool Ended = false;
    for (int LineNo = 1; !Text.empty(); ++LineNo) {
        const auto Eol = Text.find('\n');
        std::string Reason;
        // The last line must end with a newline too. Text that stops without one cannot be a whole
        // file.
        if (Eol == std::string_view::npos) {
            Reason = "line not ended";
        } else {
            const std::string_view Line = Text.substr(0, Eol);
            Text.remove_prefix(Eol + 1);
            if (Ended)
                Reason = "text after the end line";
            else if (LineNo == 1)
                Reason = Line == Header ? "" : "not a registry file";
            else if (Line == "E")
                Ended = true;
            else
                Reason = ReadLine(Line, Root, Current);
        }
        if (!Reason.empty()) {
            Problem = "line " + std::to_string(LineNo) + ": " + Reason;
            Root = RegKey();
            return false;
        }
    }
    // Empty text, or text with no E line, counts as cut short.
    if (!Ended) {
        Problem = "the file is cut short";
        Root = RegKey();
    }
    return Ended;
}

} // namespace pfsys
