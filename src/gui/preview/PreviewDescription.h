#pragma once
// The preview's picture in words, for screen readers and as the picture's tooltip: plain text,
// Czech unless a translation is loaded, told without plural forms so that any number reads right.
#include "preview/PreviewFacts.h"

#include <QString>

QString DescribePreview(const PreviewFacts& facts);
