#include "geometry/polygon/StableKeySort.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

namespace {

constexpr int kDigitBits = 11;
constexpr size_t kBuckets = size_t{1} << kDigitBits;
constexpr int kMostDigits = (64 + kDigitBits - 1) / kDigitBits;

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
    const int digits = (lastBit - firstBit + kDigitBits - 1) / kDigitBits;
    const auto digitOf = [&](const Item& item, int digit) {
        return static_cast<size_t>(keyOf(item) >> (firstBit + digit * kDigitBits)) & (kBuckets - 1);
    };
    std::array<std::array<size_t, kBuckets>, kMostDigits> start{};
    for (size_t i = 0; i < n; ++i)
        for (int digit = 0; digit < digits; ++digit)
            ++start[static_cast<size_t>(digit)][digitOf(items[i], digit)];
    Item* from = items.data();
    Item* to = spare.data();
    for (int digit = 0; digit < digits; ++digit) {
        std::array<size_t, kBuckets>& next = start[static_cast<size_t>(digit)];
        if (next[digitOf(from[0], digit)] == n)
            continue;
        size_t sum = 0;
        for (size_t& count : next)
            sum += std::exchange(count, sum);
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
