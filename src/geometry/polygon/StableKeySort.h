#pragma once
// Stable sorts of indices by unsigned integer keys (least significant digit first): items with equal
// keys keep their order. They stand in for the ordering's bubble sorts, which are stable too.
#include <cstdint>
#include <span>

struct KeyedIndex {
    uint64_t key;
    uint32_t index;
};

// Sorts by the low `keyBits` bits of the keys (the others must be 0). `spare` is scratch room of at
// least the items' size, kept by the caller so that sorts in a row share it.
void StableSortByKey(std::span<KeyedIndex> items, int keyBits, std::span<KeyedIndex> spare);

// Items that carry an index in their low `indexBits` bits and a key in the `keyBits` bits above it
// (the rest 0): sorted by the key alone, half the size of a KeyedIndex.
void StableSortByKey(std::span<uint64_t> items, int indexBits, int keyBits, std::span<uint64_t> spare);
