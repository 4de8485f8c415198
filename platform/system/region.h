// A region as a list of disjoint rectangles: what clipping and the region
// handles hold. Nothing the system draws needs curved regions.
#pragma once

#include "platform/system/window_types.h"

#include <vector>

namespace pfsys {

TRect IntersectRects(const TRect& A, const TRect& B);
TRect OffsetRectBy(const TRect& R, int Dx, int Dy);

class Region {
public:
    Region() = default;
    explicit Region(const TRect& R);

    const std::vector<TRect>& Rects() const { return rects; }
    bool IsEmpty() const { return rects.empty(); }
    TRect Bounds() const;
    bool Contains(int X, int Y) const;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Kind() const;

    void Intersect(const TRect& R);
    void Intersect(const Region& Other);
    void Subtract(const TRect& R);
    void Subtract(const Region& Other);
    void Unite(const Region& Other);
    void Offset(int Dx, int Dy);

    friend bool operator==(const Region&, const Region&) = default;

private:
    std::vector<TRect> rects;
};

} // namespace pfsys
