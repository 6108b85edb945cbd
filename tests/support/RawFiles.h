#pragma once
// Files written and read by the tests themselves, independently of the code under test, so a fault in
// one cannot hide one in the other.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

inline void writeRaw(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

inline std::string readRaw(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
