#pragma once
// When the automatic order measures another polygon than the simple one the user entered: the rule
// of the notice after "Obvod" and "Obsah". It applies when the entered order is a simple polygon
// (SimpleOutline.h: a last vertex equal to the first read as the first) and the ordered outline is
// another cycle - not the same vertices in the same or the reverse order from any start. Vertices
// that follow each other at one place in the ordered outline count once there, so a closing vertex
// that the order puts beside the first changes nothing.
#include "geometry/WorkProgress.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "geometry/polygon/PolygonVertices.h"

#include <optional>

struct ReorderedOutline {
    bool measuredIsSimple;  // whether the outline measured is a simple polygon itself
};

// Whether the cycles of the two outlines differ, as above (b taken without a closing vertex).
bool AreOtherCycles(const PolygonVertices& ordered, const PolygonVertices& entered);

// For a polygon prepared in the automatic order: the notice's facts when the rule applies, nothing
// when it does not. The tests run only as far as needed: the cycles first, then the entered order's
// simplicity, then the measured outline's, unless the caller's own work proved it simple already
// (`measuredProvedSimple`). `stopped` is set when the progress stopped it.
std::optional<ReorderedOutline> FindReorderedOutline(const Polygon& polygon, WorkProgress& progress, bool& stopped,
                                                     bool measuredProvedSimple = false);

// The entered order of a prepared polygon (its working copy, translated alike).
PolygonVertices EnteredOutline(const Polygon& polygon);
