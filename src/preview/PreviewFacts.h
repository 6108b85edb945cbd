#pragma once
// What the preview's picture shows, as numbers and flags for a description in words (a screen
// reader's, the picture's tooltip): what a sighted user reads off the picture.
#include "geometry/polygon/PolygonPipeline.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewScale.h"

#include <cstdint>
#include <optional>

struct PreviewFacts {
    int64_t vertices = 0;
    // The drawn polygon's bounding box in coordinate units, whatever the scale.
    int64_t width = 0, height = 0;
    PreviewScale scale;
    PreviewToggles toggles;
    // Whether the outline meets itself nowhere (SimpleOutline.h); nothing when it was not found out.
    std::optional<bool> simpleOutline;
    // The convexity test's answer, once it has been asked (the first press of a toggle).
    std::optional<bool> convex;
};

PreviewFacts FactsOfPreview(const Polygon& polygon, PreviewToggles toggles, PreviewScale scale,
                            std::optional<bool> simpleOutline, std::optional<bool> convex);
