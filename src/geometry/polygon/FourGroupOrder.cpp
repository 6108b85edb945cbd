#include "geometry/polygon/FourGroupOrder.h"

#include "geometry/polygon/StableKeySort.h"
#include "platform/LargeArrays.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

struct Directions {
    bool xAscending, yAscending;
};

// Groups 1 to 4 in output order.
constexpr std::array<Directions, 4> kGroupDirections = {{{true, true}, {false, true}, {false, false}, {true, false}}};

int GroupOf(int32_t x, int32_t y, const Centre& centre)
{
    const bool right = Beyond(x, centre.cx);
    const bool upper = Beyond(y, centre.cy);
    if (right)
        return upper ? 1 : 0;
    return upper ? 2 : 3;
}

// An unsigned key that grows with the value, or shrinks with it for a descending sort.
uint32_t KeyOf(int32_t value, bool ascending)
{
    const uint32_t biased = static_cast<uint32_t>(value) ^ 0x80000000u;
    return ascending ? biased : ~biased;
}

// Sorts the lines of each group on (x key, y key), each key taken relative to its smallest in the
// group so that the two fit next to each other in as few bits as they need; where the line's index
// fits beside them in 64 bits, it rides along in the same word.
class GroupSorter {
public:
    GroupSorter(const std::vector<int32_t>& x, const std::vector<int32_t>& y)
        : x_(x), y_(y), indexBits_(std::bit_width(x.size()))
    {
    }

    // Appends the group's lines to `order`, sorted.
    void sort(const std::vector<uint32_t>& group, const Directions& directions, std::vector<uint32_t>& order)
    {
        uint32_t loX = UINT32_MAX, hiX = 0, loY = UINT32_MAX, hiY = 0;
        for (const uint32_t i : group) {
            const uint32_t kx = KeyOf(x_[i], directions.xAscending), ky = KeyOf(y_[i], directions.yAscending);
            loX = std::min(loX, kx);
            hiX = std::max(hiX, kx);
            loY = std::min(loY, ky);
            hiY = std::max(hiY, ky);
        }
        const int yBits = std::bit_width(hiY - loY);
        const int keyBits = std::bit_width(hiX - loX) + yBits;
        const auto keyOf = [&](uint32_t i) -> uint64_t {
            const uint64_t kx = KeyOf(x_[i], directions.xAscending) - loX;
            const uint64_t ky = KeyOf(y_[i], directions.yAscending) - loY;
            return (kx << yBits) | ky;
        };
        if (keyBits + indexBits_ <= 64) {
            packed_.clear();
            packed_.reserve(group.size());
            PreferHugePages(packed_);
            for (const uint32_t i : group)
                packed_.push_back((keyOf(i) << indexBits_) | i);
            StableSortByKey(packed_, indexBits_, keyBits, packedSpare_);
            const uint64_t indexMask = (uint64_t{1} << indexBits_) - 1;
            for (const uint64_t item : packed_)
                order.push_back(static_cast<uint32_t>(item & indexMask));
            return;
        }
        keyed_.clear();
        for (const uint32_t i : group)
            keyed_.push_back({keyOf(i), i});
        StableSortByKey(keyed_, keyBits, keyedSpare_);
        for (const KeyedIndex& item : keyed_)
            order.push_back(item.index);
    }

private:
    const std::vector<int32_t>& x_;
    const std::vector<int32_t>& y_;
    int indexBits_;
    std::vector<uint64_t> packed_, packedSpare_;
    std::vector<KeyedIndex> keyed_, keyedSpare_;
};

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
    std::vector<uint8_t> groupOf;
    groupOf.reserve(x.size());
    PreferHugePages(groupOf);
    groupOf.resize(x.size());
    std::array<size_t, 4> sizes{};
    for (size_t i = 0; i < x.size(); ++i)
        ++sizes[groupOf[i] = static_cast<uint8_t>(GroupOf(x[i], y[i], centre))];
    std::array<std::vector<uint32_t>, 4> groups;
    for (size_t g = 0; g < groups.size(); ++g) {
        groups[g].reserve(sizes[g]);
        PreferHugePages(groups[g]);
    }
    for (uint32_t i = 0; i < x.size(); ++i)
        groups[groupOf[i]].push_back(i);

    std::vector<uint32_t> order;
    order.reserve(x.size());
    PreferHugePages(order);
    GroupSorter sorter(x, y);
    for (size_t g = 0; g < groups.size(); ++g)
        sorter.sort(groups[g], kGroupDirections[g], order);
    return order;
}
