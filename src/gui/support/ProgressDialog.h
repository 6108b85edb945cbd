#pragma once
// The progress dialog of a long task ("Zjišťuje se, zda je plochar konvexní…"): modal, with a bar and
// a "Zrušit" button. It never flashes: hidden at first, it is shown only once the work is expected
// to take more than half a second longer - estimated, as QProgressDialog does, from how fast the
// count has moved since it started (or, before it moves, from the time the work has taken so
// far, which it is likely to take again) - and once shown it stays at least 0.4 s: work that ends
// sooner has its answer wait for it. Until then the wait cursor of the command shows the wait.
// Zrušit, Esc and the close box all cancel, at any time: the work is stopped at once.
//
// The bar shows the share of the work done. When that share stands still - one step of the work
// can take minutes, and a share of 10^10 moves by nothing a bar can show - the bar moves on by
// itself, ever slower, over the part still to do: the user sees the work is alive.
#include "gui/support/ProgressReport.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <functional>

class ProgressDialogReport : public ProgressReport {
public:
    // Milliseconds from any fixed moment; a steady clock unless a test gives its own.
    using Clock = std::function<int64_t()>;

    // No estimate is trusted before this much of the work...
    static constexpr int kFirstLookMs = 100;
    // ...and the dialog shows once more than this is expected to remain...
    static constexpr int kShowWhenMoreThanMs = 500;
    // ...and then stays at least this long.
    static constexpr int kStayAtLeastMs = 400;
    static constexpr int kSteps = 10'000;

    ProgressDialogReport(QWidget* parent, const QString& label, Clock clock = {});
    ~ProgressDialogReport() override;
    ProgressDialogReport(const ProgressDialogReport&) = delete;
    ProgressDialogReport& operator=(const ProgressDialogReport&) = delete;

    bool keepGoing(int64_t done, int64_t total) override;
    void whenCancelled(std::function<void()> stop) override;
    int64_t keepShownMs() override;

    QProgressDialog& dialog() { return dialog_; }

private:
    void update(int64_t done, int64_t total);
    bool expectedLong(int64_t done, int64_t total, int64_t now);

    Clock clock_;
    QProgressDialog dialog_;
    int64_t start_;
    int64_t lastUpdate_;
    int64_t lastDone_ = -1;
    int64_t lastDoneChange_;
    int64_t total_ = 0;
    // Where the count was when it started on its total, and when: the rate is measured from there.
    int64_t countFrom_ = 0, countTotal_ = -1, countSince_ = 0;
    int64_t shownAt_ = 0;
    std::function<void()> stop_;
    double shown_ = 0;  // the bar's share, 0 to 1
    bool cursorSet_ = false;
    QProgressBar* bar_ = nullptr;
};
