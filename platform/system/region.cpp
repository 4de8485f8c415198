/*
 * Region operations over a list of disjoint rectangles. Each operation rebuilds the list so that
 * no two rectangles overlap. None of them merges touching rectangles, so the same area can be held
 * as different lists.
 */
#include "platform/system/region.h"

#include "platform/system/gdi_objects.h"

#include <algorithm>

namespace pfsys {

TRect OffsetRectBy(const TRect& R, int Dx, int Dy)
{
    return TRect{R.Left + Dx, R.Top + Dy, R.Right + Dx, R.Bottom + Dy};
}

TRect IntersectRects(const TRect& A, const TRect& B)
{
    TRect r{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
            std::min(A.Bottom, B.Bottom)};
    // Every empty intersection becomes the zero rectangle, so empty results compare equal.
    return r.IsEmpty() ? TRect{} : r;
}

namespace {

// The parts of A outside B: up to four bands, top, bottom, left, right.
void AddDifference(std::vector<TRect>& Out, const TRect& A, const TRect& B)
{
    const TRect cut = IntersectRects(A, B);
    if (cut.IsEmpty()) {
        Out.push_back(A);
        return;
    }
    // The top and bottom bands span A's full width, and the left and right bands lie between the
    // cut's rows, so the four never overlap.
    const TRect parts[] = {
        {A.Left, A.Top, A.Right, cut.Top},
        {A.Left, cut.Bottom, A.Right, A.Bottom},
        {A.Left, cut.Top, cut.Left, cut.Bottom},
        {cut.Right, cut.Top, A.Right, cut.Bottom},
    };
    for (const TRect& p : parts)
        if (!p.IsEmpty())
            Out.push_back(p);
}

} // namespace

Region::Region(const TRect& R)
{
    if (!R.IsEmpty())
        rects.push_back(R);
}

TRect Region::Bounds() const
{
    if (rects.empty())
        return {};
    TRect b = rects.front();
    for (const TRect& r : rects)
        b = TRect{std::min(b.Left, r.Left), std::min(b.Top, r.Top), std::max(b.Right, r.Right),
                  std::max(b.Bottom, r.Bottom)};
    return b;
}

bool Region::Contains(int X, int Y) const
{
    return std::any_of(rects.begin(), rects.end(), [&](const TRect& r) { return r.Contains({X, Y}); });
}

int Region::Kind() const
{
    // This counts rectangles, not shape: two abutting rectangles that together form one rectangle
    // still give COMPLEXREGION.
    return rects.empty() ? NULLREGION : rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void Region::Intersect(const TRect& R)
{
    Intersect(Region(R));
}

void Region::Intersect(const Region& Other)
{
    std::vector<TRect> out;
    // Both lists are disjoint, so their pairwise overlaps are disjoint too. The result can hold up
    // to the product of the two counts.
    for (const TRect& a : rects)
        for (const TRect& b : Other.rects) {
            const TRect r = IntersectRects(a, b);
            if (!r.IsEmpty())
                out.push_back(r);
        }
    rects = std::move(out);
}

void Region::Subtract(const TRect& R)
{
    std::vector<TRect> out;
    for (const TRect& a : rects)
        AddDifference(out, a, R);
    rects = std::move(out);
}

void Region::Subtract(const Region& Other)
{
    for (const TRect& r : Other.rects)
        Subtract(r);
}

void Region::Unite(const Region& Other)
{
    // Only the parts of Other outside this region are appended, which keeps the list disjoint.
    Region added = Other;
    added.Subtract(*this);
    rects.insert(rects.end(), added.rects.begin(), added.rects.end());
}

void Region::Offset(int Dx, int Dy)
{
    for (TRect& r : rects)
        r = TRect{r.Left + Dx, r.Top + Dy, r.Right + Dx, r.Bottom + Dy};
}

} // namespace pfsys
