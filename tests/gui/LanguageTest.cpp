// The program in Czech and in English, on the real windows: the texts of each window, the messages,
// the preview, Qt's own buttons, and the switch in "Možnosti → Jazyk". The program starts with the
// choice "Podle systému"; ctest runs it under a C, a Czech and an English locale and says which
// language that gives (PLOCHAR_EXPECTED_SYSTEM_LANGUAGE).
#include "gui/app/Language.h"
#include "files/ValidateVertexFile.h"
#include "files/save/CarefulSave.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "geometry/polygon/PolygonResults.h"
#include "gui/support/CoreMessages.h"
#include "platform/PlocharError.h"
#include "preview/PreviewPicture.h"
#include "support/MainWindowFixture.h"
#include "vertices/CoordinateValidation.h"
#include "vertices/PastedVertices.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>

namespace {

// Sets the choice on the running application object, not on one window, so windows that already
// exist change their texts too. The tests below read the same objects again right after this call.
void UseLanguage(LanguageChoice choice) { PlocharApplication::instance()->setLanguageChoice(choice); }

// Only the exact value "en" counts. An unset variable reads as empty and so stands for Czech, the
// language that LanguageFor falls back to as well.
bool SystemIsEnglish() { return qgetenv("PLOCHAR_EXPECTED_SYSTEM_LANGUAGE") == "en"; }

// Joins the two halves of a number with the decimal point of the system locale. The separator
// follows the locale and not the chosen language: under a Czech locale Decimal("0", "5") gives
// "0,5" in the English message too.
QString Decimal(const char* whole, const char* fraction)
{
    return QString(whole) + QLocale::system().decimalPoint() + QString(fraction);
}

}  // namespace

// Checks the texts against pairs of Czech and English strings. Table-driven tests have a function
// ending in _data that fills the rows; Qt Test then runs the test of the same name once for each
// row. The usual course is to check the language the program started with, then English, then
// Czech, all on the same windows, so a text that is set only once at construction is caught.
class LanguageTest : public MainWindowFixture {
    Q_OBJECT

    // A top-level window of the main window's, or the main window itself.
    QObject* window(const QString& name) const
    {
        // The main window is where the search below starts, so it is returned directly and not
        // looked up among its own objects.
        if (name == "mainWindow")
            return mainWindow.get();
        // The dialogs are found by object name from the main window, so the rows of
        // windowTexts_data can name any of them with a string.
        return Find<QObject>(mainWindow.get(), name.toUtf8().constData());
    }
    // The shown text of one object: a window's title, a menu's title, a label's, a button's or an
    // action's text, or a tooltip.
    QString shownText(const QString& windowName, const QString& objectName, const char* property) const
    {
        // An empty object name stands for the window itself, which is how the rows ask for a
        // window title.
        QObject* top = window(windowName);
        QObject* object = objectName.isEmpty() ? top : Find<QObject>(top, objectName.toUtf8().constData());
        // Reading the property by name lets one function serve "text", "title", "windowTitle",
        // "toolTip" and "accessibleName". A property that doesn't exist yields an empty string, so
        // a misspelt name fails the comparison and does not crash.
        return object->property(property).toString();
    }

