#pragma once
// The working copy: the vertex list LIST, copied line for line and shifted so that no coordinate is
// negative. The three polygon commands (show, area, perimeter) prepare it the same way before the
// preview window orders it.
#include "platform/LineList.h"

inline constexpr const char* kNothingToCompute = "Není co počítat - nejprve zadejte hodnoty !";
inline constexpr const char* kSpanTooLarge = "Rozpětí souřadnic je příliš velké !";

// Clear the working copy, then append every line of LIST in order.
void RefreshWorkingCopy(const LineList& LIST, LineList& workingCopy);

// Rebuild the working copy from LIST with every axis whose minimum is negative shifted so that its
// minimum becomes 0. A shifted coordinate is written in canonical decimal; a coordinate of an axis
// that is not shifted keeps its text, leading zeros and all.
void TranslateToPositive(const LineList& LIST, LineList& workingCopy);

// False when shifting an axis with a negative minimum would carry its largest value past 2147483647.
// Reads every x of LIST, then every y, so a faulty line fails as the extents would.
bool TranslationFits(const LineList& LIST);

enum class Preparation { Ready, TooFewVertices, SpanTooLarge };

// Refresh; fewer than three lines: TooFewVertices; a span that does not fit: SpanTooLarge, before
// anything is shifted; then translate for a negative minimum x, and again for a negative minimum y.
Preparation PrepareWorkingCopy(const LineList& LIST, LineList& workingCopy);
