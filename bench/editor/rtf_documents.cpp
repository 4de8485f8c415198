/*
 * Builds RTF benchmark inputs: a scope that starts and stops the editor unit, a syntax-coloured
 * VHDL corpus in an editor control, and generated documents that each stress one part of the
 * reader.
 */
#include "rtf_documents.h"

#include "vhdl_corpus.h"

#include "editor/editor_startup.h"
#include "foundation/option_ext.h"
#include "platform/classes/string_stream.h"

TUnitScope::TUnitScope()
{
    InitEditorUnit();
}

TUnitScope::~TUnitScope()
{
    FreeGlobalOptions();
    DoneEditorUnit();
}

TColouredCorpus::TColouredCorpus(int Copies)
{
    std::string text;
    for (int i = 0; i < Copies; ++i)
        text += VhdlCorpus(Lines);
    Lines *= Copies;
    LoadVhdlScheme(Parser);
    Memo.reset(NewObject<TDCMemo>(nullptr));
    Memo->SetSyntaxParser(&Parser);
    TStringStream input(text);
    Source().LoadFromStream(&input);
    std::string colors;
    // Asking for each line's colours makes the parser colour every line before any RTF is written.
    for (Integer i = 0; i < Source().GetLineCount(); ++i)
        Source().GetLineAttributes(i, colors);
}

TColouredCorpus::~TColouredCorpus()
{
    Memo->SetSyntaxParser(nullptr);
}

std::string RunsDocument(int Runs)
{
    std::string data = "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs20 ";
    // Even runs are bold, odd runs take colour 1; Runs=3 gives bold, colour, bold.
    for (int i = 0; i < Runs; ++i)
        data += i % 2 ? "{\\cf1 run}" : "{\\b word}";
    return data + "}";
}

std::string NestedDocument(int Depth)
{
    return "{\\rtf1 " + std::string(static_cast<size_t>(Depth), '{') + "\\b deep" +
           std::string(static_cast<size_t>(Depth), '}') + "}";
}

std::string BinaryDocument(int Bytes)
{
    std::string block(static_cast<size_t>(Bytes), '\0');
    // Since 131 is odd, every 256 bytes hold each byte value once, braces and backslashes
    // included, which the \bin count must skip.
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>((i * 131) & 0xFF);
    return "{\\rtf1 before\\bin" + std::to_string(Bytes) + " " + block + "after}";
}

std::string ColourTableDocument(int Entries)
{
    std::string data = "{\\rtf1{\\colortbl;";
    for (int i = 0; i < Entries; ++i)
        data += "\\red" + std::to_string(i & 255) + "\\green" + std::to_string((i >> 8) & 255) + "\\blue7;";
    // The table's leading ";" is entry 0, so index Entries is the last entry written.
    return data + "}\\cf" + std::to_string(Entries) + " x}";
}
