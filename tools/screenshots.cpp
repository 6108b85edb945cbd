// Takes the README's screenshots of the real windows: run it under an X server with a window
// manager (scripts/screenshots.sh does both), so the frames and title bars are in the pictures.
#include "app/TAboutBox.h"
#include "app/THELP.h"
#include "app/WindowSet.h"
#include "platform/qt/PlocharApplication.h"
#include "preview/TForm2.h"
#include "vertices/qt/TForm1.h"
#include "vertices/qt/TForm3.h"

#include <QApplication>
#include <QDir>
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
            grab(window, name);
            window->close();
        });
    });
    poll->start(20);
}

void setList(std::vector<std::string> lines) { Form1->LIST->items().replaceAll(std::move(lines)); }

}  // namespace

int main(int argc, char** argv)
{
    PlocharApplication application(argc, argv);
    application.setWindowIcon(QIcon(":/plochar/plochar-256.png"));
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("docs/screenshots");
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(outputDir);
    CreateWindowSet();
    setList({"[0;0]", "[120;0]", "[150;80]", "[60;140]", "[-20;70]"});
    Form1->Edit1->setText("60");
    Form1->Edit2->setText("140");
    Form1->show();

    QTimer::singleShot(1500, [suffix] {
        grab(Form1, "main-window" + suffix);
        if (!suffix.isEmpty()) {
            QCoreApplication::quit();
            return;
        }
        Form1->LIST->setItemIndex(3);
        photographNextModal("edit-dialog");
        Form1->EditClick();
        photographNextModal("help");
        Form1->HelpClick();
        photographNextModal("about");
        Form1->AboutClick();

        setList({"[40;0]", "[300;20]", "[380;160]", "[250;300]", "[60;260]", "[0;120]"});
        photographNextModal("preview-convex", [](QWidget*) {
            Form2->Button2Click();
            Form2->Button3Click();
        });
        Form1->Button2Click();
        setList({"[0;0]", "[200;0]", "[200;200]", "[100;160]", "[0;200]"});
        photographNextModal("preview-notched");
        Form1->Button2Click();

        photographNextModal("area-message");
        Form1->Button3Click();
        photographNextModal("open-dialog");
        Form1->Nasthodnotyzesouboru1Click();
        QCoreApplication::quit();
    });
    application.exec();
    DestroyWindowSet();
    return 0;
}
