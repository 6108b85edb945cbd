#pragma once
// Long work runs on a worker thread while the window thread runs its own event loop: the windows stay
// drawn, a progress dialog appears on time however seldom the work asks, and a cancel reaches the
// work at its next ask.
//
//   worker:  work(keepGoing) ... keepGoing(done, total) posts the ask and waits for the answer ...
//   windows: an event loop that answers each ask with report.keepGoing(done, total), tells
//            report.waiting() about every 20 ms between asks, and quits once the work has ended
//
// Until the report takes input (its dialog is up and not cancelled), the loop leaves the user's
// input queued: nothing can change what the work reads. Each ask is answered by the report's own
// keepGoing, so the work stops exactly where it would if it ran here - except that a "go on" holds
// for 10 ms, and asks within them are answered at once. RunReported returns when the
// work has ended; an error thrown by the work (out of memory, say) is thrown again here, and one
// thrown by the report first stops the work.
#include "geometry/KeepGoing.h"
#include "gui/support/Presenter.h"

#include <functional>

void RunReported(ProgressReport& report, const std::function<void(const KeepGoing&)>& work);
