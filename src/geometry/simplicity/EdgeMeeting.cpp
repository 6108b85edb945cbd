#include "geometry/simplicity/EdgeMeeting.h"
#include "platform/WideIntegers.h"

#include "geometry/Orientation.h"

#include <algorithm>

namespace {

// Whether vertex p, on the line through vertices a and b, lies within their box.
bool WithinBox(const OutlineEdges& e, uint32_t a, uint32_t b, uint32_t p)
{
    return std::min(e.x(a), e.x(b)) <= e.x(p) && e.x(p) <= std::max(e.x(a), e.x(b)) &&
           std::min(e.y(a), e.y(b)) <= e.y(p) && e.y(p) <= std::max(e.y(a), e.y(b));
}

}  // namespace

int OutlineEdges::side(uint32_t a, uint32_t b, uint32_t c) const
{
    // int32 coordinates differ by less than 2^32: the products need 128 bits.
    const Int128 o = Orientation(x(a), y(a), x(b), y(b), x(c), y(c));
    return o > 0 ? 1 : o < 0 ? -1 : 0;
}

bool EdgesMeet(const OutlineEdges& e, uint32_t a, uint32_t b)
{
    const uint32_t a0 = a, a1 = e.next(a), b0 = b, b1 = e.next(b);
    if (a1 == b0 || b1 == a0) {
        // Neighbours: they meet beyond the shared vertex only when the other two ends lie on one ray from it.
        const uint32_t shared = a1 == b0 ? a1 : a0;
        const uint32_t p = shared == a1 ? a0 : a1, q = shared == b0 ? b1 : b0;
        if (e.side(shared, p, q) != 0)
            return false;
        const Int128 dot = Int128{e.x(p) - e.x(shared)} * (e.x(q) - e.x(shared)) +
                           Int128{e.y(p) - e.y(shared)} * (e.y(q) - e.y(shared));
        return dot > 0;
    }
    const int s1 = e.side(a0, a1, b0), s2 = e.side(a0, a1, b1);
    const int s3 = e.side(b0, b1, a0), s4 = e.side(b0, b1, a1);
    if (s1 * s2 < 0 && s3 * s4 < 0)
        return true;
    return (s1 == 0 && WithinBox(e, a0, a1, b0)) || (s2 == 0 && WithinBox(e, a0, a1, b1)) ||
           (s3 == 0 && WithinBox(e, b0, b1, a0)) || (s4 == 0 && WithinBox(e, b0, b1, a1));
}
