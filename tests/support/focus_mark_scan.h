// The dotted focus mark found in a picture, for the tests that check where
// controls show it.
#pragma once

#include "tests/support/png_pixels.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

// The focus mark inverts every other pixel of a one-pixel frame. A dot is
// an inverted face pixel in a line of at least MinDotRun pixels that
// alternate between the face and its inverse; text never draws such a line.
class TFocusMarkScan {
public:
    // Face: the colour under the mark, as the picture holds it.
    TFocusMarkScan(const PngPixels& Picture, TRect Area, std::uint32_t Face)
        : picture(Picture), area(Area), face(Face), inverse(Face ^ 0xFFFFFFu)
    {
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (At(x, y) == inverse && (RunThrough(x, y, 1, 0) >= MinDotRun || RunThrough(x, y, 0, 1) >= MinDotRun))
                    dots.push_back(TPoint{x, y});
    }

    bool Empty() const { return dots.empty(); }

    // The rectangle the dots outline (right and bottom exclusive), when
    // every dot lies on its edge and each edge alternates from corner to
    // corner; none otherwise.
    std::optional<TRect> Frame() const
    {
        if (dots.empty())
            return std::nullopt;
        TRect r{dots[0].X, dots[0].Y, dots[0].X, dots[0].Y};
        for (const TPoint& p : dots) {
            r.Left = std::min(r.Left, p.X);
            r.Top = std::min(r.Top, p.Y);
            r.Right = std::max(r.Right, p.X);
            r.Bottom = std::max(r.Bottom, p.Y);
        }
        for (const TPoint& p : dots)
            if (p.X != r.Left && p.X != r.Right && p.Y != r.Top && p.Y != r.Bottom)
                return std::nullopt;
        const bool dotted = Alternates(r.Left, r.Top, 1, 0, r.Right - r.Left) &&
                            Alternates(r.Left, r.Bottom, 1, 0, r.Right - r.Left) &&
                            Alternates(r.Left, r.Top, 0, 1, r.Bottom - r.Top) &&
                            Alternates(r.Right, r.Top, 0, 1, r.Bottom - r.Top);
        if (!dotted)
            return std::nullopt;
        return TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
    }

private:
    static constexpr int MinDotRun = 7;

    std::uint32_t At(int X, int Y) const { return picture.At(X, Y); }
    bool FaceOrInverse(int X, int Y) const { return At(X, Y) == face || At(X, Y) == inverse; }

    // The length of the alternating line through (X, Y) along (Dx, Dy).
    int RunThrough(int X, int Y, int Dx, int Dy) const
    {
        int length = 1;
        for (const int sign : {1, -1})
            for (int x = X, y = Y; FaceOrInverse(x + sign * Dx, y + sign * Dy) &&
                                   At(x + sign * Dx, y + sign * Dy) != At(x, y);
                 x += sign * Dx, y += sign * Dy)
                ++length;
        return length;
    }

    bool Alternates(int X, int Y, int Dx, int Dy, int Steps) const
    {
        for (int i = 0; i <= Steps; ++i) {
            const int x = X + i * Dx, y = Y + i * Dy;
            if (!FaceOrInverse(x, y) || (i > 0 && At(x, y) == At(x - Dx, y - Dy)))
                return false;
        }
        return true;
    }

    const PngPixels& picture;
    TRect area;
    std::uint32_t face;
    std::uint32_t inverse;
    std::vector<TPoint> dots;
};

// The pixels of Area that are neither Face nor its inverse: what was drawn
// there besides the mark, such as a caption's text.
inline std::vector<TPoint> InkBesideFocusMark(const PngPixels& Picture, const TRect& Area, std::uint32_t Face)
{
    std::vector<TPoint> ink;
    for (int y = Area.Top; y < Area.Bottom; ++y)
        for (int x = Area.Left; x < Area.Right; ++x)
            if (Picture.At(x, y) != Face && Picture.At(x, y) != (Face ^ 0xFFFFFFu))
                ink.push_back(TPoint{x, y});
    return ink;
}

// Whether P lies strictly inside the mark's outline.
inline bool InsideFocusMark(const TRect& Mark, const TPoint& P)
{
    return P.X > Mark.Left && P.X < Mark.Right - 1 && P.Y > Mark.Top && P.Y < Mark.Bottom - 1;
}
