#pragma once
// Large arrays are backed by huge pages where the system offers them on request: a million-vertex
// file fills some 60 MB of fresh arrays, and touching them page by page costs more than the parsing.
#include <cstddef>

// Asks for huge pages under [data, data + bytes) before it is first written; a hint, nothing more.
void PreferHugePages(const void* data, size_t bytes);

// The same for the room a reserved vector holds.
template <typename Vector> void PreferHugePages(const Vector& vector)
{
    PreferHugePages(vector.data(), vector.capacity() * sizeof(*vector.data()));
}
