/*
 * Collects an RTF document as an ordered list of chunks. Text is copied into fixed-size heap
 * blocks through Cursor and Limit, and a null Cursor means no text chunk is open. Each non-text
 * chunk (document start, page, object) first closes the open text chunk so its size is recorded.
 * Group words are routed in turn: font and colour words become numbered table indexes, words the
 * top open object claims go to it, and the rest are written as text. When the destination is a
 * memory stream at its end, BeginDocumentChunk arms direct writing.
 */
#include "editor/rtf_writer_list.h"

#include "platform/classes/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Text chunks are filled up to this size, so building a large document
// never copies what it built so far.
constexpr size_t BlockSize = 64 * 1024;

} // namespace

TRTFWriterList::TRTFWriterList() = default;
TRTFWriterList::~TRTFWriterList() = default;

void TRTFWriterList::SetPendingFont(std::string_view Name, TFontCharset Charset)
{
    PendingFontName.assign(Name);
    PendingCharset = Charset;
}

void TRTFWriterList::CloseTextChunk()
{
    // A set Cursor points into the last chunk's block, so its size is the bytes written so far.
    if (Cursor)
        Chunks.back().Size = static_cast<size_t>(Cursor - Chunks.back().Block.get());
    Cursor = Limit = nullptr;
}

void TRTFWriterList::NewTextChunk()
{
    // A record that outgrew its room would end up in the document.
    if (Recording)
        throw std::logic_error("RTF group record exceeds its room");
    // Once direct writing applies and the document chunk plus one text chunk exist, a full block
    // goes to FlushBlock instead of adding a chunk.
    if (Flushing()) {
        FlushBlock();
        return;
    }
    CloseTextChunk();
    // Text chunks keep their bytes in Block, not in the Text string.
    TChunk chunk{TChunkKind::Text, {}, nullptr, nullptr, 0};
    // Not zero-filled: every byte up to the chunk's size is written.
    chunk.Block.reset(new char[BlockSize]);
    Chunks.push_back(std::move(chunk));
    Cursor = Chunks.back().Block.get();
    Limit = Cursor + BlockSize;
}

void TRTFWriterList::PushChunk(TChunk Chunk)
{
    CloseTextChunk();
    Chunks.push_back(std::move(Chunk));
}

void TRTFWriterList::AppendSplit(std::string_view Text)
{
    while (!Text.empty()) {
        if (Cursor == Limit)
            NewTextChunk();
        // Each pass takes what fits. Example: 102400 bytes with 10 left gives 10, then 65536 into
        // a new block, then 36854 into another.
        const size_t take = std::min(Text.size(), static_cast<size_t>(Limit - Cursor));
        std::memcpy(Cursor, Text.data(), take);
        Cursor += take;
        Text.remove_prefix(take);
    }
}

void TRTFWriterList::AppendToObject(std::string_view Text)
{
    // Reached only with an object open, so TopObject is non-null. Text it refuses, such as table
    // text outside a cell, goes to the chunk.
    if (TopObject()->AcceptsText(Text))
        TopObject()->WriteText(Text);
    else
        AppendChunkText(Text);
}

void TRTFWriterList::BeginOtherGroup(std::string_view Word)
{
    // Font and colour words are tested before the object, so they reach the chunk even inside a
    // table.
    if (Word == "f") {
        AppendNumberedWord(Word, FontTable.IndexOf(PendingFontName, PendingCharset), false);
    } else if (ColorTable.ClaimsWord(Word)) {
        AppendNumberedWord(Word, ColorTable.IndexOf(PendingColor), false);
    } else if (TopObject() && TopObject()->ClaimsWord(Word)) {
        TopObject()->BeginWord(Word);
    } else if (Word.empty()) {
        AppendChunkText("{\r\n");
    } else if (Word.size() + 5 <= WordRoom) {
        AppendWordGroup(Word);
    } else {
        AppendChunkText("{\\");
        AppendChunkText(Word);
        AppendChunkText(" \r\n");
    }
}

void TRTFWriterList::EndOtherGroup(std::string_view Word)
{
    if (TopObject() && TopObject()->ClaimsWord(Word)) {
        TopObject()->EndWord(Word);
    } else if (!Word.empty()) {
        AppendChunkText("\\");
        AppendChunkText(Word);
        AppendChunkText("}");
    } else {
        AppendChunkText("}");
    }
}

void TRTFWriterList::AppendGroup(std::string_view Word)
{
    AppendChunkText("{\\");
    AppendChunkText(Word);
    AppendChunkText("}\r\n");
}

void TRTFWriterList::BeginDocumentChunk(std::string_view Word)
{
    // Direct writing is chosen only for the first chunk, and only when the stream is positioned at
    // its end; Start keeps that position.
    auto* memory = dynamic_cast<TMemoryStream*>(Destination);
    if (Chunks.empty() && memory && memory->GetPosition() == memory->GetSize())
        Direct = TDirect{memory, memory->GetPosition()};
    PushChunk(TChunk{TChunkKind::Document, "{\\" + std::string(Word) + " ", nullptr, nullptr, 0});
    AppendChunkText("\r\n");
}

void TRTFWriterList::AppendPage(std::string_view Topic)
{
    PushChunk(TChunk{TChunkKind::Page, std::string(Topic), nullptr, nullptr, 0});
}

TWriterObject* TRTFWriterList::OpenObject(std::unique_ptr<TWriterObject> Object)
{
    TWriterObject* object = Object.get();
    // The chunk owns the object and fixes where its output lands; Open keeps only a borrowed
    // pointer.
    PushChunk(TChunk{TChunkKind::Object, {}, std::move(Object), nullptr, 0});
    Open.push_back(object);
    return object;
}

void TRTFWriterList::CloseObject()
{
    // Closes the most recently opened object; with none open, nothing happens.
    if (!Open.empty())
        Open.pop_back();
}
