// The Rich Text Format writer: collects the document in a writer list,
// building the font and colour tables as fonts and colours are used, and
// writes it to the stream when the document ends.
#pragma once

#include "editor/dc_exporter.h"
#include "editor/rtf_escape.h"
#include "editor/rtf_writer_list.h"

#include <memory>

class TDCRTFExporter : public TDCExporter {
    DECLARE_CLASS(TDCRTFExporter, TDCExporter)
public:
    explicit TDCRTFExporter(TStream* Stream);
    ~TDCRTFExporter() override;

    // Byte 255 as "\'FF"; the rest is taken as RTF already.
    void WriteText(std::string_view Text) final
    {
        if (!HoldsByte255(Text))
            GetWriterList().AppendText(Text);
        else
            WriteEscaped255(Text);
    }
    // Text as RTF text (see AppendRtfText), but byte 255 as it stands:
    // WriteText escapes it, so a handler between the two sees the byte.
    void ConvertText(std::string_view Text, std::string& Result) final;
    // Text escaped as ConvertText escapes it, straight into the document:
    // no string between, and no second look for byte 255, which the escape
    // has already written as "\'FF". Readable bytes from Text's start may
    // be read (at least its size), so that a short text goes in one move.
    void WriteConverted(std::string_view Text, size_t Readable) { GetWriterList().AppendEscaped(Text, Readable); }
    // What Write writes, kept out of the document, to be written again and
    // again by WriteRecorded (see TRTFWriterList::Recorded).
    template <class TWrite>
    TRecordedBytes Record(TWrite&& Write)
    {
        return GetWriterList().Recorded(Write);
    }
    void WriteRecorded(const TRecordedBytes& Record) { GetWriterList().AppendRecorded(Record); }
    // Open, Text converted and Close: see TRTFWriterList::AppendRun.
    void WriteRun(const TRecordedBytes& Open, std::string_view Text, size_t Readable, const TRecordedBytes& Close)
    {
        GetWriterList().AppendRun(Open, Text, Readable, Close);
    }
    // Runs written as WriteRun writes them, while nothing else is written.
    TRTFWriterList::TRunBatch BeginRuns() { return TRTFWriterList::TRunBatch(GetWriterList()); }
    // See TRTFWriterList::ExpectShare.
    void ExpectShare(Int64 Done, Int64 Total) { GetWriterList().ExpectShare(Done, Total); }
    void BeginParagraph(TExportAlignment Alignment) override;
    void EndParagraph() override;
    void BeginBlock() override;
    void EndHeading() override;
    void LineBreak() final
    {
        GetWriterList().BeginGroup("line");
        GetWriterList().EndGroup("");
    }
    void BeginFont(std::string_view Name) override;
    void BeginFontCharset(std::string_view Name, TFontCharset Charset) override;
    void EndFont() final { GetWriterList().EndGroup(""); }
    void BeginBigger() override;
    void EndBigger() override;
    void BeginSmaller() override;
    void EndSmaller() override;
    // The groups written for every run are written inline.
    void BeginFontSize(Integer Size) final { GetWriterList().BeginGroup("fs", 2 * static_cast<Int64>(Size)); }
    void EndFontSize() final { GetWriterList().EndGroup(""); }
    void BeginItalic() final { GetWriterList().BeginGroup("i"); }
    void EndItalic() final { GetWriterList().EndGroup(""); }
    void BeginBold() final { GetWriterList().BeginGroup("b"); }
    void EndBold() final { GetWriterList().EndGroup(""); }
    void BeginUnderline() final { GetWriterList().BeginGroup("ul"); }
    void EndUnderline() final { GetWriterList().EndGroup(""); }
    void BeginStrikeOut() final { GetWriterList().BeginGroup("strike"); }
    void EndStrikeOut() final { GetWriterList().EndGroup(""); }
    void BeginNumberedList() override;
    void EndNumberedList() override;
    void BeginBulletList() override;
    void EndBulletList() override;
    void BeginBulletItem() override;
    void EndBulletItem() override;
    void BeginNumberedItem() override;
    void EndNumberedItem() override;
    void BeginIndent() override;
    void EndIndent() override;
    void BeginSubscript() override;
    void EndSubscript() override;
    void BeginSuperscript() override;
    void EndSuperscript() override;
    void BeginColor(TColor Color) final { GetWriterList().BeginColorGroup("cf", Color); }
    void EndColor() final { GetWriterList().EndGroup(""); }
    void BeginBackground(TColor Color) override {}
    void EndBackground() override {}
    void BeginHighlight(TColor Color) final { GetWriterList().BeginColorGroup("highlight", Color); }
    void EndHighlight() final { GetWriterList().EndGroup(""); }
    void BeginLink(std::string_view Reference, Integer Style) override;
    void EndLink() override;
    void BeginTable(std::string_view Parameters) override;
    void EndTable() override;
    void BeginRow() override;
    void EndRow() override;
    void BeginCell(Integer Width) override;
    void EndCell() override;
    void BeginDocument(std::string_view Info) override;
    void EndDocument() override;
    void BeginPage(std::string_view Topic) override;
    void EndPage() override;
    void WriteSpaces(Integer N) override;
    void WriteBitmap(std::string_view Name) override;
    bool UsesAttributes() override { return true; }
    void WriteRule() override;
    void WriteMacroLink(std::string_view Text, std::string_view FileName) override;

protected:
    virtual std::unique_ptr<TRTFWriterList> GetWriterListClass() const;
    TRTFWriterList& GetWriterList() { return WriterList ? *WriterList : MakeWriterList(); }

private:
    TRTFWriterList& MakeWriterList();
    void WriteEscaped255(std::string_view Text);
    void BeginListGroups(std::string_view Numbering);
    void BeginItemGroups(std::string_view Bullet);
    void BeginSizeGroup();

    std::unique_ptr<TRTFWriterList> WriterList;
    // Half-points, for BeginBigger and BeginSmaller.
    Integer FontSize = 24;
    Integer LinkStyle = 0;
    std::string LinkReference;
    std::string Scratch;
};
