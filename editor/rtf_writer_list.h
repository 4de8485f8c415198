// The output of the RTF writer while a document is being built: text chunks
// in order, with writer objects (tables) and marked chunks (the document
// start, which the font and colour tables follow, and help pages) between
// them. The font and colour tables grow as the document uses fonts and
// colours, so they are written only when the document ends.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/font.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
};

// No empty first entry: colour index 0 is the first colour used.
class TWriterColorObject : public TWriterObject {
public:
    // The index of Color (system colours resolved), added when new.
    Integer IndexOf(TColor Color);
    Integer GetCount() const { return static_cast<Integer>(Colors.size()); }
    bool ClaimsWord(std::string_view Word) const override { return Word == "cf" || Word == "highlight"; }
    // Nothing when no colour was used.
    void WriteSelf(std::string& Out) const override;

private:
    std::vector<Integer> Colors;
    std::unordered_map<Integer, Integer> Index;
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

class TRTFWriterList {
public:
    TRTFWriterList();
    ~TRTFWriterList();
    TRTFWriterList(const TRTFWriterList&) = delete;
    TRTFWriterList& operator=(const TRTFWriterList&) = delete;

    // The parameter of the next "f", "cf" or "highlight" group.
    void SetPendingFont(std::string_view Name, TFontCharset Charset);
    void SetPendingColor(TColor Color) { PendingColor = Color; }

    void BeginGroup(std::string_view Word);
    // "{\" Word N " " and CR LF: a group word with its parameter.
    void BeginGroup(std::string_view Word, Int64 N);
    void EndGroup(std::string_view Word);
    // Handed to the open writer object that accepts it, else a chunk.
    void AppendText(std::string_view Text);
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

    void WriteToStream(TStream* Stream) const;

private:
    enum class TChunkKind { Text, Document, Page, Object };
    struct TChunk {
        TChunkKind Kind;
        std::string Text;
        std::unique_ptr<TWriterObject> Object;
    };

    std::string& TextChunk();
    void AppendChunkText(std::string_view Text)
    {
        // Most appends fit the open chunk: keep that path short.
        if (!Chunks.empty() && Chunks.back().Kind == TChunkKind::Text &&
            Chunks.back().Text.capacity() - Chunks.back().Text.size() >= Text.size())
            Chunks.back().Text.append(Text);
        else
            AppendSplit(Text);
    }
    void AppendSplit(std::string_view Text);
    void AppendNumberedWord(std::string_view Prefix, std::string_view Word, Int64 N);
    void WriteChunk(const TChunk& Chunk, std::string& Out) const;

    std::vector<TChunk> Chunks;
    std::vector<TWriterObject*> Open;
    TWriterFontObject FontTable;
    TWriterColorObject ColorTable;
    std::string PendingFontName;
    TFontCharset PendingCharset = DEFAULT_CHARSET;
    TColor PendingColor = clBlack;
};
