#pragma once
// The progress dialog of a long task ("Zjišťuje se, zda je plochar konvexní…"): hidden at first,
// shown 0.2 s into the work - on screen, frame and all, within 0.3 s however busy the machine - modal, with a bar
// and a "Zrušit" button. Zrušit, Esc and the close box all cancel: the next keepGoing answers false.
//
// The bar shows the share of the work done. When that share stands still - one step of the work
// can take minutes, and a share of 10^10 moves by nothing a bar can show - the bar moves on by
// itself, ever slower, over the part still to do: the user sees the work is alive.
#include "gui/support/Presenter.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <functional>

class ProgressDialogReport : public ProgressReport {
public:
    // Milliseconds from any fixed moment; a steady clock unless a test gives its own.
    using Clock = std::function<int64_t()>;

    static constexpr int kShowAfterMs = 200;
    static constexpr int kSteps = 10'000;

    ProgressDialogReport(QWidget* parent, const QString& label, Clock clock = {});
    ~ProgressDialogReport() override;
    ProgressDialogReport(const ProgressDialogReport&) = delete;
    ProgressDialogReport& operator=(const ProgressDialogReport&) = delete;

    bool keepGoing(int64_t done, int64_t total) override;
    void waiting() override;
    bool takesInput() const override;

    QProgressDialog& dialog() { return dialog_; }

private:
    void update(int64_t done, int64_t total);

    Clock clock_;
    QProgressDialog dialog_;
    int64_t start_;
    int64_t lastUpdate_;
    int64_t lastDone_ = -1;
    int64_t lastDoneChange_;
    int64_t total_ = 0;
    double shown_ = 0;  // the bar's share, 0 to 1
    bool cursorSet_ = false;
    QProgressBar* bar_ = nullptr;
};
