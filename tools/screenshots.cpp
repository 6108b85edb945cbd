// Takes the README's screenshots of the real windows: run it under an X server with a window
// manager (scripts/screenshots.sh does both), so the frames and title bars are in the pictures.
#include "app/TAboutBox.h"
#include "app/THELP.h"
#include "app/WindowSet.h"
#include "preview/TForm2.h"
#include "platform/qt/PlocharApplication.h"
#include "vertices/qt/TForm1.h"
#include "vertices/qt/TForm3.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

QString outputDir;

void grab(QWidget* window, const QString& name)
{
    QCoreApplication::processEvents();
    const QRect frame = window->frameGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(QDir(outputDir).filePath(name + ".png"));
}

// Waits until `window` is shown and settled, photographs it, then closes it.
void photographWhenShown(QWidget* window, const QString& name, std::function<void()> before = {})
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        if (!window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(400, [=] {
            if (before)
                before();
            grab(window, name);
            window->close();
        });
    });
    poll->start(20);
}

}  // namespace

int main(int argc, char** argv)
{
    PlocharApplication application(argc, argv);
    application.setWindowIcon(QIcon(":/plochar/plochar-256.png"));
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("docs/screenshots");
    QDir().mkpath(outputDir);
    CreateWindowSet();
    for (const char* line : {"[0;0]", "[120;0]", "[150;80]", "[60;140]", "[-20;70]"})
        Form1->LIST->items().add(line);
    Form1->Edit1->setText("60");
    Form1->Edit2->setText("140");
    Form1->show();

    QTimer::singleShot(1500, [] {
        grab(Form1, "main-window");
        Form1->LIST->setItemIndex(3);
        photographWhenShown(Form3, "edit-dialog");
        Form1->EditClick();
        photographWhenShown(HELP, "help");
        Form1->HelpClick();
        photographWhenShown(AboutBox, "about");
        Form1->AboutClick();

        // Form2 names a new window for each command, so find it when it is shown.
        const auto photographPreview = [](const QString& name, bool toggles) {
            auto* poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [=] {
                if (!Form2 || !Form2->isVisible())
                    return;
                poll->stop();
                poll->deleteLater();
                photographWhenShown(Form2, name, [=] {
                    if (toggles) {
                        Form2->Button2Click();
                        Form2->Button3Click();
                    }
                });
            });
            poll->start(20);
        };
        Form1->LIST->items().replaceAll(std::vector<std::string>{"[40;0]", "[300;20]", "[380;160]", "[250;300]", "[60;260]", "[0;120]"});
        photographPreview("preview-convex", true);
        Form1->Button2Click();
        Form1->LIST->items().replaceAll(std::vector<std::string>{"[0;0]", "[200;0]", "[200;200]", "[100;160]", "[0;200]"});
        photographPreview("preview-notched", false);
        Form1->Button2Click();
        QCoreApplication::quit();
    });
    application.exec();
    DestroyWindowSet();
    return 0;
}
