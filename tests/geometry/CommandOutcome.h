#pragma once
// What a polygon command makes of LIST, as one text to compare: the preparation's stop, the first
// error, or the answer on the ordered polygon; once through PreparePolygon and once through the
// plain steps on line lists (ReferencePolygon.h).
#include "Outcome.h"
#include "PolygonLists.h"
#include "ReferencePolygon.h"

#include <string>

inline std::string NameOf(Preparation preparation)
{
    switch (preparation) {
    case Preparation::Ready:
        return "ready";
    case Preparation::TooFewVertices:
        return "too few vertices";
    case Preparation::SpanTooLarge:
        return "span too large";
    }
    return "?";
}

// `answer` takes the ordered vertices (PolygonVertices) and gives a text.
template <typename Answer> std::string CommandOutcome(const LineList& LIST, Answer&& answer)
{
    return Outcome([&] {
        const PreparedPolygon prepared = PreparePolygon(LIST);
        if (prepared.preparation != Preparation::Ready)
            return NameOf(prepared.preparation);
        return std::string(answer(OrderedOf(prepared.polygon)));
    });
}

// `answer` takes the ordered list (TextList) and gives a text.
template <typename Answer> std::string PlainCommandOutcome(const LineList& LIST, Answer&& answer)
{
    return Outcome([&] {
        const reference::PreparedLists prepared = reference::PreparePolygon(LIST);
        if (prepared.preparation != Preparation::Ready)
            return NameOf(prepared.preparation);
        return std::string(answer(prepared.ordered));
    });
}
