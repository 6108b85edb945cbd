#pragma once
// 128-bit integers, for exact products of 64-bit coordinate differences. GCC and Clang offer them as
// an extension; it is named here only, where __extension__ keeps -Wpedantic quiet about it.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;
