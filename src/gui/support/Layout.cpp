#include "gui/support/Layout.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

QFont UiFont(int pixelHeight, bool bold)
{
    QFont font = QApplication::font();
    font.setFamily("sans-serif");
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QSize AvailableScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

void Place(QWidget* widget, int x, int y, int width, int height) { widget->setGeometry(x, y, width, height); }

void PlaceLabel(QLabel* label, int x, int y, int width, int height)
{
    const QSize hint = label->sizeHint();
    label->setGeometry(x, y, std::max(width, hint.width()), std::max(height, hint.height()));
}

int PlaceButton(QPushButton* button, int x, int y, int width, int height)
{
    // The text and the style's margins and frame; not the button's size hint, which styles raise
    // to a minimum width of their own.
    const QStyle* style = button->style();
    const double text = QFontMetricsF(button->font()).horizontalAdvance(button->text());
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int needed = static_cast<int>(std::ceil(text)) + margins;
    const int fitted = std::max(width, needed);
    button->setGeometry(x, y, fitted, height);
    return fitted;
}

void PlaceWindowFrame(QWidget* window, int x, int y)
{
    if (QLayout* layout = window->layout())
        layout->activate();
    window->move(x, y);
}

namespace {

QMargins FrameOf(const QWidget* window)
{
    const QRect inside = window->geometry(), frame = window->frameGeometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// The frame of a window on screen, or none when no window shows one yet.
QMargins FrameOfWindowsOnScreen(const QWidget* except)
{
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != except && other->isVisible() && !FrameOf(other).isNull())
            return FrameOf(other);
    return {};
}

}  // namespace

void CentreWindowFrame(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Its own frame once the window system has told it; until then, that of the others.
    const QMargins own = FrameOf(window);
    const QMargins frame = own.isNull() ? FrameOfWindowsOnScreen(window) : own;
    const QSize outer = window->size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    // A move places the frame, by the frame the window knows: none for a native window not yet
    // framed, which is then placed by its inside.
    const bool placedByInside = window->testAttribute(Qt::WA_WState_Created) && own.isNull();
    window->move(placedByInside ? frameTopLeft + QPoint(frame.left(), frame.top()) : frameTopLeft);
}

namespace {

// The windows to bring back with a minimised modal window: its owner, which openbox minimises with
// it; for a box made without a parent, which blocks every window, each window of the program.
QList<QWidget*> windowsToRestore(QWidget* dialog)
{
    if (dialog->parentWidget())
        return {dialog->parentWidget()->window(), dialog};
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != dialog && window->isVisible())
            windows.append(window);
    windows.append(dialog);  // last, so that it comes back on top
    return windows;
}

class StayRestored : public QObject {
public:
    explicit StayRestored(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->isMinimized()) {
            // After the state change has run its course: the window system is told in that order.
            QTimer::singleShot(0, window_, [window = window_] {
                for (QWidget* minimised : windowsToRestore(window))
                    if (minimised && minimised->isMinimized())
                        minimised->setWindowState(minimised->windowState() & ~Qt::WindowMinimized);
            });
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void KeepFromMinimising(QWidget* window) { window->installEventFilter(new StayRestored(window)); }
