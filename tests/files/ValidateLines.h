#pragma once
// The file check line by line over a list already split, as the plain steps would run it: the tests'
// way to check lists they build, against the check that loading runs on a file's bytes.
#include "files/ValidateVertexFile.h"
#include "support/TextList.h"

inline VertexFileVerdict ValidateVertexFile(const TextList& lines)
{
    for (int i = 0; i < lines.count(); ++i)
        if (VertexFileVerdict verdict = CheckVertexLine(lines.get(i), i + 1); !verdict.accepted())
            return verdict;
    return {};
}
