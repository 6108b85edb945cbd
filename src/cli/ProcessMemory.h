#pragma once
// How plochar-cli's one command uses memory. A million-vertex answer fills some 50 MB of fresh arrays
// one step after another, and faulting them in page by page took over a quarter of its time. So the
// allocator keeps what a step frees for the next step, and its heap is one stretch marked for huge
// pages, faulted in 2 MiB at a time as it is first written. Room never written costs nothing.
void PrepareProcessMemory();
