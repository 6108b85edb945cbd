#include "geometry/polygon/FourGroupOrder.h"

#include "geometry/polygon/StableKeySort.h"
#include "platform/LargeArrays.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>

namespace {

struct Directions {
    bool xAscending, yAscending;
};

// Groups 1 to 4 in output order.
constexpr std::array<Directions, 4> kGroupDirections = {{{true, true}, {false, true}, {false, false}, {true, false}}};

// By (right, upper): looked up rather than branched on, as the sides of the centre come in no order.
constexpr std::array<uint8_t, 4> kGroupBySide = {3, 2, 0, 1};

int GroupOf(int32_t x, int32_t y, const Centre& centre)
{
    return kGroupBySide[static_cast<size_t>(Beyond(x, centre.cx)) * 2 + static_cast<size_t>(Beyond(y, centre.cy))];
}

// An unsigned key that grows with the value, or shrinks with it for a descending sort.
uint32_t KeyOf(int32_t value, bool ascending)
{
    const uint32_t biased = static_cast<uint32_t>(value) ^ 0x80000000u;
    return ascending ? biased : ~biased;
}

// A group's lines and what their keys need: a box around them.
struct GroupBox {
    size_t size = 0;
    int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
};

// A group's sort key of (x, y) in its directions, each axis taken relative to its smallest key in the
// group's box so that the two fit next to each other in as few bits as the box needs.
class GroupKey {
public:
    GroupKey(const GroupBox& box, const Directions& directions)
        : directions_(directions),
          loX_(directions.xAscending ? KeyOf(box.minX, true) : KeyOf(box.maxX, false)),
          loY_(directions.yAscending ? KeyOf(box.minY, true) : KeyOf(box.maxY, false)),
          yBits_(box.size ? std::bit_width(static_cast<uint32_t>(box.maxY) - static_cast<uint32_t>(box.minY)) : 0),
          bits_(box.size ? std::bit_width(static_cast<uint32_t>(box.maxX) - static_cast<uint32_t>(box.minX)) + yBits_
                         : 0)
    {}

    int bits() const { return bits_; }
    uint64_t operator()(int32_t x, int32_t y) const
    {
        const uint64_t kx = KeyOf(x, directions_.xAscending) - loX_;
        const uint64_t ky = KeyOf(y, directions_.yAscending) - loY_;
        return (kx << yBits_) | ky;
    }

private:
    Directions directions_;
    uint32_t loX_, loY_;
    int yBits_, bits_;
};

// Room of n items that is written before it is read: not cleared first, backed by huge pages where
// offered.
template <typename Item> std::unique_ptr<Item[]> Room(size_t n)
{
    auto room = std::make_unique_for_overwrite<Item[]>(n);
    PreferHugePages(room.get(), n * sizeof(Item));
    return room;
}

}  // namespace

bool Beyond(int32_t coordinate, float centre) { return static_cast<double>(coordinate) > static_cast<double>(centre); }

CentreAxes AxesOf(const Extents& extents)
{
    CentreAxes axes{};
    axes.minX = extents.minX;
    axes.maxX = std::max(0, extents.maxX);
    axes.minY = extents.minY;
    axes.maxY = std::max(0, extents.maxY);
    axes.centre = {CentreBetween(axes.minX, axes.maxX), CentreBetween(axes.minY, axes.maxY)};
    return axes;
}

std::vector<uint32_t> FourGroupOrder(const std::vector<int32_t>& x, const std::vector<int32_t>& y, const Centre& centre)
{
    const size_t n = x.size();
    // The groups' sizes and one box around them all, in registers: the keys of every group are
    // taken relative to that box, at most a bit wider on each axis than the group's own would be.
    size_t right = 0, upper = 0, rightUpper = 0;
    GroupBox all;
    for (size_t i = 0; i < n; ++i) {
        const bool r = Beyond(x[i], centre.cx), u = Beyond(y[i], centre.cy);
        right += r;
        upper += u;
        rightUpper += r && u;
        all.minX = std::min(all.minX, x[i]);
        all.maxX = std::max(all.maxX, x[i]);
        all.minY = std::min(all.minY, y[i]);
        all.maxY = std::max(all.maxY, y[i]);
    }
    std::array<GroupBox, 4> boxes = {all, all, all, all};
    boxes[0].size = right - rightUpper;
    boxes[1].size = rightUpper;
    boxes[2].size = upper - rightUpper;
    boxes[3].size = n - right - upper + rightUpper;
    std::array<GroupKey, 4> keys = {GroupKey(boxes[0], kGroupDirections[0]), GroupKey(boxes[1], kGroupDirections[1]),
                                    GroupKey(boxes[2], kGroupDirections[2]), GroupKey(boxes[3], kGroupDirections[3])};
    std::array<size_t, 5> offset{};
    for (size_t g = 0; g < 4; ++g)
        offset[g + 1] = offset[g] + boxes[g].size;

    // Every group in one array, each in its own stretch, the line's index riding below its key where
    // both fit in 64 bits; a group whose key is too wide (a span of about 2^22 on each axis with a
    // million lines) is sorted with its index beside the key instead.
    const int indexBits = std::bit_width(n);
    std::array<bool, 4> packed{};
    for (size_t g = 0; g < 4; ++g)
        packed[g] = keys[g].bits() + indexBits <= 64;
    // The groups are sorted one after another, so they share scratch room of the largest one's size,
    // which stays in the cache from one to the next.
    size_t largest = 0;
    for (size_t g = 0; g < 4; ++g)
        largest = std::max(largest, packed[g] ? boxes[g].size : 0);
    const std::unique_ptr<uint64_t[]> items = Room<uint64_t>(n), spare = Room<uint64_t>(largest);
    std::array<size_t, 4> next = {offset[0], offset[1], offset[2], offset[3]};
    for (size_t i = 0; i < n; ++i) {
        const auto g = static_cast<size_t>(GroupOf(x[i], y[i], centre));
        if (packed[g])
            items[next[g]++] = (keys[g](x[i], y[i]) << indexBits) | i;
    }

    std::vector<uint32_t> order;
    order.reserve(n);
    PreferHugePages(order);
    const uint64_t indexMask = (uint64_t{1} << indexBits) - 1;
    for (size_t g = 0; g < 4; ++g) {
        if (packed[g]) {
            const std::span<uint64_t> group(items.get() + offset[g], boxes[g].size);
            StableSortByKey(group, indexBits, keys[g].bits(), {spare.get(), group.size()});
            for (const uint64_t item : group)
                order.push_back(static_cast<uint32_t>(item & indexMask));
            continue;
        }
        std::vector<KeyedIndex> keyed, keyedSpare(boxes[g].size);
        keyed.reserve(boxes[g].size);
        for (uint32_t i = 0; i < n; ++i)
            if (static_cast<size_t>(GroupOf(x[i], y[i], centre)) == g)
                keyed.push_back({keys[g](x[i], y[i]), i});
        StableSortByKey(keyed, keys[g].bits(), keyedSpare);
        for (const KeyedIndex& item : keyed)
            order.push_back(item.index);
    }
    return order;
}
