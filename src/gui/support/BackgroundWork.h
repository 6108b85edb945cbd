#pragma once
// Long work runs on a worker thread while the window thread goes on in one ordinary event loop; the
// two share only atomics:
//
//   worker:  work(meter): the meter (WorkProgress.h) stores how far the work got and answers from
//            the cancel flag every few milliseconds; it never waits for the window thread
//   windows: tell the report how far the work got as it starts and every 20 ms; a stop of the
//            report (its dialog's "Zrušit") sets the cancel flag at once; the end of the work
//            arrives as a queued signal from the worker, which the window thread answers by joining it
//
// From the start an application-modal window that is never on screen blocks the user's input to
// every window, so nothing the work reads (the vertex list, the preview's polygon) can change; the
// report's own dialog, modal too, takes the input once it shows. A cancel reaches the work within
// a few milliseconds. A report that stops the work before it starts keeps it from starting.
#include "geometry/WorkProgress.h"
#include "gui/support/ProgressReport.h"

#include <functional>

// Runs `work` to its end or to its stop; true when it ran to its end and nobody stopped it (then
// whatever it computed is the answer). An error thrown by the work is thrown again here; one thrown
// by the report stops the work first. Returns only once the work has ended and the report no
// longer keeps its dialog on screen.
bool RunInBackground(ProgressReport& report, const std::function<void(WorkProgress&)>& work);
