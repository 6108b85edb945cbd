#pragma once
// Internal to the saving code and its tests: the careful save (CarefulSave.h) with its steps
// watched and its faults injected (SaveSteps.h).
#include "files/save/SaveSteps.h"
#include "files/save/WithoutCopy.h"

#include <string>
#include <string_view>

struct SaveReport;

SaveReport SaveFileCarefully(const std::string& path, std::string_view bytes, const SaveSteps& steps,
                             WithoutCopy withoutCopy = WithoutCopy::Refuse);
