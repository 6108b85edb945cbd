#include <cstdio>

int main()
{
    std::fputs("usage: plochar-cli check|order|convex|area|perimeter FILE\n", stderr);
    return 2;
}
