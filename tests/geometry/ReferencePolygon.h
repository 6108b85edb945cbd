#pragma once
// The polygon commands' steps before they measure, written the plain way on line lists: the
// working copy prepared from LIST (ReferenceWorkingCopy.h), then ordered by the bubble sorts
// (ReferenceOrdering.h). PreparePolygon must give what these give.
#include "ReferenceOrdering.h"
#include "ReferenceWorkingCopy.h"

namespace reference {

struct PreparedLists {
    Preparation preparation;
    TextList workingCopy;  // refreshed from LIST, translated when ready
    TextList ordered;      // the preview's ordered list; empty unless ready
};

inline PreparedLists PreparePolygon(const TextList& LIST)
{
    PreparedLists prepared{Preparation::TooFewVertices, TextList(TextList::Kind::HiddenText),
                           TextList(TextList::Kind::ListBox)};
    prepared.preparation = reference::PrepareWorkingCopy(LIST, prepared.workingCopy);
    if (prepared.preparation == Preparation::Ready)
        Ordering().order(prepared.workingCopy, prepared.ordered);
    return prepared;
}

}  // namespace reference
