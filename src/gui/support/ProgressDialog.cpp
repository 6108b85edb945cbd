#include "gui/support/ProgressDialog.h"

#include "gui/support/Layout.h"
#include "gui/support/ProgramTitle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace {

// The share is taken to stand still once it has not moved for this long...
constexpr int64_t kStillAfterMs = 250;
// ...and the bar then covers this share of what remains every second, ever less.
constexpr double kCreepPerSecond = 1.0 / 60;

ProgressDialogReport::Clock SteadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return static_cast<int64_t>(timer->elapsed()); };
}

}  // namespace

ProgressDialogReport::ProgressDialogReport(QWidget* parent, const QString& label, Clock clock)
    : clock_(clock ? std::move(clock) : SteadyClock()),
      dialog_(QString(), QCoreApplication::translate("ProgressDialog", "Zrušit"), 0, kSteps, parent),
      start_(clock_()),
      lastUpdate_(start_),
      lastDoneChange_(start_)
{
    dialog_.setObjectName("progressDialog");
    // The label may name a file: shown as it is, never as markup.
    if (auto* labelWidget = dialog_.findChild<QLabel*>())
        labelWidget->setTextFormat(Qt::PlainText);
    dialog_.setLabelText(label);
    dialog_.setWindowTitle(ProgramTitle());
    // Its close box cancels, as "Zrušit" does; minimised, it would hide the windows it blocks.
    dialog_.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    KeepFromMinimising(&dialog_);
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(kShowWhenMoreThanMs);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    // A percentage would claim more than a bar that moves on by itself knows.
    if (auto* bar = dialog_.findChild<QProgressBar*>())
        bar->setTextVisible(false);
    dialog_.setValue(0);
    bar_ = dialog_.findChild<QProgressBar*>();
    // A screen reader announces the bar by what it measures, and the dialog by what is going on.
    if (bar_)
        bar_->setAccessibleName(label);
    dialog_.setAccessibleDescription(label);
    // The report shows the dialog on its own clock; the dialog's timer would show it a little early,
    // while the windows' event loop runs.
    for (QTimer* timer : dialog_.findChildren<QTimer*>())
        timer->stop();
    // Esc rejects the dialog, which by itself would only hide it.
    QObject::connect(&dialog_, &QDialog::rejected, &dialog_, &QProgressDialog::cancel);
    QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_, [this] {
        if (stop_)
            stop_();
    });
}

ProgressDialogReport::~ProgressDialogReport()
{
    if (cursorSet_)
        QGuiApplication::restoreOverrideCursor();
}

bool ProgressDialogReport::keepGoing(int64_t done, int64_t total)
{
    update(done, total);
    return !dialog_.wasCanceled();
}

void ProgressDialogReport::whenCancelled(std::function<void()> stop) { stop_ = std::move(stop); }

int64_t ProgressDialogReport::keepShownMs()
{
    if (!dialog_.isVisible() || dialog_.wasCanceled())
        return 0;
    return std::max<int64_t>(0, shownAt_ + kStayAtLeastMs - clock_());
}

bool ProgressDialogReport::expectedLong(int64_t done, int64_t total, int64_t now)
{
    if (total != countTotal_ || done < countFrom_) {
        countTotal_ = total;
        countFrom_ = done;
        countSince_ = now;
    }
    if (now - start_ < kFirstLookMs)
        return false;
    // Before the count moves, the work is taken to need about as long again as it has taken.
    if (total <= 0 || done <= countFrom_ || now - countSince_ < kFirstLookMs / 2)
        return now - start_ > kShowWhenMoreThanMs;
    const double perUnit = static_cast<double>(now - countSince_) / static_cast<double>(done - countFrom_);
    return perUnit * static_cast<double>(std::max<int64_t>(0, total - done)) > kShowWhenMoreThanMs;
}

void ProgressDialogReport::update(int64_t done, int64_t total)
{
    const int64_t now = clock_();
    if (done != lastDone_) {
        lastDone_ = done;
        lastDoneChange_ = now;
    }
    total_ = total;
    const double share =
        total > 0 && done > 0 ? std::min(1.0, static_cast<double>(done) / static_cast<double>(total)) : 0.0;
    const int64_t stillSince = std::max(lastUpdate_, lastDoneChange_ + kStillAfterMs);
    if (now > stillSince)
        shown_ += (1 - shown_) * std::min(1.0, static_cast<double>(now - stillSince) / 1000 * kCreepPerSecond);
    shown_ = std::max(shown_, share);
    lastUpdate_ = now;

    // Nothing is shown before the dialog is due, and nothing once it is cancelled: the windows are
    // still drawn while the work winds down, but take no input until the command has ended.
    if (dialog_.wasCanceled())
        return;
    if (!dialog_.isVisible()) {
        if (!expectedLong(done, total, now))
            return;
        dialog_.show();
        shownAt_ = now;
    }
    // The work's wait cursor would say "Zrušit" cannot be clicked.
    if (!cursorSet_)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    cursorSet_ = true;
    // Full only when the work says so, never by moving on by itself. The bar is set directly: the
    // dialog's own setValue would handle events, and those are the event loop's business.
    const int value = share >= 1 ? kSteps : std::min(static_cast<int>(shown_ * kSteps), kSteps - 1);
    if (bar_ && value != bar_->value())
        bar_->setValue(value);
}
