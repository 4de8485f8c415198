// The editor of each library as it paints, read back from the picture left
// in the build folder: the text sits on the editor's own colour, the cells
// between its letters as much as the rest of the row.
#include "tests/plugins/plugin_host.h"
#include "tests/support/png_pixels.h"

#include "hostapp/editor_window.h"
#include "platform/system/window_dc.h"
#include "server/editor_preferences.h"

#include <algorithm>
#include <vector>

namespace {

class PaintedEditor : public PluginHost {};

bool IsInk(std::uint32_t Pixel)
{
    return (Pixel >> 16 & 0xFF) < 128 && (Pixel >> 8 & 0xFF) < 128 && (Pixel & 0xFF) < 128;
}

TEST_F(PaintedEditor, TextCellsAndTheRestOfTheRowShareTheWindowColour)
{
    const std::uint32_t windowColour = PixelOf(TEditorSettingValues{}.WindowColor);
    const struct {
        const char* Kind;
        const char* File;
        const char* Text; // the gap between its words is the check's
        const char* Picture;
    } rows[] = {
        {"VHDL", "painted.vhd", "x       y", "corvel_editor.png"},
        {"NSX", "painted.nsx", "R1       R2", "brisand_editor.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Kind);
        WriteFile(row.File, row.Text);
        const auto document = Open(row.Kind, row.File);
        ASSERT_TRUE(document);
        std::string error;
        const std::string path = BuildFolderPicture(row.Picture);
        ASSERT_TRUE(SavePrintedWindowPng(EditorControlOf(*document.Get()), path, error)) << error;
        const PngPixels picture = ReadPngPixels(path, error);
        ASSERT_GT(picture.Width, 200) << error;

        // The first line's ink: its rows, and the widest stretch of
        // columns without ink inside it, which is the gap between the words.
        int top = picture.Height, bottom = -1;
        std::vector<int> inked;
        for (int x = 0; x < picture.Width / 2; ++x) {
            bool ink = false;
            for (int y = 0; y < 40; ++y)
                if (IsInk(picture.At(x, y))) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    ink = true;
                }
            if (ink)
                inked.push_back(x);
        }
        ASSERT_GE(inked.size(), 2u) << "the text is painted";
        int gapLeft = 0, gapRight = 0;
        for (std::size_t i = 1; i < inked.size(); ++i)
            if (inked[i] - inked[i - 1] > gapRight - gapLeft)
                gapLeft = inked[i - 1], gapRight = inked[i];
        ASSERT_GT(gapRight - gapLeft, 20) << "the words are painted apart";
        const int between = (gapLeft + gapRight) / 2;
        const int pastTheEnd = inked.back() + 40;
        for (int y = top; y <= bottom; ++y) {
            EXPECT_EQ(picture.At(between, y), windowColour) << "between the words, row " << y;
            EXPECT_EQ(picture.At(pastTheEnd, y), windowColour) << "past the line's end, row " << y;
        }
        EXPECT_EQ(picture.At(between, bottom + 30), windowColour) << "below the text";
    }
    EXPECT_TRUE(TakeBoxes().empty());
}

} // namespace
