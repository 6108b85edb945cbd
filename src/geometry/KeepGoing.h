#pragma once
// How a long computation of the polygon (the enclosed area, the convexity test) tells how far it has
// got and learns whether to go on: it asks every few milliseconds of work with what it has done of
// its total, and stops at once, answering nothing, when told false. An empty one never stops it.
#include <cstdint>
#include <functional>

using KeepGoing = std::function<bool(int64_t done, int64_t total)>;
