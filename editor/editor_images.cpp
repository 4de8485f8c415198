/*
 * Builds the editor's built-in images as pixel art, where each character of a grid picks a colour
 * from a map, and registers them under resource names. The breakpoint image is a fixed grid. Each
 * bookmark image is composed at run time: a 15 by 15 canvas is framed as a page, then stamped with
 * one glyph from the Digits table.
 */
#include "editor/editor_images.h"

#include <string>

namespace {

// 5 x 7 digits, '#' set.
const char* const Digits[10][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
};

} // namespace

TPixelArt BreakpointImage()
{
    // Every character of the nine rows picks its colour from the map, and '.' takes fuchsia, the
    // same background colour the bookmark images use.
    return TPixelArt{{{'.', clFuchsia}, {'m', clMaroon}, {'r', clRed}, {'w', clWhite}},
                     {"..mmmmm..", ".mrrrrrm.", "mrwrrrrrm", "mrrrrrrrm", "mrrrrrrrm", "mrrrrrrrm", "mrrrrrrrm",
                      ".mrrrrrm.", "..mmmmm.."}};
}

// A folded page: navy border, aqua face, the digit in black in its middle.
TPixelArt BookmarkImage(int Digit)
{
    // Every cell starts as '.', so rows 0 and 14 and columns 0, 1, 13 and 14 stay background
    // around the page.
    std::vector<std::string> rows(15, std::string(15, '.'));
    // Rows 1..13 and columns 2..12 form an 11 by 13 page: its outermost ring is 'n', and
    // everything inside it is 'a'.
    for (int y = 1; y <= 13; ++y)
        for (int x = 2; x <= 12; ++x)
            rows[y][x] = (y == 1 || y == 13 || x == 2 || x == 12) ? 'n' : 'a';
    // The 5 by 7 glyph lands at columns 5..9 and rows 4..10, which is centred in the face (columns
    // 3..11, rows 2..12, centre 7 both ways). Digit indexes Digits unchecked, so it must be 0..9.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (Digits[Digit][y][x] == '#')
                rows[4 + y][5 + x] = 'k';
    return TPixelArt{{{'.', clFuchsia}, {'n', clNavy}, {'a', clAqua}, {'k', clBlack}}, rows};
}

void RegisterEditorImages()
{
    RegisterResourceImage("MEMO_BREAKPOINT", BreakpointImage());
    // The name is built by appending the digit, so n = 3 registers "BIGBOOKMARK3".
    for (int n = 0; n <= 9; ++n)
        RegisterResourceImage("BIGBOOKMARK" + std::to_string(n), BookmarkImage(n));
}
