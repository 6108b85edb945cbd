#include "geometry/polygon/StableKeySort.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

namespace {

// Digits of at most 11 bits: their counts stay in the nearest cache. A key is cut into as few digits
// as that allows, all of the same width, so 40 bits are four passes of 10 rather than 11, 11, 11, 7.
constexpr int kMostDigitBits = 11;
constexpr size_t kMostBuckets = size_t{1} << kMostDigitBits;
constexpr int kMostDigits = (64 + kMostDigitBits - 1) / kMostDigitBits;

// Bits [firstBit, lastBit) of keyOf(item), digit by digit from the lowest; each pass moves the items
// stably by one digit, skipping a digit that every item shares. Every digit is counted in one pass
// over the items first.
template <typename Item, typename KeyOf>
void RadixSort(std::span<Item> items, int firstBit, int lastBit, std::span<Item> spare, KeyOf keyOf)
{
    const size_t n = items.size();
    if (n < 2 || lastBit <= firstBit)
        return;
    assert(spare.size() >= n);
    const int digits = (lastBit - firstBit + kMostDigitBits - 1) / kMostDigitBits;
    const int digitBits = (lastBit - firstBit + digits - 1) / digits;
    const size_t buckets = size_t{1} << digitBits;
    const auto digitOf = [&](const Item& item, int digit) {
        return static_cast<size_t>(keyOf(item) >> (firstBit + digit * digitBits)) & (buckets - 1);
    };
    std::array<std::array<size_t, kMostBuckets>, kMostDigits> start;
    for (int digit = 0; digit < digits; ++digit)
        std::fill_n(start[static_cast<size_t>(digit)].begin(), buckets, 0);
    for (size_t i = 0; i < n; ++i)
        for (int digit = 0; digit < digits; ++digit)
            ++start[static_cast<size_t>(digit)][digitOf(items[i], digit)];
    Item* from = items.data();
    Item* to = spare.data();
    for (int digit = 0; digit < digits; ++digit) {
        std::array<size_t, kMostBuckets>& next = start[static_cast<size_t>(digit)];
        if (next[digitOf(from[0], digit)] == n)
            continue;
        size_t sum = 0;
        for (size_t bucket = 0; bucket < buckets; ++bucket)
            sum += std::exchange(next[bucket], sum);
        for (size_t i = 0; i < n; ++i)
            to[next[digitOf(from[i], digit)]++] = from[i];
        std::swap(from, to);
    }
    // The spare stays the caller's, so a result left in it is copied back.
    if (from != items.data())
        std::copy(from, from + n, items.data());
}

}  // namespace

void StableSortByKey(std::span<KeyedIndex> items, int keyBits, std::span<KeyedIndex> spare)
{
    RadixSort(items, 0, keyBits, spare, [](const KeyedIndex& item) { return item.key; });
}

void StableSortByKey(std::span<uint64_t> items, int indexBits, int keyBits, std::span<uint64_t> spare)
{
    // A digit reaching into the bits above the key sees zeros there, which changes nothing.
    RadixSort(items, indexBits, indexBits + keyBits, spare, [](uint64_t item) { return item; });
}
