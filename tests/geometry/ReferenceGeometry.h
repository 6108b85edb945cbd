#pragma once
// The ordering and the diagonal listing written the plain way, step by step, to check the fast code
// against: line lists, bubble sorts and searches that read every number from its line when needed.
#include "geometry/Extents.h"
#include "platform/Conversions.h"
#include "platform/LineList.h"
#include "vertices/VertexText.h"

#include <cstdint>
#include <string>

namespace reference {

inline int32_t X(const LineList& list, int i) { return StrToInt(VertexX(list, i)); }
inline int32_t Y(const LineList& list, int i) { return StrToInt(VertexY(list, i)); }

class Ordering {
public:
    // Returns the ordered lines.
    LineList order(const LineList& workingCopy)
    {
        BUFFER.clear();
        BUFFER.appendAll(workingCopy);
        const Centre c = BoxCentre(BUFFER);
        for (int i = 0; i < BUFFER.count(); ++i)
            (static_cast<long double>(X(BUFFER, i)) > c.cx ? BUFFERR : BUFFERL).add(BUFFER.get(i));

        sort(BUFFERR, 'y', true);
        BUFFERR.replaceAll(BUFFER);
        split(c.cy);
        sort(BUFFERD, 'x', true);
        BUFFERR.replaceAll(BUFFER);
        sort(BUFFERU, 'x', false);
        BUFFERR.appendAll(BUFFER);

        sort(BUFFERL, 'y', false);
        BUFFERL.replaceAll(BUFFER);
        split(c.cy);
        sort(BUFFERU, 'x', false);
        BUFFERL.replaceAll(BUFFER);
        sort(BUFFERD, 'x', true);
        BUFFERL.appendAll(BUFFER);

        BUFFER.clear();
        BUFFER.appendAll(BUFFERR);
        BUFFER.appendAll(BUFFERL);
        return BUFFER;
    }

private:
    void split(float cy)
    {
        BUFFERU.clear();
        BUFFERD.clear();
        for (int i = 0; i < BUFFER.count(); ++i)
            (static_cast<long double>(Y(BUFFER, i)) > cy ? BUFFERU : BUFFERD).add(BUFFER.get(i));
    }

    bool outOfOrder(int i, char axis, bool ascending) const
    {
        const int32_t now = axis == 'x' ? X(BUFFER, i) : Y(BUFFER, i);
        const int32_t before = axis == 'x' ? X(BUFFER, i - 1) : Y(BUFFER, i - 1);
        return ascending ? now < before : now > before;
    }

    void sort(const LineList& L, char axis, bool ascending)
    {
        BUFFER.clear();
        BUFFER.appendAll(L);
        for (;;) {
            bool inOrder = true;
            for (int i = 1; i < BUFFER.count(); ++i)
                inOrder = inOrder && !outOfOrder(i, axis, ascending);
            if (inOrder)
                return;
            for (int i = 1; i < BUFFER.count(); ++i)
                if (outOfOrder(i, axis, ascending))
                    BUFFER.move(i, i - 1);
        }
    }

    LineList BUFFER{LineList::Kind::ListBox};
    LineList BUFFERR, BUFFERL, BUFFERU, BUFFERD;
};

// Every pass i = 0 ... n-1 once at most, each looking at every k = 0 ... n-1, stopping before a pass
// once the target is reached; a candidate is searched for line by line in both directions.
inline LineList Diagonals(const LineList& ordered)
{
    LineList UHLOBUFFER;
    const int n = ordered.count();
    const long long target = static_cast<long long>(n) * (n - 3) / 2;
    int listed = 0;
    for (int i = 0; i < n && listed < target; ++i) {
        for (int k = 0; k < n; ++k) {
            const bool neighbours = k == i || k == i + 1 || k == i - 1 || (i == 0 && k == n - 1);
            if (neighbours)
                continue;
            const std::string forward = SegmentLine(X(ordered, i), Y(ordered, i), X(ordered, k), Y(ordered, k));
            const std::string reverse = SegmentLine(X(ordered, k), Y(ordered, k), X(ordered, i), Y(ordered, i));
            bool known = false;
            for (int j = 0; j < UHLOBUFFER.count(); ++j)
                known = known || UHLOBUFFER.get(j) == forward || UHLOBUFFER.get(j) == reverse;
            if (!known) {
                UHLOBUFFER.add(forward);
                ++listed;
            }
        }
    }
    return UHLOBUFFER;
}

}  // namespace reference
