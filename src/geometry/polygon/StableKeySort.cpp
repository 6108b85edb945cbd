#include "geometry/polygon/StableKeySort.h"

#include "platform/LargeArrays.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

constexpr int kDigitBits = 11;
constexpr size_t kBuckets = size_t{1} << kDigitBits;

// Bits [firstBit, lastBit) of keyOf(item), digit by digit from the lowest; each pass moves the items
// stably by one digit, skipping a digit that every item shares.
template <typename Item, typename KeyOf>
void RadixSort(std::vector<Item>& items, int firstBit, int lastBit, std::vector<Item>& spare, KeyOf keyOf)
{
    if (items.size() < 2)
        return;
    if (spare.capacity() < items.size()) {
        spare.reserve(items.size());
        PreferHugePages(spare);
    }
    spare.resize(items.size());
    Item* from = items.data();
    Item* to = spare.data();
    const auto digitOf = [&](const Item& item, int shift) { return static_cast<size_t>(keyOf(item) >> shift) & (kBuckets - 1); };
    std::array<size_t, kBuckets> start{};
    for (int shift = firstBit; shift < lastBit; shift += kDigitBits) {
        start.fill(0);
        for (size_t i = 0; i < items.size(); ++i)
            ++start[digitOf(from[i], shift)];
        if (start[digitOf(from[0], shift)] == items.size())
            continue;
        size_t sum = 0;
        for (size_t& count : start)
            sum += std::exchange(count, sum);
        for (size_t i = 0; i < items.size(); ++i)
            to[start[digitOf(from[i], shift)]++] = from[i];
        std::swap(from, to);
    }
    // The spare stays the caller's, so a result left in it is copied back.
    if (from != items.data())
        std::copy(from, from + items.size(), items.data());
}

}  // namespace

void StableSortByKey(std::vector<KeyedIndex>& items, int keyBits, std::vector<KeyedIndex>& spare)
{
    RadixSort(items, 0, keyBits, spare, [](const KeyedIndex& item) { return item.key; });
}

void StableSortByKey(std::vector<uint64_t>& items, int indexBits, int keyBits, std::vector<uint64_t>& spare)
{
    // A digit reaching into the bits above the key sees zeros there, which changes nothing.
    RadixSort(items, indexBits, indexBits + keyBits, spare, [](uint64_t item) { return item; });
}
