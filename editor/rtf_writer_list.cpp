#include "editor/rtf_writer_list.h"

#include <charconv>

#include <algorithm>

namespace {

// Text chunks are filled up to this size, so building a large document
// never copies what it built so far.
constexpr size_t BlockSize = 64 * 1024;
const char* const LineEnd = "\r\n";

} // namespace

TRTFWriterList::TRTFWriterList() = default;
TRTFWriterList::~TRTFWriterList() = default;

void TRTFWriterList::SetPendingFont(std::string_view Name, TFontCharset Charset)
{
    PendingFontName.assign(Name);
    PendingCharset = Charset;
}

std::string& TRTFWriterList::TextChunk()
{
    if (Chunks.empty() || Chunks.back().Kind != TChunkKind::Text || Chunks.back().Text.size() >= BlockSize) {
        Chunks.push_back(TChunk{TChunkKind::Text, {}, nullptr});
        Chunks.back().Text.reserve(BlockSize);
    }
    return Chunks.back().Text;
}

void TRTFWriterList::AppendSplit(std::string_view Text)
{
    while (!Text.empty()) {
        std::string& chunk = TextChunk();
        const size_t take = std::min(Text.size(), BlockSize - chunk.size());
        chunk.append(Text.substr(0, take));
        Text.remove_prefix(take);
    }
}

void TRTFWriterList::AppendNumberedWord(std::string_view Prefix, std::string_view Word, Int64 N)
{
    char buffer[64];
    char* end = buffer;
    for (char c : Prefix)
        *end++ = c;
    for (char c : Word.substr(0, 32))
        *end++ = c;
    end = std::to_chars(end, buffer + sizeof buffer - 1, N).ptr;
    *end++ = ' ';
    AppendChunkText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

void TRTFWriterList::BeginGroup(std::string_view Word, Int64 N)
{
    AppendNumberedWord("{\\", Word, N);
    AppendChunkText(LineEnd);
}

void TRTFWriterList::BeginGroup(std::string_view Word)
{
    if (Word == "f") {
        AppendNumberedWord("{\\", Word, FontTable.IndexOf(PendingFontName, PendingCharset));
    } else if (ColorTable.ClaimsWord(Word)) {
        AppendNumberedWord("{\\", Word, ColorTable.IndexOf(PendingColor));
    } else if (TopObject() && TopObject()->ClaimsWord(Word)) {
        TopObject()->BeginWord(Word);
    } else if (!Word.empty()) {
        AppendChunkText("{\\");
        AppendChunkText(Word);
        AppendChunkText(" ");
        AppendChunkText(LineEnd);
    } else {
        AppendChunkText("{");
        AppendChunkText(LineEnd);
    }
}

void TRTFWriterList::EndGroup(std::string_view Word)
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

void TRTFWriterList::AppendText(std::string_view Text)
{
    if (TopObject() && TopObject()->AcceptsText(Text))
        TopObject()->WriteText(Text);
    else
        AppendChunkText(Text);
}

void TRTFWriterList::AppendGroup(std::string_view Word)
{
    AppendChunkText("{\\");
    AppendChunkText(Word);
    AppendChunkText("}");
    AppendChunkText(LineEnd);
}

void TRTFWriterList::BeginDocumentChunk(std::string_view Word)
{
    Chunks.push_back(TChunk{TChunkKind::Document, "{\\" + std::string(Word) + " ", nullptr});
    AppendChunkText(LineEnd);
}

void TRTFWriterList::AppendPage(std::string_view Topic)
{
    Chunks.push_back(TChunk{TChunkKind::Page, std::string(Topic), nullptr});
}

TWriterObject* TRTFWriterList::OpenObject(std::unique_ptr<TWriterObject> Object)
{
    TWriterObject* object = Object.get();
    Chunks.push_back(TChunk{TChunkKind::Object, {}, std::move(Object)});
    Open.push_back(object);
    return object;
}

void TRTFWriterList::CloseObject()
{
    if (!Open.empty())
        Open.pop_back();
}
