// The Rich Text Format writer: collects the document in a writer list,
// building the font and colour tables as fonts and colours are used, and
// writes it to the stream when the document ends.
#pragma once

#include "editor/dc_exporter.h"
#include "editor/rtf_writer_list.h"

#include <memory>

class TDCRTFExporter : public TDCExporter {
    DECLARE_CLASS(TDCRTFExporter, TDCExporter)
public:
    explicit TDCRTFExporter(TStream* Stream);
    ~TDCRTFExporter() override;

    // Byte 255 as "\'FF"; the rest is taken as RTF already.
    void WriteText(std::string_view Text) override;
    // Text as RTF text: see AppendRtfText.
    void ConvertText(std::string_view Text, std::string& Result) override;
    void BeginParagraph(TExportAlignment Alignment) override;
    void EndParagraph() override;
    void BeginBlock() override;
    void EndHeading() override;
    void LineBreak() override;
    void BeginFont(std::string_view Name) override;
    void BeginFontCharset(std::string_view Name, TFontCharset Charset) override;
    void EndFont() override;
    void BeginBigger() override;
    void EndBigger() override;
    void BeginSmaller() override;
    void EndSmaller() override;
    void BeginFontSize(Integer Size) override;
    void EndFontSize() override;
    void BeginItalic() override;
    void EndItalic() override;
    void BeginBold() override;
    void EndBold() override;
    void BeginUnderline() override;
    void EndUnderline() override;
    void BeginStrikeOut() override;
    void EndStrikeOut() override;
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
    void BeginColor(TColor Color) override;
    void EndColor() override;
    void BeginBackground(TColor Color) override {}
    void EndBackground() override {}
    void BeginHighlight(TColor Color) override;
    void EndHighlight() override;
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
    TRTFWriterList& GetWriterList();

private:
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
