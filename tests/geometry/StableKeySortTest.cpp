/*
 * Checks both forms of StableSortByKey, the one on key and index pairs and the one on packed
 * 64-bit words, against std::stable_sort. Each round draws a key width, numbers the items by their
 * position, sorts one copy with the library and the other with the function, and compares the two.
 * Since the index records the input order, equal keys that changed places show up as a difference.
 */
#include "geometry/polygon/StableKeySort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

namespace {

// Keys of every width, many of them equal, against the library's stable sort.
TEST(StableSortByKey, MatchesALibraryStableSortOnRandomKeys)
{
    std::mt19937_64 random(5);
    for (int round = 0; round < 400; ++round) {
        const int bits = std::uniform_int_distribution<int>(0, 64)(random);
        // Shifting a 64-bit value by 64 is undefined, so the full width gets its mask without a
        // shift. Width 0 gives mask 0, and all keys are 0.
        const uint64_t mask = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
        const uint64_t few = std::uniform_int_distribution<uint64_t>(1, 8)(random);
        const size_t n = std::uniform_int_distribution<size_t>(0, round % 20 == 0 ? 50000 : 300)(random);
        std::vector<KeyedIndex> items;
        for (size_t i = 0; i < n; ++i) {
            // Every third round draws at most eight different keys, spread over the width: with 4
            // bits and few = 3 the step is 15 / 3 = 5 and the keys are 0, 5 and 10.
            const uint64_t key = round % 3 == 0 ? random() % few * (mask / few) : random() & mask;
            items.push_back({key, static_cast<uint32_t>(i)});
        }
        std::vector<KeyedIndex> expected = items;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const KeyedIndex& a, const KeyedIndex& b) { return a.key < b.key; });
        // Scratch room of the items' size or a little more.
        std::vector<KeyedIndex> spare(n + static_cast<size_t>(round % 2) * 3);
        StableSortByKey(items, bits, spare);
        ASSERT_EQ(items.size(), expected.size());
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(items[i].key, expected[i].key) << "round " << round << ", item " << i;
            ASSERT_EQ(items[i].index, expected[i].index) << "round " << round << ", item " << i;
        }
    }
}

// An index in the low bits and a key above it: only the key decides, the index keeps the order.
TEST(StableSortByKey, SortsPackedItemsByTheirKeyBitsOnly)
{
    std::mt19937_64 random(6);
    for (int round = 0; round < 400; ++round) {
        const size_t n = std::uniform_int_distribution<size_t>(0, round % 20 == 0 ? 50000 : 300)(random);
        // bit_width(n) bits hold any index below n, so an index cannot run into the key: 300 items
        // need at least 9 bits.
        const int indexBits = std::uniform_int_distribution<int>(std::bit_width(n), 32)(random);
        const int keyBits = std::uniform_int_distribution<int>(0, 64 - indexBits)(random);
        const uint64_t keyMask = keyBits == 64 ? ~uint64_t{0} : (uint64_t{1} << keyBits) - 1;
        const uint64_t few = std::uniform_int_distribution<uint64_t>(1, 8)(random);
        std::vector<uint64_t> items;
        for (size_t i = 0; i < n; ++i) {
            const uint64_t key = round % 3 == 0 ? random() % few * (keyMask / few) : random() & keyMask;
            items.push_back((key << indexBits) | i);
        }
        std::vector<uint64_t> expected = items;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](uint64_t a, uint64_t b) { return a >> indexBits < b >> indexBits; });
        std::vector<uint64_t> spare(n);
        StableSortByKey(items, indexBits, keyBits, spare);
        ASSERT_EQ(items, expected) << "round " << round;
    }
}

}  // namespace
