// The gutter bitmaps shipped in the program folder (System/Buttons) are
// drawn here. The test checks that the committed files are these drawings;
// run it with WRITE_GUTTER_BITMAPS=1 to write them after a change.
#include "platform/classes/bitmap.h"
#include "platform/classes/exception.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/resource_images.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// '.' is the transparent colour: the bottom-left pixel of each.
const std::vector<std::pair<char, TColor>> Palette = {
    {'.', clFuchsia}, {'r', clRed}, {'m', clMaroon}, {'b', clBlue}, {'n', clNavy},
    {'w', clWhite},   {'g', clSilver}, {'k', clBlack},
};

// One gutter picture. Each character of Rows is a key into Palette and gives one pixel, one string
// per row.
struct Drawing {
    const char* File;
    std::vector<std::string> Rows;
};

// Each drawing is 11 rows of 11 characters, which is the width the test checks.
const Drawing Drawings[] = {
    {"TextBreakpoint.bmp",
     {"...mmmmm...", "..mrrrrrm..", ".mrrwrrrrm.", "mrrwrrrrrrm", "mrrrrrrrrrm", "mrrrrrrrrrm",
      "mrrrrrrrrrm", "mrrrrrrrrrm", ".mrrrrrrrm.", "..mrrrrrm..", "...mmmmm..."}},
    {"TextExecution.bmp",
     {"...........", ".....n.....", ".....nn....", "nnnnnnbn...", "nbbbbbbbn..", "nbbbbbbbbn.",
      "nbbbbbbbn..", "nnnnnnbn...", ".....nn....", ".....n.....", "..........."}},
    {"TextError.bmp",
     {"...........", ".mm.....mm.", ".mrm...mrm.", "..mrm.mrm..", "...mrmrm...", "....mrm....",
      "...mrmrm...", "..mrm.mrm..", ".mrm...mrm.", ".mm.....mm.", "..........."}},
    {"TextDisabledBreakpoint.bmp",
     {"...mmmmm...", "..mgggggm..", ".mgggggggm.", "mgggggggggm", "mgggggggggm", "mgggggggggm",
      "mgggggggggm", "mgggggggggm", ".mgggggggm.", "..mgggggm..", "...mmmmm..."}},
};

std::string ButtonsFolder()
{
    // The files are read from, and written to, the built program folder.
    return (BuiltProgramFolder() / "System" / "Buttons").string();
}

// The bitmap is saved to memory, so the comparison covers the full file bytes and not just the
// pixels.
std::vector<std::uint8_t> BmpBytes(TBitmap& B)
{
    TMemoryStream s;
    B.SaveToStream(&s);
    const auto* p = static_cast<const std::uint8_t*>(s.GetMemory());
    return std::vector<std::uint8_t>(p, p + s.GetSize());
}

TEST(GutterBitmaps, TheShippedFilesAreTheseDrawings)
{
    // Any value of the variable, even an empty one, turns on writing.
    const bool write = std::getenv("WRITE_GUTTER_BITMAPS") != nullptr;
    for (const Drawing& d : Drawings) {
        TBitmap drawn;
        // The drawing is registered as a resource image under its file name and then loaded back
        // by that name. The load goes through the same path the program uses for named images.
        RegisterResourceImage(d.File, TPixelArt{Palette, d.Rows});
        drawn.LoadFromResourceName(0, d.File);
        EXPECT_EQ(drawn.GetWidth(), 11);
        // The bottom-left pixel is '.', which maps to fuchsia, so fuchsia is the transparent
        // colour.
        EXPECT_EQ(drawn.GetTransparentColor(), clFuchsia) << d.File;
        const std::string path = ButtonsFolder() + "/" + d.File;
        if (write)
            drawn.SaveToFile(path);
        TBitmap shipped;
        shipped.LoadFromFile(path);
        EXPECT_EQ(BmpBytes(shipped), BmpBytes(drawn)) << d.File;
    }
}

TEST(ResourceImages, FoundByNameIgnoringCaseAndRefusedWhenMissingOrMalformed)
{
    // The image is registered as "Test_Glyph" and loaded below as "TEST_GLYPH", which shows that
    // names match without regard to case. "x." makes the top-left pixel black and the one to its
    // right white.
    RegisterResourceImage("Test_Glyph", TPixelArt{{{'.', clWhite}, {'x', clBlack}}, {"x.", ".x", "xx"}});
    TBitmap b;
    b.LoadFromResourceName(0, "TEST_GLYPH");
    EXPECT_EQ(b.GetWidth(), 2);
    EXPECT_EQ(b.GetHeight(), 3);
    EXPECT_EQ(b.GetCanvas()->GetPixel(0, 0), clBlack);
    EXPECT_EQ(b.GetCanvas()->GetPixel(1, 0), clWhite);
    try {
        b.LoadFromResourceName(0, "NO_SUCH_IMAGE");
        FAIL() << "no exception";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.GetMessage(), "Resource NO_SUCH_IMAGE not found");
    }
    EXPECT_EQ(b.GetWidth(), 2) << "a failed load keeps the bitmap";
    // Rows of unequal length make a malformed image.
    RegisterResourceImage("Ragged", TPixelArt{{{'.', clWhite}}, {"..", "."}});
    // '?' has no entry in the palette.
    RegisterResourceImage("Stranger", TPixelArt{{{'.', clWhite}}, {".?"}});
    EXPECT_THROW(b.LoadFromResourceName(0, "Ragged"), EInvalidGraphic);
    EXPECT_THROW(b.LoadFromResourceName(0, "Stranger"), EInvalidGraphic);
}

} // namespace
