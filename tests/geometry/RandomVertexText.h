#pragma once
// Vertex texts for the fixed-seed randomized comparisons: coordinates on small grids (repeated and
// collinear vertices), near the int32 limits and near 2^24 (where a single stops holding every
// integer), written with and without leading zeros, and texts that do not convert or lines that the
// readers cannot take apart, placed at random lines.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class RandomVertexText {
public:
    enum class Scale { SmallGrid, Grid, Wide, NearInt32Limits, Near2To24, Mixed };

    explicit RandomVertexText(uint32_t seed) : engine_(seed) {}

    std::mt19937& engine() { return engine_; }
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    bool chance(int percent) { return uniform(0, 99) < percent; }

    Scale scale()
    {
        constexpr Scale all[] = {Scale::SmallGrid,       Scale::Grid,      Scale::Wide,
                                 Scale::NearInt32Limits, Scale::Near2To24, Scale::Mixed};
        return all[uniform(0, 5)];
    }

    int64_t coordinate(Scale scale)
    {
        switch (scale) {
        case Scale::SmallGrid:
            return uniform(-2, 3);
        case Scale::Grid:
            return uniform(-20, 40);
        case Scale::Wide:
            return uniform(-1000000, 1000000);
        case Scale::NearInt32Limits:
            return chance(50) ? INT32_MIN + uniform(0, 3) : INT32_MAX - uniform(0, 3);
        case Scale::Near2To24:
            return (chance(70) ? 1 : -1) * ((int64_t{1} << 24) + uniform(-3, 3)) + (chance(20) ? uniform(-5, 5) : 0);
        case Scale::Mixed:
            return coordinate(static_cast<Scale>(uniform(0, 4)));
        }
        return 0;
    }

    // The value as a coordinate text: mostly canonical, sometimes with leading zeros or as -0, -05.
    std::string text(int64_t value)
    {
        std::string digits = std::to_string(value < 0 ? -value : value);
        if (chance(15))
            digits = std::string(static_cast<size_t>(uniform(1, chance(20) ? 12 : 2)), '0') + digits;
        if (value < 0 || (value == 0 && chance(20)))
            return "-" + digits;
        return digits;
    }

    // A text StrToInt refuses.
    std::string faultyText()
    {
        const char* const texts[] = {"", "-", "99999999999", "2147483648", "-2147483649", "1-", "--1", "x", "4 "};
        return texts[uniform(0, 8)];
    }

    std::string line(const std::string& x, const std::string& y) { return "[" + x + ";" + y + "]"; }

    // A line the readers cannot take apart, or one they read in unexpected ways.
    std::string oddLine()
    {
        const char* const lines[] = {"[3;4", "[34]", "", "[", ";5]", "[3;4;5]", "(5;6]", "[3;4]x", "[;]", "[5;]]"};
        return lines[uniform(0, 9)];
    }

    // n vertex lines of one scale; with `faultPercent`, a share of them carry a text that does not
    // convert or are odd lines.
    std::vector<std::string> vertexLines(int n, Scale scale, int faultPercent)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i) {
            if (chance(faultPercent)) {
                const int kind = uniform(0, 2);
                if (kind == 0)
                    lines.push_back(line(faultyText(), text(coordinate(scale))));
                else if (kind == 1)
                    lines.push_back(line(text(coordinate(scale)), faultyText()));
                else
                    lines.push_back(oddLine());
                continue;
            }
            lines.push_back(line(text(coordinate(scale)), text(coordinate(scale))));
        }
        return lines;
    }

private:
    std::mt19937 engine_;
};
