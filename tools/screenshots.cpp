// Takes the README's screenshots of the real windows: run it under an X server with a window
// manager (scripts/screenshots.sh does both), so the frames and title bars are in the pictures.
#include "gui/app/PlocharApplication.h"
#include "gui/list/VertexListBox.h"
#include "gui/main/MainWindow.h"
#include "gui/preview/PreviewDialog.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

QString outputDir;

void grabArea(const QRect& area, const QString& name)
{
    QCoreApplication::processEvents();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QDir(outputDir).filePath(name + ".png"));
}

void grab(QWidget* window, const QString& name) { grabArea(window->frameGeometry(), name); }

// Photographs the next modal window once it has settled - after `before` has acted in it - and
// closes it. Call it just before the command that opens the window.
void photographNextModal(const QString& name, std::function<void(QWidget*)> before = {})
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(500, [=] {
            if (before)
                before(window);
            // What `before` changed (a window that grew, say) settles with the window manager first.
            QTimer::singleShot(before ? 500 : 0, [=] {
                grab(window, name);
                window->close();
            });
        });
    });
    poll->start(20);
}

VertexListBox* vertexList(const MainWindow& window)
{
    return window.centralWidget()->findChild<VertexListBox*>("vertexList");
}

void setList(const MainWindow& window, std::vector<std::string> lines)
{
    vertexList(window)->items().replaceAll(LineStore(lines));
}

}  // namespace

int main(int argc, char** argv)
{
    PlocharApplication application(argc, argv);
    application.setWindowIcon(QIcon(":/plochar/plochar-256.png"));
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("docs/screenshots");
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(outputDir);
    MainWindow mainWindow;
    setList(mainWindow, {"[0;0]", "[120;0]", "[150;80]", "[60;140]", "[-20;70]"});
    mainWindow.centralWidget()->findChild<QLineEdit*>("entryX")->setText("60");
    mainWindow.centralWidget()->findChild<QLineEdit*>("entryY")->setText("140");
    mainWindow.show();

    // The "Možnosti" menu open over the main window, then the modal windows one by one.
    const auto photographModals = [&mainWindow] {
        vertexList(mainWindow)->setItemIndex(3);
        photographNextModal("edit-dialog");
        mainWindow.editSelectedVertex();
        photographNextModal("help");
        mainWindow.showShortcuts();
        photographNextModal("about");
        mainWindow.showAbout();

        setList(mainWindow, {"[40;0]", "[300;20]", "[380;160]", "[250;300]", "[60;260]", "[0;120]"});
        photographNextModal("preview-convex", [](QWidget* window) {
            auto* preview = static_cast<PreviewDialog*>(window);
            preview->toggleFan();
            preview->toggleAxes();
        });
        mainWindow.showPreview();
        setList(mainWindow, {"[0;0]", "[200;0]", "[200;200]", "[100;160]", "[0;200]"});
        photographNextModal("preview-notched");
        mainWindow.showPreview();
        // The README's triangle at one unit a pixel, and zoomed in (Ctrl++) with its axes and fan.
        setList(mainWindow, {"[0;0]", "[40;0]", "[0;30]"});
        photographNextModal("preview-triangle-1x");
        mainWindow.showPreview();
        photographNextModal("preview-triangle-8x", [](QWidget* window) {
            auto* preview = static_cast<PreviewDialog*>(window);
            preview->setScale(8);
            preview->toggleAxes();
            preview->toggleFan();
        });
        mainWindow.showPreview();

        photographNextModal("area-message");
        mainWindow.reportArea();
        photographNextModal("open-dialog");
        mainWindow.loadVertexFile();
        // A vertex typed since the list was last saved: closing asks first ("Zrušit" keeps it open).
        mainWindow.addVertex();
        photographNextModal("unsaved-changes");
        mainWindow.close();
        QCoreApplication::quit();
    };
    QTimer::singleShot(1500, [suffix, &mainWindow, photographModals] {
        grab(&mainWindow, "main-window" + suffix);
        if (!suffix.isEmpty()) {
            QCoreApplication::quit();
            return;
        }
        auto* options = mainWindow.findChild<QMenu*>("optionsMenu");
        QMenuBar* menuBar = mainWindow.menuBar();
        options->popup(menuBar->mapToGlobal(menuBar->actionGeometry(options->menuAction()).bottomLeft()));
        QTimer::singleShot(700, [&mainWindow, options, photographModals] {
            grabArea(mainWindow.frameGeometry().united(options->frameGeometry()), "options-menu");
            options->hide();
            photographModals();
        });
    });
    application.exec();
    return 0;
}
