/*
 * Cuts a vertex list at the centre of its box into a right and a left half, cuts each half at the
 * centre's height, sorts the quarters by x and joins them into one trip around the box. BUFFER is
 * the workbench of each step: sort fills it and split reads what sort left there, so the calls
 * depend on their order. The corners of a 10 by 10 square come out as (10,0), (10,10), (0,10),
 * (0,0).
 */
#pragma once
// The ordering written the plain way: line lists, the partitions and the four bubble sorts, every
// number read from its line when needed.
#include "ReferenceExtents.h"

namespace reference {

class Ordering {
public:
    // Leaves the ordered lines in BUFFER (the preview's list-box list), as far as it got.
    void order(const TextList& workingCopy, TextList& BUFFER)
    {
        BUFFER_ = &BUFFER;
        // Cleared before the copy, so workingCopy must be a different list.
        BUFFER.clear();
        BUFFER.appendAll(workingCopy);
        const Centre c = reference::BoxCentre(BUFFER);
        for (int i = 0; i < BUFFER.count(); ++i) {
            const int32_t x = X(BUFFER, i);
            Y(BUFFER, i);  // both coordinates are converted although only x decides
            (static_cast<long double>(x) > c.cx ? BUFFERR : BUFFERL).add(BUFFER.get(i));
        }

        // This sort by y settles ties of the later sort by x: vertices with equal x in a quarter
        // keep their y order.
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
    }

    TextList order(const TextList& workingCopy)
    {
        TextList BUFFER(TextList::Kind::ListBox);
        order(workingCopy, BUFFER);
        return BUFFER;
    }

private:
    void split(float cy)
    {
        TextList& BUFFER = *BUFFER_;
        BUFFERU.clear();
        BUFFERD.clear();
        for (int i = 0; i < BUFFER.count(); ++i) {
            X(BUFFER, i);
            (static_cast<long double>(Y(BUFFER, i)) > cy ? BUFFERU : BUFFERD).add(BUFFER.get(i));
        }
    }

    bool outOfOrder(int i, char axis, bool ascending) const
    {
        const int32_t now = Coordinate(*BUFFER_, i, axis);
        const int32_t before = Coordinate(*BUFFER_, i - 1, axis);
        return ascending ? now < before : now > before;
    }

    void sort(const TextList& L, char axis, bool ascending)
    {
        TextList& BUFFER = *BUFFER_;
        BUFFER.clear();
        BUFFER.appendAll(L);
        for (;;) {
            bool inOrder = true;
            for (int i = 1; i < BUFFER.count(); ++i)
                inOrder = inOrder && !outOfOrder(i, axis, ascending);
            if (inOrder)
                return;
            // A line moves up one place and needs a strict difference to do so. Equal lines
            // therefore keep their order, and each move removes one inversion, which ends the
            // outer loop.
            for (int i = 1; i < BUFFER.count(); ++i)
                if (outOfOrder(i, axis, ascending))
                    BUFFER.move(i, i - 1);
        }
    }

    TextList* BUFFER_ = nullptr;
    // BUFFERR and BUFFERL are empty in a new object and order adds to them without clearing, so
    // one object serves one call.
    TextList BUFFERR, BUFFERL, BUFFERU, BUFFERD;
};

}  // namespace reference
