#pragma once
// The message a call throws, or "(no error)": lets a table hold results and errors side by side.
#include "platform/PlocharError.h"

#include <string>

template <typename Action> std::string ErrorOf(Action&& action)
{
    try {
        action();
    } catch (const PlocharError& error) {
        return error.message();
    }
    return "(no error)";
}