    // Runs one command on the main window with `lines` in its list and returns the boxes it showed.
    QStringList boxesOf(const QString& command, const Lines& lines, const QString& entry)
    {
        // The callers run the same command up to three times in one test. Forgetting the earlier
        // boxes and filling the list again gives each run the same start, even if the last one
        // changed the list.
        Recorder().reset();
        fill(lines);
        // The entry is the X text here, while Y is fixed at a valid "0", so a message can only be
        // about X.
        if (command == "add") {
            entryX()->setText(entry);
            entryY()->setText("0");
            QTest::mouseClick(button("addButton"), Qt::LeftButton);
        } else if (command == "load") {
            // The entry is written out as the raw bytes of a file, line ends included, because the
            // messages name lines and characters.
            load(write("vertices.txt", entry.toUtf8()));
        } else if (command == "paste") {
            QGuiApplication::clipboard()->setText(entry);
            Activate(action("pasteVerticesAction"));
        } else if (command == "delete") {
            // No line is selected beforehand, so the command has to answer with its refusal.
            Activate(action("deleteVertexAction"));
        } else {
            // Any other command is taken as the object name of a button, such as "areaButton" or
            // "showButton".
            QTest::mouseClick(button(command.toUtf8().constData()), Qt::LeftButton);
        }
        // Messages and errors are recorded apart. Joining them means that a row lists only the
        // text it expects, not the kind of box. Messages come first whatever the order on screen,
        // which matters only for a row that expects both.
        return Recorder().messages() + Recorder().errors();
    }

private slots:
    // Runs after each data row as well. The choice is held by the application and remembered, so
    // without the reset the next row would start in Czech, where windowTexts and messages first
    // expect the system's language.
    void cleanup()
    {
        UseLanguage(LanguageChoice::System);
        MainWindowFixture::cleanup();
    }

