// The writer of formatted documents: a counted object that receives a
// stream and a sequence of begin/end operations (fonts, sizes, styles,
// colours, paragraphs, lists, tables, links) with the text between them.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/font.h"
#include "platform/classes/interfaced_object.h"

#include <string>
#include <string_view>

class TStream;

// Paragraph alignments of BeginParagraph.
enum TExportAlignment { eaLeft, eaCenter, eaRight, eaJustify };

// The methods stand in their fixed slot order.
struct IDCExporter : IUnknown {
    DECLARE_INTERFACE(IDCExporter, IUnknown, "{4E99D241-6E79-11D2-812C-0000E8DA6AC4}")
    virtual void WriteText(std::string_view Text) = 0;
    virtual void ConvertText(std::string_view Text, std::string& Result) = 0;
    virtual void BeginParagraph(TExportAlignment Alignment) = 0;
    virtual void EndParagraph() = 0;
    virtual void BeginBlock() = 0;
    virtual void EndHeading() = 0;
    virtual void LineBreak() = 0;
    virtual void BeginFont(std::string_view Name) = 0;
    virtual void BeginFontCharset(std::string_view Name, TFontCharset Charset) = 0;
    virtual void EndFont() = 0;
    virtual void BeginBigger() = 0;
    virtual void EndBigger() = 0;
    virtual void BeginSmaller() = 0;
    virtual void EndSmaller() = 0;
    virtual void BeginFontSize(Integer Size) = 0;
    virtual void EndFontSize() = 0;
    virtual void BeginItalic() = 0;
    virtual void EndItalic() = 0;
    virtual void BeginBold() = 0;
    virtual void EndBold() = 0;
    virtual void BeginUnderline() = 0;
    virtual void EndUnderline() = 0;
    virtual void BeginStrikeOut() = 0;
    virtual void EndStrikeOut() = 0;
    virtual void BeginNumberedList() = 0;
    virtual void EndNumberedList() = 0;
    virtual void BeginBulletList() = 0;
    virtual void EndBulletList() = 0;
    virtual void BeginBulletItem() = 0;
    virtual void EndBulletItem() = 0;
    virtual void BeginNumberedItem() = 0;
    virtual void EndNumberedItem() = 0;
    virtual void BeginIndent() = 0;
    virtual void EndIndent() = 0;
    virtual void BeginSubscript() = 0;
    virtual void EndSubscript() = 0;
    virtual void BeginSuperscript() = 0;
    virtual void EndSuperscript() = 0;
    virtual void BeginColor(TColor Color) = 0;
    virtual void EndColor() = 0;
    virtual void BeginBackground(TColor Color) = 0;
    virtual void EndBackground() = 0;
    virtual void BeginHighlight(TColor Color) = 0;
    virtual void EndHighlight() = 0;
    // Style 1: a popup; 0 and 2: a jump shown in the "main" or "second" window.
    virtual void BeginLink(std::string_view Reference, Integer Style) = 0;
    virtual void EndLink() = 0;
    // Parameters: the frame word written at the start of every row.
    virtual void BeginTable(std::string_view Parameters) = 0;
    virtual void EndTable() = 0;
    virtual void BeginRow() = 0;
    virtual void EndRow() = 0;
    virtual void BeginCell(Integer Width) = 0;
    virtual void EndCell() = 0;
    virtual void BeginDocument(std::string_view Info) = 0;
    virtual void EndDocument() = 0;
    // Topic, or Topic=Title.
    virtual void BeginPage(std::string_view Topic) = 0;
    virtual void EndPage() = 0;
    virtual void WriteSpaces(Integer N) = 0;
    virtual void WriteBitmap(std::string_view Name) = 0;
    virtual bool UsesAttributes() = 0;
    virtual void WriteRule() = 0;
    virtual void WriteMacroLink(std::string_view Text, std::string_view FileName) = 0;
};

// Writes text straight to its stream (not owned); the formats fill in the
// rest. Made with NewObject, held through IDCExporter references.
class TDCExporter : public TInterfaced<IDCExporter> {
    DECLARE_CLASS(TDCExporter, TInterfaced<IDCExporter>)
public:
    explicit TDCExporter(TStream* Stream) : Stream(Stream) {}

    void WriteText(std::string_view Text) override;

    Integer GetParaSpaceBefore() const { return ParaSpaceBefore; }
    void SetParaSpaceBefore(Integer Value) { ParaSpaceBefore = Value; }
    Integer GetParaSpaceAfter() const { return ParaSpaceAfter; }
    void SetParaSpaceAfter(Integer Value) { ParaSpaceAfter = Value; }

protected:
    TStream* GetStream() const { return Stream; }

private:
    TStream* Stream;
    Integer ParaSpaceBefore = 0;
    Integer ParaSpaceAfter = 0;
};
