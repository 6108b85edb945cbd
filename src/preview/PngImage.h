#pragma once
// A canvas as a PNG file's bytes (8-bit grey, encoded by libpng), pixel for pixel. Throws
// std::bad_alloc when memory runs out, and std::runtime_error should libpng refuse the picture.
#include "preview/Canvas.h"

#include <string>

std::string EncodePng(const Canvas& canvas);
