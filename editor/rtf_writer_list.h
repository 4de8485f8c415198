// The output of the RTF writer while a document is being built: text chunks
// in order, with writer objects (tables) and marked chunks (the document
// start, which the font and colour tables follow, and help pages) between
// them. The font and colour tables grow as the document uses fonts and
// colours, so they are written only when the document ends.
#pragma once

#include "editor/rtf_escape.h"
#include "platform/classes/color.h"
#include "platform/classes/font.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TMemoryStream;
class TStream;

// Something of the document that writes itself, and may take over group
// words and text while it is open.
class TWriterObject {
public:
    virtual ~TWriterObject() = default;
    virtual void BeginWord(std::string_view Word) {}
    virtual void EndWord(std::string_view Word) {}
    virtual bool ClaimsWord(std::string_view Word) const { return false; }
    virtual bool AcceptsText(std::string_view Text) const { return false; }
    virtual void WriteText(std::string_view Text) {}
    virtual void WriteSelf(std::string& Out) const {}
};

// Entry 0 is always the initial entry, so font index 0 always exists.
class TWriterFontObject : public TWriterObject {
public:
    TWriterFontObject();
    // The index of the font named Name (case-blind), added when new.
    Integer IndexOf(std::string_view Name, TFontCharset Charset);
    Integer GetCount() const { return static_cast<Integer>(Fonts.size()); }
    bool ClaimsWord(std::string_view Word) const override { return Word == "f"; }
    void WriteSelf(std::string& Out) const override;

private:
    struct TEntry {
        std::string Name;
        TFontCharset Charset;
    };
    std::vector<TEntry> Fonts;
    // A run names the font of the run before it more often than not.
    std::string LastName;
    Integer LastIndex = -1;
};

// No empty first entry: colour index 0 is the first colour used.
class TWriterColorObject : public TWriterObject {
public:
    // The index of Color (system colours resolved), added when new.
    Integer IndexOf(TColor Color)
    {
        // Colour values differ in their high bits: a multiplying hash
        // brings those down.
        TRecent& recent = Recent[(static_cast<std::uint32_t>(Color) * 0x9E3779B1u) >> 26];
        if (recent.Index < 0 || recent.Color != Color)
            recent = TRecent{Color, Add(Color)};
        return recent.Index;
    }
    Integer GetCount() const { return static_cast<Integer>(Colors.size()); }
    bool ClaimsWord(std::string_view Word) const override { return Word == "cf" || Word == "highlight"; }
    // Nothing when no colour was used.
    void WriteSelf(std::string& Out) const override;

private:
    struct TRecent {
        TColor Color;
        Integer Index = -1;
    };
    Integer Add(TColor Color);

    std::vector<Integer> Colors;
    std::unordered_map<Integer, Integer> Index;
    // The colours asked for lately, by their value before it is resolved:
    // a document uses a handful of colours, over and over.
    TRecent Recent[64];
};

// A table's rows and cells, written whole when the document ends.
class TWriterTableObject : public TWriterObject {
public:
    explicit TWriterTableObject(std::string FrameWord) : FrameWord(std::move(FrameWord)) {}
    // The width the next cell gets.
    void SetNextCellWidth(Integer Width) { NextWidth = Width; }
    void BeginWord(std::string_view Word) override;
    void EndWord(std::string_view Word) override;
    bool ClaimsWord(std::string_view Word) const override { return Word == "\\trowd\\" || Word == "cell"; }
    bool AcceptsText(std::string_view Text) const override { return InCell; }
    void WriteText(std::string_view Text) override;
    void WriteSelf(std::string& Out) const override;

private:
    struct TCell {
        Integer Width;
        std::string Text;
    };
    std::string FrameWord;
    std::vector<std::vector<TCell>> Rows;
    Integer NextWidth = 0;
    bool InCell = false;
};

// Bytes a writer recorded once to append many times (TRTFWriterList::Recorded),
// padded so that a short record is appended by one copy of fixed size.
struct TRecordedBytes {
    static constexpr size_t Padded = 32;
    // A record of at most Padded bytes is the first Size of Short, kept in
    // place so that a run's groups are copied without a pointer to follow;
    // a longer one is Long.
    std::array<char, Padded> Short{};
    std::string Long;
    size_t Size = 0;

