#pragma once
// Vertex files for the fixed-seed randomized comparisons of plochar-cli: lines that load, lines that
// load but whose coordinates do not convert, lines the check refuses or stops at, joined by CR LF or
// LF, with or without a final line break.
#include "geometry/RandomVertexText.h"

#include <string>

inline std::string RandomFileLine(RandomVertexText& random, RandomVertexText::Scale scale, int faultPercent)
{
    if (!random.chance(faultPercent))
        return random.line(random.text(random.coordinate(scale)), random.text(random.coordinate(scale)));
    const char* const loadingButFaulty[] = {"[;5]",           "[-;3]", "[99999999999;1]", "[1;-2147483649]",
                                            "[2147483648;0]", "[;]"};
    const char* const refused[] = {"",       "[",      "[-",      "[5;-",   "[5",     "[5;6",    "x[1;2]", "[1;2]]",
                                   "[1;2]x", "[1 ;2]", "[1;2]\r", "[+1;2]", "[1;;2]", "[--1;2]", "(1;2]"};
    return random.chance(60) ? loadingButFaulty[random.uniform(0, 5)] : refused[random.uniform(0, 14)];
}

inline std::string RandomVertexFile(RandomVertexText& random, int lines, int faultPercent)
{
    const auto scale = random.scale();
    const std::string lineEnd = random.chance(80) ? "\r\n" : "\n";
    std::string bytes;
    for (int i = 0; i < lines; ++i) {
        bytes += RandomFileLine(random, scale, faultPercent);
        if (i + 1 < lines || random.chance(80))
            bytes += lineEnd;
    }
    return bytes;
}
