#pragma once
// What a call gives, as one text to compare: its result, or "error: " and the message it throws.
#include "platform/PlocharError.h"

#include <bit>
#include <cstdint>
#include <string>

template <typename Action> std::string Outcome(Action&& action)
{
    try {
        return action();
    } catch (const PlocharError& error) {
        return "error: " + error.message();
    }
}

// A single's exact bits.
inline std::string Bits(float value) { return std::to_string(std::bit_cast<uint32_t>(value)); }