    bool IsShort() const { return Size <= Padded; }
    std::string_view View() const { return IsShort() ? std::string_view(Short.data(), Size) : std::string_view(Long); }
};

class TRTFWriterList {
public:
    TRTFWriterList();
    ~TRTFWriterList();
    TRTFWriterList(const TRTFWriterList&) = delete;
    TRTFWriterList& operator=(const TRTFWriterList&) = delete;

    // The parameter of the next "f", "cf" or "highlight" group.
    void SetPendingFont(std::string_view Name, TFontCharset Charset);
    void SetPendingColor(TColor Color) { PendingColor = Color; }

    // A plain word's group is written inline: the words of a run's groups
    // are constants, so the tests below fold away at the caller.
    void BeginGroup(std::string_view Word)
    {
        if (Word == "f" || Word == "cf" || Word == "highlight" || !Open.empty() || Word.empty() ||
            Word.size() + 5 > WordRoom)
            BeginOtherGroup(Word);
        else
            AppendWordGroup(Word);
    }
    // "{\" Word N " " and CR LF: a group word with its parameter.
    void BeginGroup(std::string_view Word, Int64 N) { AppendNumberedWord(Word, N, true); }
    // "cf" or "highlight" with Color's entry of the colour table.
    void BeginColorGroup(std::string_view Word, TColor Color)
    {
        PendingColor = Color;
        AppendNumberedWord(Word, ColorTable.IndexOf(Color), false);
    }
    void EndGroup(std::string_view Word)
    {
        if (Word.empty() && Open.empty()) {
            *Room(1) = '}';
            ++Cursor;
        } else {
            EndOtherGroup(Word);
        }
    }
    // Handed to the open writer object that accepts it, else a chunk.
    void AppendText(std::string_view Text)
    {
        if (Open.empty())
            AppendChunkText(Text);
        else
            AppendToObject(Text);
    }
    // The bytes Write appends, kept out of the document: a writer that opens
    // the same groups around many runs learns their bytes once (the font and
    // colour tables take their entries then, in the order of first use) and
    // appends them again with AppendRecorded. Write appends groups only, at
    // most RecordRoom bytes, and opens no object or chunk.
    template <class TWrite>
    TRecordedBytes Recorded(TWrite&& Write)
    {
        char record[RecordRoom];
        TRecording recording{*this, record};
        Write();
        TRecordedBytes result;
        result.Size = static_cast<size_t>(Cursor - record);
        if (result.IsShort())
            std::memcpy(result.Short.data(), record, result.Size);
        else
            result.Long.assign(record, result.Size);
        return result;
    }
    // Where the group calls put their bytes: into the document, even while
    // an open object takes the text.
    void AppendRecorded(const TRecordedBytes& Record)
    {
        if (!ShortRecord(Cursor, Limit, Record))
            AppendChunkText(Record.View());
    }
    // Text in one copy of sixteen bytes when it is that short and needs no
    // escape; false, and nothing written, otherwise. Readable (at least its
    // size) bytes from its start may be read.
    bool AppendShortPlain(std::string_view Text, size_t Readable)
    {
        const size_t n = Text.size();
        if (n > TBytes16::Size || !Open.empty() || static_cast<size_t>(Limit - Cursor) < TBytes16::Size ||
            !VectorPathsOn())
            return false;
        const TBytes16 bytes = LoadShort(Text, Readable);
        if ((RtfEscape::EscapeMask16(bytes) & ((1u << n) - 1)) != 0)
            return false;
        bytes.Store(Cursor);
        Cursor += n;
        return true;
    }
    // Open, Text escaped and Close, as AppendRecorded, AppendShortPlain (or
    // the escape) and AppendRecorded would write them: when all three are
    // short and the text needs no escape, in three fixed moves behind one
    // test, as most runs of a coloured line are.
    void AppendRun(const TRecordedBytes& OpenGroups, std::string_view Text, size_t Readable,
                   const TRecordedBytes& CloseGroups)
    {
        if (Open.empty() && VectorPathsOn() && ShortRun(Cursor, Limit, OpenGroups, Text, Readable, CloseGroups))
            return;
        AppendRecorded(OpenGroups);
        AppendEscaped(Text, Readable);
        AppendRecorded(CloseGroups);
    }
    class TRunBatch;

