// The RTF writer's structure operations: lists, indents, links, tables,
// pages, the document itself, and its fixed texts.
#include "editor/rtf_exporter.h"

#include "editor/rtf_escape.h"
#include "platform/classes/format.h"

// Opens a group, then adds "par", "pntext" and the caller's numbering words to it through
// AppendGroup, in that order. EndNumberedList and EndBulletList each close this group with a
// single EndGroup("").
void TDCRTFExporter::BeginListGroups(std::string_view Numbering)
{
    TRTFWriterList& list = GetWriterList();
    list.BeginGroup("");
    list.AppendGroup("par");
    list.AppendGroup("pntext");
    list.AppendGroup(Numbering);
}

// Numbered and bullet lists share the same group layout and differ only in the numbering words
// handed to BeginListGroups.
void TDCRTFExporter::BeginNumberedList() { BeginListGroups("pn\\pnlvlbody\\pnstart1{\\pntxta .}"); }
void TDCRTFExporter::EndNumberedList() { GetWriterList().EndGroup(""); }
void TDCRTFExporter::BeginBulletList() { BeginListGroups("pn\\pnlvlblt"); }
void TDCRTFExporter::EndBulletList() { GetWriterList().EndGroup(""); }

// Same layout as BeginListGroups but without "par". Each item's End call closes the group with
// "par", so every item ends its own paragraph.
void TDCRTFExporter::BeginItemGroups(std::string_view Bullet)
{
    TRTFWriterList& list = GetWriterList();
    list.BeginGroup("");
    list.AppendGroup("pntext");
    list.AppendGroup(Bullet);
}

void TDCRTFExporter::BeginBulletItem() { BeginItemGroups("pntxtb\\'b7"); }
void TDCRTFExporter::EndBulletItem() { GetWriterList().EndGroup("par"); }
void TDCRTFExporter::BeginNumberedItem() { BeginItemGroups("pntxtb\\pndec"); }
void TDCRTFExporter::EndNumberedItem() { GetWriterList().EndGroup("par"); }
// The indent group carries its paragraph reset and left indent from the start, and its closing
// adds "par".
void TDCRTFExporter::BeginIndent() { GetWriterList().BeginGroup("pard\\li500"); }
void TDCRTFExporter::EndIndent() { GetWriterList().EndGroup("par"); }

// Style is kept for EndLink. Style 1 underlines the link text with "ul", and every other style
// uses "uldb".
void TDCRTFExporter::BeginLink(std::string_view Reference, Integer Style)
{
    LinkStyle = Style;
    LinkReference.assign(Reference);
    GetWriterList().BeginGroup(Style == 1 ? "ul" : "uldb");
}

// Builds the hidden part that follows the link text: "v ", the escaped reference, then ">second"
// for style 2 or ">main" for any other style but 1. For example, reference "Intro" with style 3
// gives "v Intro>main". Appending it and then ending the group closes the group BeginLink opened.
void TDCRTFExporter::EndLink()
{
    std::string group = "v ";
    AppendRtfText(group, LinkReference);
    if (LinkStyle != 1)
        group += LinkStyle == 2 ? ">second" : ">main";
    GetWriterList().AppendGroup(group);
    GetWriterList().EndGroup("");
}

void TDCRTFExporter::BeginTable(std::string_view Parameters)
{
    // The parameters are copied into the table object, so the caller's view need not outlive this
    // call.
    GetWriterList().OpenObject(std::make_unique<TWriterTableObject>(std::string(Parameters)));
}

// The object is closed before the group ends. EndGroup runs only after CloseObject has returned.
void TDCRTFExporter::EndTable()
{
    GetWriterList().CloseObject();
    GetWriterList().EndGroup("");
}

void TDCRTFExporter::BeginRow() { GetWriterList().BeginGroup("\\trowd\\"); }
void TDCRTFExporter::EndRow() { GetWriterList().EndGroup("\\trowd\\"); }

void TDCRTFExporter::BeginCell(Integer Width)
{
    // The width reaches the table only when the top object is a TWriterTableObject. Otherwise it
    // is dropped, but the cell group still opens, so EndCell stays balanced.
    if (auto* table = dynamic_cast<TWriterTableObject*>(GetWriterList().TopObject()))
        table->SetNextCellWidth(Width);
    GetWriterList().BeginGroup("cell");
}

void TDCRTFExporter::EndCell() { GetWriterList().EndGroup("cell"); }

// "\sb" and "\sa" go into the "plain" group only when positive. For example, a space before of 120
// and a space after of 0 give "plain\sb120".
void TDCRTFExporter::BeginDocument(std::string_view Info)
{
    TRTFWriterList& list = GetWriterList();
    list.BeginDocumentChunk("rtf1\\ansi");
    std::string plain = "plain";
    if (GetParaSpaceBefore() > 0)
        plain += Format("\\sb%d", {GetParaSpaceBefore()});
    if (GetParaSpaceAfter() > 0)
        plain += Format("\\sa%d", {GetParaSpaceAfter()});
    list.BeginGroup(plain);
}

// The two EndGroup calls must leave nothing open before the whole list is written to the stream in
// one pass.
void TDCRTFExporter::EndDocument()
{
    TRTFWriterList& list = GetWriterList();
    list.EndGroup("");
    list.EndGroup("");
    list.WriteToStream(GetStream());
}

void TDCRTFExporter::BeginPage(std::string_view Topic)
{
    GetWriterList().BeginGroup("");
    GetWriterList().AppendPage(Topic);
}

void TDCRTFExporter::EndPage() { GetWriterList().EndGroup(""); }

void TDCRTFExporter::WriteSpaces(Integer N)
{
    // Zero or a negative count writes nothing, so the cast to size_t never sees a negative value.
    if (N > 0)
        GetWriterList().AppendText(std::string(static_cast<size_t>(N), ' '));
}

void TDCRTFExporter::WriteBitmap(std::string_view Name)
{
    GetWriterList().AppendText(" \\{bmc " + std::string(Name) + "\\}");
}

void TDCRTFExporter::WriteRule()
{
    GetWriterList().AppendText("\\par\\pard\\brdrt\\brdrs{\\f0\\fs2\\cf0  }\\par\\pard ");
}

// Text and FileName both go through AppendRtfText, so braces or backslashes in them cannot break
// the surrounding groups.
void TDCRTFExporter::WriteMacroLink(std::string_view Text, std::string_view FileName)
{
    std::string link = "{\\uldb ";
    AppendRtfText(link, Text);
    link += "}{\\v *!ExecFile('";
    AppendRtfText(link, FileName);
    link += "')}";
    GetWriterList().AppendText(link);
}
