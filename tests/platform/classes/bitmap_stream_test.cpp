// A bitmap property of a component streams as "Prop.Data = {...}" and reads
// back to the same pixels.
#include "platform/classes/bitmap.h"
#include "platform/classes/canvas.h"
#include "platform/classes/component.h"
#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/classes/string_stream.h"
#include "platform/classes/typinfo.h"
#include "platform/classes/writer.h"

#include <gtest/gtest.h>

namespace {

// Glyph is published read-only, so reading fills the bitmap the holder already owns through the
// pointer GetGlyph returns. The const_cast lets the const getter hand out that writable pointer.
class TGlyphHolder : public TComponent {
    DECLARE_CLASS(TGlyphHolder, TComponent)
    DECLARE_PUBLISHED(TGlyphHolder)
public:
    using TComponent::TComponent;
    TBitmap Glyph;
    TBitmap* GetGlyph() const { return const_cast<TBitmap*>(&Glyph); }
};

BEGIN_PUBLISHED(TGlyphHolder)
    PROPERTY_READONLY(Glyph, GetGlyph),
END_PUBLISHED

std::string TextOf(TGlyphHolder& Holder)
{
    // The component is first written in binary form into a string stream. That binary is then
    // turned into the text form the tests search.
    TStringStream binary;
    WriteComponent(&binary, &Holder);
    return ObjectBinaryToText(binary.GetDataString());
}

} // namespace

TEST(BitmapStream, APictureStreamsAsDataAndReadsBackItsPixels)
{
    TGlyphHolder written(nullptr);
    written.Glyph.SetWidth(3);
    written.Glyph.SetHeight(2);
    written.Glyph.GetCanvas()->SetPixel(0, 0, clRed);
    written.Glyph.GetCanvas()->SetPixel(2, 1, clBlue);

    const std::string text = TextOf(written);
    // The two leading spaces are the property's indent inside the object block.
    EXPECT_NE(text.find("  Glyph.Data = {"), std::string::npos) << text;

    TGlyphHolder read(nullptr);
    // The text goes back through binary and is read into a fresh holder as the root component.
    TStringStream binary(ObjectTextToBinary(text));
    TReader reader(&binary);
    reader.ReadRootComponent(&read);
    ASSERT_EQ(read.Glyph.GetWidth(), 3);
    ASSERT_EQ(read.Glyph.GetHeight(), 2);
    EXPECT_EQ(read.Glyph.GetCanvas()->GetPixel(0, 0), clRed);
    EXPECT_EQ(read.Glyph.GetCanvas()->GetPixel(2, 1), clBlue);
    // Writing the read holder again gives identical text, so the round trip keeps every pixel.
    EXPECT_EQ(TextOf(read), text);
}

TEST(BitmapStream, AnEmptyPictureWritesNoData)
{
    TGlyphHolder empty(nullptr);
    // A bitmap never sized writes no Data line at all.
    EXPECT_EQ(TextOf(empty).find("Glyph.Data"), std::string::npos);
}