    // Text escaped (AppendRtfText); Readable bytes from its start may be
    // read, at least its size.
    void AppendEscaped(std::string_view Text, size_t Readable)
    {
        if (AppendShortPlain(Text, Readable))
            return;
        TEscapeSink sink{*this};
        AppendRtfText(sink, Text);
    }
    // "{\" Word "}" and CR LF at once.
    void AppendGroup(std::string_view Word);
    // The chunk after which the font and colour tables are written.
    void BeginDocumentChunk(std::string_view Word);
    // A chunk written as the start of a help page: Topic, or Topic=Title.
    void AppendPage(std::string_view Topic);
    // Appends Object and opens it: it takes the words it claims and the text
    // it accepts until it is closed.
    TWriterObject* OpenObject(std::unique_ptr<TWriterObject> Object);
    void CloseObject();
    TWriterObject* TopObject() const { return Open.empty() ? nullptr : Open.back(); }

    // A few bytes are copied by two overlapping moves of fixed size, which
    // the compiler inlines: a call to memcpy per word of a run cost more
    // than the word.
    static void CopyBytes(char* To, std::string_view Text)
    {
        const char* from = Text.data();
        const size_t n = Text.size();
        if (n > 16) {
            std::memcpy(To, from, n);
        } else if (n >= 8) {
            std::memcpy(To, from, 8);
            std::memcpy(To + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(To, from, 4);
            std::memcpy(To + n - 4, from + n - 4, 4);
        } else if (n > 0) {
            To[0] = from[0];
            To[n / 2] = from[n / 2];
            To[n - 1] = from[n - 1];
        }
    }

    // The stream WriteToStream will be given. When it is a memory stream
    // written at its end and the document's chunk comes first, each full
    // block of text goes into it at once, behind room kept for the start
    // and the tables, so that the document is never held twice.
    void SetDestination(TStream* Stream) { Destination = Stream; }
    // Done of Total parts of the document are written: the destination
    // makes room for the whole at once, as far as the bytes so far tell,
    // instead of growing by copies of itself.
    void ExpectShare(Int64 Done, Int64 Total);
    void WriteToStream(TStream* Stream);

private:
    // Record at At in one copy of fixed size when it is short and there is
    // room before Limit; false, and nothing written, otherwise.
    static bool ShortRecord(char*& At, const char* Limit, const TRecordedBytes& Record)
    {
        if (!Record.IsShort() || static_cast<size_t>(Limit - At) < TRecordedBytes::Padded)
            return false;
        std::memcpy(At, Record.Short.data(), TRecordedBytes::Padded);
        At += Record.Size;
        return true;
    }
    // Open, Text and Close at At in three moves of fixed size when the
    // groups are short, the text is at most sixteen bytes that need no
    // escape (Plain: known to need none), and there is room before Limit;
    // false, and nothing written, otherwise.
    static bool ShortRun(char*& At, const char* Limit, const TRecordedBytes& OpenGroups, std::string_view Text,
                         size_t Readable, const TRecordedBytes& CloseGroups, bool Plain = false)
    {
        constexpr size_t padded = TRecordedBytes::Padded;
        const size_t n = Text.size();
        const bool fits = (n <= TBytes16::Size) & (OpenGroups.Size <= padded) & (CloseGroups.Size <= padded) &
                          (static_cast<size_t>(Limit - At) >= 2 * padded + TBytes16::Size);
        if (!fits)
            return false;
        const TBytes16 bytes = LoadShort(Text, Readable);
        if (!Plain && (RtfEscape::EscapeMask16(bytes) & ((1u << n) - 1)) != 0)
            return false;
        char* at = At;
        std::memcpy(at, OpenGroups.Short.data(), padded);
        at += OpenGroups.Size;
        bytes.Store(at);
        at += n;
        std::memcpy(at, CloseGroups.Short.data(), padded);
        At = at + CloseGroups.Size;
        return true;
    }
    // The list as a destination of AppendRtfText.
    struct TEscapeSink {
        TRTFWriterList& List;
        void append(const char* Bytes, size_t Count) { List.AppendText(std::string_view(Bytes, Count)); }
    };
    // The longest group word with its parameter that is written in one step.
    static constexpr size_t WordRoom = 64;
    // Room for a record: the groups of a run are a few words each.
    static constexpr size_t RecordRoom = 16 * WordRoom;

    // Points the cursor at a record's room while it is made, and back after.
    struct TRecording {
        TRecording(TRTFWriterList& List, char* Room)
            : List(List), Cursor(List.Cursor), Limit(List.Limit)
        {
            List.Cursor = Room;
            List.Limit = Room + RecordRoom;
            List.Recording = true;
        }
        ~TRecording()
        {
            List.Cursor = Cursor;
            List.Limit = Limit;
            List.Recording = false;
        }
        TRecording(const TRecording&) = delete;
        TRecording& operator=(const TRecording&) = delete;
        TRTFWriterList& List;
        char* Cursor;
        char* Limit;
    };

    enum class TChunkKind { Text, Document, Page, Object };
    // A text chunk's bytes are Block[0, Size); the other kinds keep Text.
    struct TChunk {
        TChunkKind Kind;
        std::string Text;
        std::unique_ptr<TWriterObject> Object;
        std::unique_ptr<char[]> Block;
        size_t Size = 0;
    };

    // Room for at least Count more bytes at Cursor, in the open text chunk
    // or a new one; Count is at most a block.
    char* Room(size_t Count)
    {
        if (static_cast<size_t>(Limit - Cursor) < Count)
            NewTextChunk();
        return Cursor;
    }
    void AppendChunkText(std::string_view Text)
    {
        // Most appends are a few bytes and fit the open chunk.
        if (static_cast<size_t>(Limit - Cursor) >= Text.size()) {
            CopyBytes(Cursor, Text);
            Cursor += Text.size();
        } else {
            AppendSplit(Text);
        }
    }
    // Text, at most sixteen bytes, in a register; the bytes after it are
    // any. Readable (at least its size) bytes from its start may be read: a
    // text near the end of its line, as each line's last run is, goes
    // through memory of its own rather than the long way.
    static TBytes16 LoadShort(std::string_view Text, size_t Readable)
    {
        if (Readable >= TBytes16::Size)
            return TBytes16::Load(Text.data());
        char bytes[TBytes16::Size] = {};
        CopyBytes(bytes, Text);
        return TBytes16::Load(bytes);
    }
    void AppendSplit(std::string_view Text);
    void AppendToObject(std::string_view Text);
    void NewTextChunk();
    // The open text chunk's size brought up to date; no chunk is open after.
    void CloseTextChunk();
    void PushChunk(TChunk Chunk);
    // "{\" Word N " ", and CR LF when asked.
    void AppendNumberedWord(std::string_view Word, Int64 N, bool LineEnd)
    {
        Word = Word.substr(0, 32);
        char* const start = Room(WordRoom);
        char* end = start;
        *end++ = '{';
        *end++ = '\\';
        CopyBytes(end, Word);
        end += Word.size();
        end = std::to_chars(end, start + WordRoom - 3, N).ptr;
        *end++ = ' ';
        if (LineEnd) {
            *end++ = '\r';
            *end++ = '\n';
        }
        Cursor = end;
    }
    // "{\" Word " " and CR LF; Word fits WordRoom.
    void AppendWordGroup(std::string_view Word)
    {
        char* end = Room(WordRoom);
        *end++ = '{';
        *end++ = '\\';
        CopyBytes(end, Word);
        end += Word.size();
        std::memcpy(end, " \r\n", 3);
        Cursor = end + 3;
    }
    void BeginOtherGroup(std::string_view Word);
    void EndOtherGroup(std::string_view Word);
    void WriteChunk(const TChunk& Chunk, std::string& Out) const;
    // Whether the open text chunk's bytes go to the destination when it
    // is full: only while nothing but the document's chunk is before them.
    bool Flushing() const { return Direct.Stream && Cursor && Chunks.size() == 2; }
    void FlushBlock();
    // The room before the text brought up to the start and the tables
    // as they are now, while there is little text to move.
    void FitRoom();
    // By more bytes of room before the text that went to the destination.
    void MoveFlushed(Int64 By);
    // The document's start and tables written into their room.
    void PlaceHead();

    // Where the text goes as it is written (see SetDestination).
    struct TDirect {
        TMemoryStream* Stream = nullptr;
        // Where the document starts, the room kept there for its start
        // and tables, and the text behind the room.
        Int64 Start = 0;
        Int64 Room = 0;
        Int64 Flushed = 0;
        // The tables' entries when the room was measured.
        Integer Fonts = -1;
        Integer Colors = -1;
        // The tables outgrew the room after too much text to move at once:
        // the text moves once, when the document ends.
        bool Late = false;
    };

    std::vector<TChunk> Chunks;
    TStream* Destination = nullptr;
    TDirect Direct;
    // Where the open text chunk's next byte goes, and its end.
    char* Cursor = nullptr;
    char* Limit = nullptr;
    std::vector<TWriterObject*> Open;
    TWriterFontObject FontTable;
    TWriterColorObject ColorTable;
    std::string PendingFontName;
    TFontCharset PendingCharset = DEFAULT_CHARSET;
    TColor PendingColor = clBlack;
    bool Recording = false;
};

// A line's runs appended with the cursor held here, where the compiler can
// keep it in a register: through the list, every byte stored may alias the
// list's own cursor, so each run read it back from memory and wrote it out
// again. The list's cursor is behind until the batch ends or hands a run
// the short path cannot take to the list.
class TRTFWriterList::TRunBatch {
public:
    explicit TRunBatch(TRTFWriterList& List)
        : List(List), Cursor(List.Cursor), Limit(List.Limit), Fast(List.Open.empty() && VectorPathsOn())
    {
    }
    ~TRunBatch()
    {
        if (Holding)
            List.Cursor = Cursor;
    }
    TRunBatch(const TRunBatch&) = delete;
    TRunBatch& operator=(const TRunBatch&) = delete;