    // The list holds the desktop's languages in order of preference. The first entry that is Czech
    // or English decides, and Czech is the answer when there is neither.
    void desktopLanguageDecides_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<int>("language");
        // The enum travels as an int, a type that Qt Test can store and print without any further
        // registration.
        const int czech = static_cast<int>(Language::Czech), english = static_cast<int>(Language::English);
        QTest::newRow("C locale") << QStringList{"C"} << czech;
        QTest::newRow("POSIX locale") << QStringList{"POSIX"} << czech;
        // An empty list must be handled too: there is no first entry to look at, and the result is
        // Czech.
        QTest::newRow("no language at all") << QStringList{} << czech;
        QTest::newRow("Czech") << QStringList{"cs-CZ", "cs"} << czech;
        QTest::newRow("US English") << QStringList{"en-US", "en"} << english;
        QTest::newRow("British English") << QStringList{"en-GB"} << english;
        QTest::newRow("German only") << QStringList{"de-DE", "de"} << czech;
        // German is passed over and the search goes on: "de-DE" matches nothing, then "en-GB"
        // gives English. The row above has no second language to find and ends in Czech.
        QTest::newRow("German, then English") << QStringList{"de-DE", "en-GB"} << english;
        // Both languages are present in this row and the next, so only their order can tell the
        // two results apart.
        QTest::newRow("Czech before English") << QStringList{"cs-CZ", "en-US"} << czech;
        QTest::newRow("English before Czech") << QStringList{"en-US", "cs-CZ"} << english;
    }
    // The languages are passed in as an argument, so the result does not depend on the locale that
    // the test runs under.
    void desktopLanguageDecides()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(int, language);
        QCOMPARE(static_cast<int>(LanguageFor(LanguageChoice::System, uiLanguages)), language);
        // A choice of the user's own overrides the desktop either way.
        QCOMPARE(static_cast<int>(LanguageFor(LanguageChoice::Czech, uiLanguages)), static_cast<int>(Language::Czech));
        QCOMPARE(static_cast<int>(LanguageFor(LanguageChoice::English, uiLanguages)),
                 static_cast<int>(Language::English));
    }

    // Each row names a window, an object in it, a property and the two texts. An empty object
    // means the window itself.
    void windowTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("object");
        // A byte array is used because QObject::property takes a const char*, to which QByteArray
        // converts by itself.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("english");
        // Takes plain literals and decodes them as UTF-8, so the Czech letters and "Čeština" in
        // the English column arrive whole.
        const auto row = [](const char* tag, const char* window, const char* object, const char* property,
                            const char* czech, const char* english) {
            QTest::newRow(tag) << QString(window) << QString(object) << QByteArray(property) << QString::fromUtf8(czech)
                               << QString::fromUtf8(english);
        };
        // Some rows hold the same text twice. They make sure that a name or label that should not
        // be translated survives the switch in both directions.
        row("main window title", "mainWindow", "", "windowTitle", "Plochar", "Plochar");
        row("list label", "mainWindow", "listLabel", "text", "Souřadnice vrcholů:", "Vertex coordinates:");
        row("X label", "mainWindow", "labelX", "text", "X:", "X:");
        row("add", "mainWindow", "addButton", "text", "Přidat", "Add");
        row("show", "mainWindow", "showButton", "text", "Zobrazit", "Show");
        row("perimeter", "mainWindow", "perimeterButton", "text", "Obvod", "Perimeter");
        row("area", "mainWindow", "areaButton", "text", "Obsah", "Area");
        row("application menu", "mainWindow", "applicationMenu", "title", "Aplikace", "Application");
        row("shortcuts entry", "mainWindow", "shortcutsAction", "text", "Klávesové zkratky", "Keyboard shortcuts");
        row("quit", "mainWindow", "quitAction", "text", "Konec", "Quit");
        row("options menu", "mainWindow", "optionsMenu", "title", "Možnosti", "Options");
        row("load", "mainWindow", "loadAction", "text", "Načíst hodnoty ze souboru", "Load values from a file");
        row("save as", "mainWindow", "saveAsAction", "text", "Uložit jako...", "Save as...");
        row("save", "mainWindow", "saveAction", "text", "Uložit", "Save");
        row("recent files", "mainWindow", "recentFilesMenu", "title", "Naposledy otevřené", "Recently opened");
        row("entered order", "mainWindow", "keepEnteredOrderAction", "text", "Zachovat pořadí zadání",
            "Keep the order entered");
        // A tooltip is a property apart from the action's text, so it has a row of its own and is
        // checked after each switch like the text.
        row("entered order tooltip", "mainWindow", "keepEnteredOrderAction", "toolTip",
            "Obvod, obsah a náhled berou vrcholy v pořadí seznamu, ne seřazené kolem středu.",
            "Perimeter, area and preview take the vertices in the order of the list, not sorted around the centre.");
        row("paste", "mainWindow", "pasteVerticesAction", "text", "Vložit vrcholy ze schránky",
            "Paste vertices from the clipboard");
        row("undo", "mainWindow", "undoAction", "text", "Zpět", "Undo");
        row("redo", "mainWindow", "redoAction", "text", "Znovu", "Redo");
        row("language menu", "mainWindow", "languageMenu", "title", "Jazyk", "Language");
        row("system language", "mainWindow", "systemLanguageAction", "text", "Podle systému", "System language");
        // The two languages are listed under their own names whatever the choice, so both columns
        // are equal in this row and the next.
        row("Czech by its own name", "mainWindow", "czechAction", "text", "Čeština", "Čeština");
        row("English by its own name", "mainWindow", "englishAction", "text", "English", "English");
        row("about entry", "mainWindow", "aboutAction", "text", "O programu", "About");
        row("edit entry", "mainWindow", "editVertexAction", "text", "Editovat", "Edit");
        row("delete entry", "mainWindow", "deleteVertexAction", "text", "Smazat", "Delete");
        row("order warning entry", "mainWindow", "warnOrderChangeAction", "text", "Upozorňovat na změnu pořadí",
            "Warn when the order changes");
        // Accessible names are what a screen reader speaks. They are not visible in the window, so
        // a forgotten translation would show up only here. The list's name has no colon, unlike
        // the label above the list.
        row("list's name for readers", "mainWindow", "vertexList", "accessibleName", "Souřadnice vrcholů",
            "Vertex coordinates");
        row("X entry's name for readers", "mainWindow", "entryX", "accessibleName", "X", "X");
        row("list menu's name for readers", "mainWindow", "vertexMenu", "accessibleName", "Vrchol", "Vertex");
        row("edit dialog title", "vertexEditDialog", "", "windowTitle", "Editovat", "Edit");
        // The comparison is exact, including case: "Ok" in Czech, "OK" in English.
        row("edit dialog Ok", "vertexEditDialog", "okButton", "text", "Ok", "OK");
        row("shortcuts title", "shortcutsDialog", "", "windowTitle", "Klávesové zkratky", "Keyboard shortcuts");
        row("shortcuts heading", "shortcutsDialog", "keyHeading", "text", "Klavesa", "Key");
        row("shortcuts edit", "shortcutsDialog", "editKeysLabel", "text", "Enter / Dvojté kliknutí myši",
            "Enter / Mouse double-click");
        row("shortcuts delete", "shortcutsDialog", "deleteKeysLabel", "text", "Mezerník", "Space bar");
        row("shortcuts drop", "shortcutsDialog", "dropKeysLabel", "text", "Přetažení souboru do okna",
            "Dragging a file into the window");
        row("about title", "aboutDialog", "", "windowTitle", "O programu plochar", "About Plochar");
        row("about version", "aboutDialog", "versionLabel", "text", "Verze 1.0", "Version 1.0");
        // The two spaces after the colon belong to the expected text in both languages.
        row("about author", "aboutDialog", "authorLabel", "text", "Vyrobil:  Tým Plochar", "By:  The Plochar team");
        row("about web", "aboutDialog", "webCaption", "text", "WWW:", "Web:");
        row("about mail address", "aboutDialog", "mailLink", "text", "plochar@example.org", "plochar@example.org");
    }
    // Looks at the text three times: as the program started, after a switch to English and after a
    // switch to Czech. The object is looked up afresh each time.
    void windowTexts()
    {
        QFETCH(QString, window);
        QFETCH(QString, object);
        QFETCH(QByteArray, property);
        QFETCH(QString, czech);
        QFETCH(QString, english);
        // Has to come before the first UseLanguage, since it checks the choice "Podle systému"
        // against the language that ctest announced.
        QCOMPARE(shownText(window, object, property), SystemIsEnglish() ? english : czech);
        UseLanguage(LanguageChoice::English);
        QCOMPARE(shownText(window, object, property), english);
        // Going back to Czech shows that the Czech text can be restored once an English one has
        // replaced it.
        UseLanguage(LanguageChoice::Czech);
        QCOMPARE(shownText(window, object, property), czech);
    }

    // Each row gives a command for boxesOf, the list's lines, the entry for that command and the
    // boxes expected in each language.
    void messages_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QString>("entry");  // the X entry, the file's bytes or the clipboard's text
        QTest::addColumn<QStringList>("czech");
        QTest::addColumn<QStringList>("english");
        // A right triangle with whole results: the area is 40 * 30 / 2 = 600, and the perimeter is
        // 40 + 30 + 50 = 120.
        const Lines triangle{"[0;0]", "[40;0]", "[0;30]"};
        // Its results have fractions, so they show the decimal separator: the area is 1 * 1 / 2 =
        // 0.5 and the perimeter 2 + √2.
        const Lines unitTriangle{"[0;0]", "[1;0]", "[0;1]"};
        QTest::newRow("area") << "areaButton" << triangle << QString()
                              << QStringList{QString::fromUtf8("Obsah vámi zadaného plocharu je: 600")}
                              << QStringList{"Area of the polygon you entered: 600"};
        QTest::newRow("perimeter") << "perimeterButton" << triangle << QString()
                                   << QStringList{QString::fromUtf8("Obvod vámi zadaného plocharu je: 120")}
                                   << QStringList{"Perimeter of the polygon you entered: 120"};
        QTest::newRow("area with the locale's decimal separator")
            << "areaButton" << unitTriangle << QString()
            << QStringList{QString::fromUtf8("Obsah vámi zadaného plocharu je: ") + Decimal("0", "5")}
            << QStringList{"Area of the polygon you entered: " + Decimal("0", "5")};
        // The exact perimeter is 3.41421356..., but the result is a single-precision number. The
        // nearest one, written with 15 significant digits, is 3.41421365737915, so the digits from
        // the eighth on differ from the exact value on purpose.
        QTest::newRow("perimeter with the locale's decimal separator")
            << "perimeterButton" << unitTriangle << QString()
            << QStringList{QString::fromUtf8("Obvod vámi zadaného plocharu je: ") + Decimal("3", "41421365737915")}
            << QStringList{"Perimeter of the polygon you entered: " + Decimal("3", "41421365737915")};
        QTest::newRow("nothing to compute")
            << "areaButton" << Lines{} << QString() << QStringList{QString::fromUtf8(kNothingToCompute)}
            << QStringList{"Nothing to compute - enter the values first!"};
        // Two vertices are one short of the minimum, so a message comes up and no preview.
        QTest::newRow("too few to show") << "showButton" << Lines{"[0;0]", "[1;1]"} << QString()
                                         << QStringList{QString::fromUtf8(
                                                "Plochar musí být definován nejméně třemi body !")}
                                         << QStringList{"A polygon needs at least three vertices!"};
        // A leading plus sign is enough to make a coordinate invalid, although "5" alone would
        // pass.
        QTest::newRow("invalid X") << "add" << Lines{} << "+5"
                                   << QStringList{QString::fromUtf8("Zadána neplatná X souřadnice !")}
                                   << QStringList{"The X coordinate entered is not valid!"};
        QTest::newRow("nothing selected to delete")
            << "delete" << triangle << QString() << QStringList{QString::fromUtf8("Nelze smazat - neoznačen cíl !")}
            << QStringList{"Cannot delete - nothing is selected!"};
        QTest::newRow("file format") << "load" << Lines{} << "[1;2]\r\nx[1;2]\r\n"
                                     << QStringList{QString::fromUtf8(
                                            "Soubor má špatný formát! - chyba na 2. řádku , 1. znak.")}
                                     << QStringList{"The file has a wrong format! - error on line 2, character 1."};
        // The vertex is complete before the second bracket, so the rest is reported as extra
        // information, with the line but without a character position.
        QTest::newRow("file with extra text")
            << "load" << Lines{} << "[1;2]]\r\n"
            << QStringList{QString::fromUtf8("Soubor obsahuje nadbytečné informace na 1. řádku !")}
            << QStringList{"The file holds extra information on line 1!"};
        QTest::newRow("not a vertex on the clipboard")
            << "paste" << Lines{} << "1;2\nx\n"
            << QStringList{QString::fromUtf8("Ve schránce není vrchol na 2. řádku !")}
            << QStringList{"Line 2 on the clipboard is not a vertex!"};
        // The messages that are English already stay so in both languages.
        QTest::newRow("not a valid integer")
            << "areaButton" << Lines{"[;5]", "[1;1]", "[2;0]"} << QString()
            << QStringList{"'' is not a valid integer value."} << QStringList{"'' is not a valid integer value."};
        // A minus sign with no digit after it ends in the range error and not in the format
        // message. The box shows a full stop that the core's own text, checked in
        // coreMessages_data, does not have.
        QTest::newRow("range check") << "load" << Lines{} << "[1;-\r\n"
                                     << QStringList{"Range check error."} << QStringList{"Range check error."};
    }
    // Runs the command afresh in each language, since a message is put together when its box is
    // shown.
    void messages()
    {
        QFETCH(QString, command);
        QFETCH(Lines, lines);
        QFETCH(QString, entry);
        QFETCH(QStringList, czech);
        QFETCH(QStringList, english);
        QCOMPARE(boxesOf(command, lines, entry), SystemIsEnglish() ? english : czech);
        UseLanguage(LanguageChoice::English);
        QCOMPARE(boxesOf(command, lines, entry), english);
        UseLanguage(LanguageChoice::Czech);
        QCOMPARE(boxesOf(command, lines, entry), czech);
    }

    // Every message the core builds, put through the windows' translation: English with the parts
    // put back, or, in Czech, exactly as the core wrote it.
    void coreMessages_data()
    {
        // The messages come from the core's own functions and constants and are not typed in
        // again, so a change of wording in the core that the translation no longer recognises
        // fails here.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("english");
        const auto row = [](const char* tag, const std::string& message, const char* english) {
            QTest::newRow(tag) << QString::fromStdString(message) << QString::fromUtf8(english);
        };
        const std::vector<std::string> entries = CoordinateEntryMessages("x", "");
        // The rows below index into the result. If the count is wrong, the comparison leaves the
        // function before entries[1] could read past the end.
        QCOMPARE(entries.size(), size_t(2));
        row("invalid X", entries[0], "The X coordinate entered is not valid!");
        row("no Y", entries[1], "No Y coordinate was entered!");
        // The X given is valid, so the first message is already the one about Y. A lone minus sign
        // is not a number.
        row("invalid Y", CoordinateEntryMessages("1", "-")[0], "The Y coordinate entered is not valid!");
        row("no X", CoordinateEntryMessages("", "1")[0], "No X coordinate was entered!");
        row("not a vertex on the clipboard", ReadPastedVertices("[1;2]\n\n1 2 3").message(),
            "Line 3 on the clipboard is not a vertex!");
        // Text made only of blanks and line ends gets the message for an empty clipboard, not the
        // one about a wrong line.
        row("empty clipboard", ReadPastedVertices(" \r\n").message(), "The clipboard holds no vertices!");
        // The line number comes from the caller. With two digits it shows that the whole number is
        // carried over into the English text.
        row("file format", CheckVertexLine("[1a;2]", 12).message(),
            "The file has a wrong format! - error on line 12, character 2.");
        // Even a single space after the closing bracket counts as extra information.
        row("file with extra text", CheckVertexLine("[1;2] ", 3).message(),
            "The file holds extra information on line 3!");
        // The path contains "%1" and brackets, which mean something to QString::arg and to regular
        // expressions. They have to come out unchanged, so the path must be treated as plain text.
        row("file too large", ErrorText::FileTooLarge("/tmp/a %1 (b).txt"), "The file /tmp/a %1 (b).txt is too large.");
        // Two paths have to be put back, each in its own place. They resemble each other, so a
        // swap or a cut in the wrong spot would show.
        row("interrupted save", InterruptedSaveMessage("/tmp/v.txt", "/tmp/.v.txt.0123456789ab.old"),
            "Saving the file /tmp/v.txt was interrupted; its earlier content was kept in the file "
            "/tmp/.v.txt.0123456789ab.old.");
        row("out of memory", ErrorText::OutOfMemory, "Out of memory");
        row("nothing to compute", kNothingToCompute, "Nothing to compute - enter the values first!");
        row("span too large", kSpanTooLarge, "The coordinates span too wide a range!");
        // The separator is part of the message by the time it is translated: 120.5 with a comma
        // reads "120,5" and stays so in English.
        row("perimeter", PerimeterMessage(120.5f, ','), "Perimeter of the polygon you entered: 120,5");
        row("area", AreaMessage(600, '.'), "Area of the polygon you entered: 600");
        row("only convex toggles", kOnlyConvexToggles, "For lack of time, this button works only for convex polygons");
        row("cannot open", ErrorText::CannotOpenFile("/tmp/x"), "Cannot open file /tmp/x");
        row("cannot create", ErrorText::CannotCreateFile("/tmp/x"), "Cannot create file /tmp/x");
        // The quoted part is itself the text of a Czech area message. It must stay as it is, so
        // the translation has to look at the message as a whole and not replace a familiar phrase
        // inside it.
        row("invalid integer", ErrorText::InvalidInteger("Obsah vámi zadaného plocharu je: 1"),
            "'Obsah vámi zadaného plocharu je: 1' is not a valid integer value");
        row("range check", ErrorText::RangeCheck, "Range check error");
    }
    // In Czech the function has to hand the message back unchanged, whatever it contains.
    void coreMessages()
    {
        QFETCH(QString, message);
        QFETCH(QString, english);
        UseLanguage(LanguageChoice::English);
        QCOMPARE(TranslatedCoreMessage(message), english);
        UseLanguage(LanguageChoice::Czech);
        QCOMPARE(TranslatedCoreMessage(message), message);
    }

    // The texts are collected while the preview is open and compared after it has closed. A failed
    // QCOMPARE inside the lambda would only leave the lambda, skip the click on "closeButton" and
    // leave the preview open.
    void previewInEnglish()
    {
        UseLanguage(LanguageChoice::English);
        // The corner (5,8) lies below the straight line from (10,10) to (0,10), which makes the
        // dent.
        fill({"[0;0]", "[10;0]", "[10;10]", "[5;8]", "[0;10]"});  // notched: the toggles refuse it
        QString title, zoomedTitle, close, fan, axes, fit, retitledInCzech;
        // Has to be set up before the click on "showButton", because the lambda does its work
        // while that click is still being handled.
        WhenShown(RunningPreview, [&] {
            PreviewDialog* shown = preview();
            title = shown->windowTitle();
            close = Find<QPushButton>(shown, "closeButton")->text();
            fan = Find<QPushButton>(shown, "fanButton")->text();
            axes = Find<QPushButton>(shown, "axesButton")->text();
            fit = Find<QAction>(shown, "fitToScreenAction")->text();
            // One zoom step doubles the scale. The title carries a factor only then: "Preview"
            // before, "Preview – 2×" after.
            shown->setScale(PreviewScale().zoomed(1));
            zoomedTitle = shown->windowTitle();
            // Clicked before the switch to Czech, so the refusal and the progress label are
            // expected in English.
            QTest::mouseClick(Find<QPushButton>(shown, "axesButton"), Qt::LeftButton);
            // Switches with the preview still open. Its title has to change at once and keep the
            // zoom factor.
            UseLanguage(LanguageChoice::Czech);
            retitledInCzech = shown->windowTitle();
            QTest::mouseClick(Find<QPushButton>(shown, "closeButton"), Qt::LeftButton);
        });
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
        QCOMPARE(title, QString("Preview"));
        QCOMPARE(zoomedTitle, QString::fromUtf8("Preview – 2×"));
        QCOMPARE(close, QString("Close"));
        QCOMPARE(fan, QString("Split into triangles"));
        QCOMPARE(axes, QString("Show axes"));
        QCOMPARE(fit, QString("Fit to window"));
        QCOMPARE(Recorder().messages(), QStringList{"For lack of time, this button works only for convex polygons"});
        // The order is fixed: the first label belongs to opening the preview, the second to the
        // click on the axes button.
        QCOMPARE(Recorder().progressLabels,
                 QStringList({QString::fromUtf8("Preparing the preview…"),
                              QString::fromUtf8("Checking whether the polygon is convex…")}));
        QCOMPARE(retitledInCzech, QString::fromUtf8("Náhled – 2×"));
    }

    // Adding through the button is the unsaved change that makes the following load ask its
    // question.
    void theQuestionAboutUnsavedChangesInEnglish()
    {
        UseLanguage(LanguageChoice::English);
        entryX()->setText("1");
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
        load(write("vertices.txt", "[1;2]\r\n"));
        QCOMPARE(Recorder().questions, QStringList{"The vertex list has unsaved changes. Do you want to save them?"});
        // The filter's description is translated, while the pattern in brackets stays "*.txt".
        QCOMPARE(Recorder().fileRequests.first().filter, QString("TXT file (*.txt)"));
    }

    void qtsOwnTextsFollowTheChoice()
    {
        // A new button box is made for each call, so its text comes from the translation in force
        // at that moment. The "&" that marks a shortcut letter is taken out, since it is not part
        // of the word compared.
        const auto cancelText = [] {
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            return box.button(QDialogButtonBox::Cancel)->text().remove('&');
        };
        UseLanguage(LanguageChoice::English);
        QCOMPARE(cancelText(), QString("Cancel"));
        UseLanguage(LanguageChoice::Czech);
        QCOMPARE(cancelText(), QString::fromUtf8("Zrušit"));
    }

    // Goes through the menu's actions and not through UseLanguage, so the check marks and the
    // remembered choice are covered along with the texts.
    void theLanguageMenuRetitlesEveryWindowAndIsRemembered()
    {
        QAction* czech = action("czechAction");
        QAction* english = action("englishAction");
        QVERIFY(action("systemLanguageAction")->isChecked());
        Activate(english);
        QVERIFY(english->isChecked());
        QVERIFY(PlocharApplication::instance()->language() == Language::English);
        // Both values are checked because they are different things: the choice is what is
        // remembered, the language is what results from it. They part ways when the choice is
        // System.
        QVERIFY(RememberedLanguageChoice() == LanguageChoice::English);
        QCOMPARE(button("addButton")->text(), QString("Add"));
        QCOMPARE(Find<QMenu>(mainWindow.get(), "optionsMenu")->title(), QString("Options"));
        QCOMPARE(vertexEditDialog()->windowTitle(), QString("Edit"));
        QCOMPARE(shortcutsDialog()->windowTitle(), QString("Keyboard shortcuts"));
        QCOMPARE(aboutDialog()->windowTitle(), QString("About Plochar"));
        // A window made afterwards, as at the next start, opens in the language chosen.
        MainWindow another;
        // The second window was built after the switch, so it had no change to react to and must
        // have read the current language during its construction.
        QCOMPARE(Find<QPushButton>(another.centralWidget(), "areaButton")->text(), QString("Area"));
        QVERIFY(Find<QAction>(&another, "englishAction")->isChecked());

        // Chosen in the first window's menu, but the second window has to follow with its texts
        // and its check mark, as the last two checks of this block show.
        Activate(czech);
        QVERIFY(czech->isChecked());
        QVERIFY(!english->isChecked());
        QVERIFY(RememberedLanguageChoice() == LanguageChoice::Czech);
        QCOMPARE(button("addButton")->text(), QString::fromUtf8("Přidat"));
        QCOMPARE(vertexEditDialog()->windowTitle(), QString("Editovat"));
        QCOMPARE(shortcutsDialog()->windowTitle(), QString::fromUtf8("Klávesové zkratky"));
        QCOMPARE(aboutDialog()->windowTitle(), QString("O programu plochar"));
        QCOMPARE(Find<QPushButton>(another.centralWidget(), "areaButton")->text(), QString("Obsah"));
        QVERIFY(Find<QAction>(&another, "czechAction")->isChecked());

        // System itself must be remembered, not the language it happens to give, so that a later
        // change of the desktop's language still counts.
        Activate(action("systemLanguageAction"));
        QVERIFY(RememberedLanguageChoice() == LanguageChoice::System);
        QVERIFY(PlocharApplication::instance()->language() ==
                (SystemIsEnglish() ? Language::English : Language::Czech));
    }

    // The About box keeps its designed size: each English text has to fit its line there.
    void theAboutBoxFitsEachEnglishTextOnItsLine()
    {
        UseLanguage(LanguageChoice::English);
        AboutDialog* about = aboutDialog();
        for (QLabel* label : about->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;  // the icon
            // The contents rectangle leaves out the label's frame and margins, so the text is
            // measured against the width really left for it.
            const QRect inside = label->contentsRect();
            // The label's text is given as the failure message, because inside a loop the line
            // alone would not tell which label is too narrow.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= inside.width(),
                     qPrintable(label->text()));
        }
    }

    // Compares widths before and after a round trip through English, so a window that grows a
    // little with each switch would be noticed.
    void longerTextsWidenTheShortcutsWindowAndShrinkBack()
    {
        ShortcutsDialog* shortcuts = shortcutsDialog();
        // Czech is set explicitly, because the program may have started in English and the width
        // would then be the wrong one to return to.
        UseLanguage(LanguageChoice::Czech);
        const int czechWidth = shortcuts->width();
        UseLanguage(LanguageChoice::English);
        QLabel* drop = Find<QLabel>(shortcuts, "dropKeysLabel");
        // The label must be at least as wide as its text asks for, and the window must reach past
        // the label's right edge. Either check alone would let a cut text through.
        QVERIFY(drop->width() >= drop->sizeHint().width());
        QVERIFY(shortcuts->width() >= drop->geometry().right());
        UseLanguage(LanguageChoice::Czech);
        QCOMPARE(shortcuts->width(), czechWidth);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the output of moc is included after it;
// without that include its meta-object code would be missing at link time.
PLOCHAR_GUI_TEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
