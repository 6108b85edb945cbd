#pragma once
// Long work runs on a worker thread while the window thread keeps its progress report going: the
// windows stay drawn, a progress dialog appears on time however seldom the work asks, and a cancel
// reaches the work at its next ask.
//
//   worker:  work(keepGoing) ... keepGoing(done, total) waits for the answer ...
//   windows: report.keepGoing(done, total) answers each ask; report.waiting() about every 20 ms
//            between asks
//
// Each ask is answered by the report's own keepGoing, so the work stops exactly where it would if
// it ran here. RunReported returns when the work has ended; an error thrown by the work (out of
// memory, say) is thrown again here, and one thrown by the report first stops the work.
#include "geometry/KeepGoing.h"
#include "gui/Presenter.h"

#include <functional>

void RunReported(ProgressReport& report, const std::function<void(const KeepGoing&)>& work);