    // As TRTFWriterList::AppendRun; Plain when the text is known to need no
    // escape, so that a longer text is copied whole as well.
    void Run(const TRecordedBytes& OpenGroups, std::string_view Text, size_t Readable,
             const TRecordedBytes& CloseGroups, bool Plain)
    {
        if (Fast && ShortRun(Cursor, Limit, OpenGroups, Text, Readable, CloseGroups, Plain))
            return;
        constexpr size_t padded = TRecordedBytes::Padded;
        const size_t room = static_cast<size_t>(Limit - Cursor);
        if (Plain && Fast && OpenGroups.IsShort() && CloseGroups.IsShort() && room >= 2 * padded &&
            Text.size() <= room - 2 * padded) {
            std::memcpy(Cursor, OpenGroups.Short.data(), padded);
            Cursor += OpenGroups.Size;
            std::memcpy(Cursor, Text.data(), Text.size());
            Cursor += Text.size();
            std::memcpy(Cursor, CloseGroups.Short.data(), padded);
            Cursor += CloseGroups.Size;
            return;
        }
        Hand([&] { List.AppendRun(OpenGroups, Text, Readable, CloseGroups); });
    }

    // As TRTFWriterList::AppendRecorded.
    void Recorded(const TRecordedBytes& Record)
    {
        if (!ShortRecord(Cursor, Limit, Record))
            Hand([&] { List.AppendRecorded(Record); });
    }

private:
    // The list holds the cursor while it writes, and keeps it if the write
    // fails.
    template <class TWrite>
    void Hand(TWrite&& Write)
    {
        List.Cursor = Cursor;
        Holding = false;
        Write();
        Cursor = List.Cursor;
        Limit = List.Limit;
        Holding = true;
    }

    TRTFWriterList& List;
    char* Cursor;
    char* Limit;
    // The short paths: no writer object takes the text, and the vector
    // paths are on.
    const bool Fast;
    bool Holding = true;
};
