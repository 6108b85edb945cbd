#pragma once
// Shared pieces of the GUI tests: the application with a recording presenter, widgets found by
// their object names, and a way to act inside a modal window while the command that opened it waits.
#include "gui/app/PlocharApplication.h"
#include "gui/preview/PreviewDialog.h"
#include "platform/LineList.h"
#include "support/RecordingPresenter.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using Lines = std::vector<std::string>;
Q_DECLARE_METATYPE(Lines)

inline RecordingPresenter& Recorder() { return static_cast<RecordingPresenter&>(CurrentPresenter()); }

// Runs `action` as soon as the window `find` names is visible - from inside its modal loop - then
// lets the opening command go on. The action is expected to close the window. `find` is asked each
// time, since a command may create the window only after this call.
inline void WhenShown(std::function<QWidget*()> find, std::function<void()> action)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, find, action] {
        QWidget* window = find();
        if (!window || !window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start();
}

inline void WhenShown(QWidget* window, std::function<void()> action)
{
    WhenShown([window] { return window; }, std::move(action));
}

// The child of `parent` with this object name and type; a test cannot go on without it.
template <typename Child> Child* Find(const QObject* parent, const char* name)
{
    Child* child = parent->findChild<Child*>(name);
    if (!child)
        qFatal("no child named %s", name);
    return child;
}

// Preview dialogs alive: one while the show command runs, none before or after it.
inline QList<PreviewDialog*> PreviewDialogs()
{
    QList<PreviewDialog*> previews;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<PreviewDialog*>(widget))
            previews.append(preview);
    return previews;
}

inline int PreviewDialogsAlive() { return static_cast<int>(PreviewDialogs().size()); }

// The preview dialog of the running show command, or nothing.
inline PreviewDialog* RunningPreview()
{
    const QList<PreviewDialog*> previews = PreviewDialogs();
    return previews.size() == 1 ? previews.first() : nullptr;
}

// The running preview, for tests that act only while it is shown.
inline PreviewDialog* preview()
{
    PreviewDialog* running = RunningPreview();
    if (!running)
        qFatal("no preview dialog is running");
    return running;
}

// Triggers a menu entry the way a click does: through the event loop, so an error thrown by its
// handler reaches the application's error box instead of the test.
inline void Activate(QAction* action)
{
    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    QCoreApplication::sendPostedEvents(action, QEvent::MetaCall);
}

// Makes a window the active one, as it must be for its own keys (shortcuts) to work. A window manager
// activates a window when it is shown, and again when a dialog it opened closes. The offscreen
// platform activates through the event queue, and may activate a dialog that closed before its turn
// came: Qt then counts the dialog's owner active too (qWaitForWindowActive says so), but its keys
// stay dead until it is activated itself.
inline bool MakeActive(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

#define PLOCHAR_GUI_TEST_MAIN(TestClass)                                                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QStandardPaths::setTestModeEnabled(true); /* settings of a test stay the tests' */                             \
        /* ...and each test program's its own: ctest runs two at once, and one's init clears */                        \
        const QTemporaryDir settingsHome;                                                                              \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());                        \
        PlocharApplication application(argc, argv);                                                                    \
        application.setPresenter(std::make_unique<RecordingPresenter>());                                              \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
