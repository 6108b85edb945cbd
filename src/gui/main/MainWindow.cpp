/*
 * Assembles the window and turns user input into changes of the vertex list. The constructor
 * builds the controls first, then the undo history and the file session that work on the list,
 * then the menus that connect to both, and last the polygon commands, which need two of the menu
 * actions. Adding, deleting and editing a vertex each build a change object that goes through
 * changeList to the history, whose signals enable the undo and redo entries. Loading, saving,
 * drops and the question before closing are left to the file session. Label and menu texts stay
 * empty until retranslate sets them.
 */
#include "gui/main/MainWindow.h"

#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/ShortcutsDialog.h"
#include "gui/dialogs/VertexEditDialog.h"
#include "gui/list/VertexListBox.h"
#include "gui/list/VertexListChanges.h"
#include "gui/list/VertexListHistory.h"
#include "gui/main/FileDrop.h"
#include "gui/main/LanguageMenu.h"
#include "gui/main/MenuBarStyle.h"
#include "gui/main/PolygonCommands.h"
#include "gui/main/RecentFiles.h"
#include "gui/main/VertexFileSession.h"
#include "gui/support/ButtonKeys.h"
#include "gui/support/ContextMenuKeys.h"
#include "gui/support/CoordinateEntries.h"
#include "gui/support/EntryKeys.h"
#include "gui/support/Handler.h"
#include "gui/support/Layout.h"
#include "vertices/CoordinateValidation.h"
#include "vertices/PastedVertices.h"
#include "vertices/VertexText.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    // The icon lives in this static library's resources, which are linked in only when named.
    Q_INIT_RESOURCE(plochar);
    setObjectName("mainWindow");
    setWindowTitle("Plochar");
    // No maximize hint is among the flags, which goes with the fixed size set further down.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont());
    // Has to come first: the history takes the list's items, and the session and the polygon
    // commands take the list itself.
    createControls();
    undoHistory = Named(new VertexListHistory(vertexList->items(), this), "undoHistory");
    fileSession = new VertexFileSession(this, *vertexList, *undoHistory);
    // Stands between its neighbours for a reason: it connects to signals of the history and the
    // session, and it creates the two checkable actions that the polygon commands receive by
    // reference.
    createMenus();
    polygonCommands = new PolygonCommands(this, *vertexList, *keepEnteredOrderAction, *warnOrderChangeAction);
    // The table is moved on, not copied, so the numbers read during a load reach the polygon
    // commands without a second parse. The callback uses polygonCommands, so it is set once that
    // exists.
    fileSession->takeLoadedNumbers = [this](VertexTable&& table) {
        polygonCommands->adoptLoadedNumbers(std::move(table));
    };
    // These three are wired here and not in createControls with the add button, because Handler is
    // given the polygonCommands pointer, which has no value until now.
    connect(showButton, &QPushButton::clicked, this, Handler(polygonCommands, &PolygonCommands::showPreview));
    connect(perimeterButton, &QPushButton::clicked, this, Handler(polygonCommands, &PolygonCommands::reportPerimeter));
    connect(areaButton, &QPushButton::clicked, this, Handler(polygonCommands, &PolygonCommands::reportArea));
    // Reads the shortcuts of the paste, undo and redo actions, so the menus must exist by now.
    createListKeys();
    retranslate();
    OpenContextMenuOnShiftF10(this);
    // Holds the window at its layout's size hint, so the fixed central panel and the menu bar
    // decide the size and the user cannot drag it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    PlaceWindowFrame(this, 561, 258);
    // The X entry starts with the focus and its "0" selected, so what the user types replaces it.
    entryX->setFocus();
    entryX->selectAll();

    vertexEditDialog = new VertexEditDialog(this);
    // The dialog does not close by itself on this signal's account: applyVertexEdit calls accept
    // once the texts have passed.
    connect(vertexEditDialog, &VertexEditDialog::submitted, this, Handler(this, &MainWindow::applyVertexEdit));
    aboutDialog = new AboutDialog(this);
    shortcutsDialog = new ShortcutsDialog(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    centralPanel = Named(new QFrame(this), "centralPanel");
    centralPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The controls sit at fixed coordinates inside this size: the right-hand buttons end at 200 +
    // 75 = 275 of 285, the add button at 120 + 21 = 141 of 146. A larger control needs a larger
    // panel.
    centralPanel->setFixedSize(285, 146);
    setCentralWidget(centralPanel);

    listLabel = Named(new QLabel(centralPanel), "listLabel");

    vertexList = Named(new VertexListBox(centralPanel), "vertexList");
    Place(vertexList, 8, 24, 185, 89);
    listLabel->setBuddy(vertexList);
    // Makes the list emit customContextMenuRequested, which createMenus connects to the vertex
    // menu.
    vertexList->setContextMenuPolicy(Qt::CustomContextMenu);
    vertexList->onKeyPress = [this](QChar key) { RunHandler([&] { onListKey(key); }); };
    vertexList->onDoubleClick = Handler(this, &MainWindow::onListDoubleClick);

    const CoordinateEntries entries = CreateCoordinateEntries(centralPanel, 119, 120);
    labelX = entries.labelX;
    entryX = entries.entryX;
    labelY = entries.labelY;
    entryY = entries.entryY;

    addButton = Named(new QPushButton(centralPanel), "addButton");
    Place(addButton, 136, 120, 57, 21);
    showButton = Named(new QPushButton(centralPanel), "showButton");
    Place(showButton, 200, 32, 75, 25);
    perimeterButton = Named(new QPushButton(centralPanel), "perimeterButton");
    Place(perimeterButton, 200, 56, 75, 25);
    areaButton = Named(new QPushButton(centralPanel), "areaButton");
    Place(areaButton, 200, 80, 75, 25);

    connect(addButton, &QPushButton::clicked, this, Handler(this, &MainWindow::addVertex));
    for (QPushButton* button : {addButton, showButton, perimeterButton, areaButton})
        PressOnEnter(button);

    // Each call links one pair, so the chain must be built from front to back: X, Y, add, list,
    // then the three command buttons. Without it Tab would follow the order of creation, which
    // starts with the list.
    QWidget::setTabOrder(entryX, entryY);
    QWidget::setTabOrder(entryY, addButton);
    QWidget::setTabOrder(addButton, vertexList);
    QWidget::setTabOrder(vertexList, showButton);
    QWidget::setTabOrder(showButton, perimeterButton);
    QWidget::setTabOrder(perimeterButton, areaButton);
}

namespace {

// Where the vertex order choice is remembered between runs.
const char* const kKeepEnteredOrderKey = "keepEnteredOrder";
// And whether to say so when the automatic order measured another polygon than the one entered.
const char* const kWarnOrderChangeKey = "warnOrderChange";

// A menu entry, named like its member; its text comes with the others' (retranslate).
template <typename Menu, typename Slot> QAction* AddEntry(Menu* menu, const char* name, MainWindow* window, Slot slot)
{
    return Named(menu->addAction(QString(), window, slot), name);
}

}  // namespace

void MainWindow::createMenus()
{
    HighlightKeyboardEntry(menuBar());
    applicationMenu = Named(menuBar()->addMenu(QString()), "applicationMenu");
    shortcutsAction = AddEntry(applicationMenu, "shortcutsAction", this, Handler(this, &MainWindow::showShortcuts));
    // Goes through close() so that closeEvent can still refuse when the session says no.
    quitAction = AddEntry(applicationMenu, "quitAction", this, [this] { RunHandler([this] { close(); }); });
    optionsMenu = Named(menuBar()->addMenu(QString()), "optionsMenu");
    loadAction = AddEntry(optionsMenu, "loadAction", this, Handler(this, &MainWindow::loadVertexFile));
    saveAsAction = AddEntry(optionsMenu, "saveAsAction", this, Handler(this, &MainWindow::saveVertexFileAs));
    saveAction = AddEntry(optionsMenu, "saveAction", this, Handler(this, &MainWindow::saveVertexFile));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    recentFilesMenu = Named(optionsMenu->addMenu(QString()), "recentFilesMenu");
    // Another window of the program may have added to the list meanwhile.
    connect(recentFilesMenu, &QMenu::aboutToShow, this, &MainWindow::updateRecentFilesMenu);
    connect(fileSession, &VertexFileSession::recentFilesChanged, this, &MainWindow::updateRecentFilesMenu);
    // Sets the submenu's enabled state before it is first shown. A disabled submenu cannot be
    // opened, so aboutToShow alone could never enable it again; recentFilesChanged does that.
    updateRecentFilesMenu();
    optionsMenu->addSeparator();
    keepEnteredOrderAction = Named(optionsMenu->addAction(QString()), "keepEnteredOrderAction");
    keepEnteredOrderAction->setCheckable(true);
    // Restored before toggled is connected, so reading the setting does not write it back. With
    // nothing stored the option is off.
    keepEnteredOrderAction->setChecked(QSettings().value(kKeepEnteredOrderKey, false).toBool());
    // toggled also fires for setChecked, unlike triggered, so the switch made by the order notice
    // in PolygonCommands is stored just as a click is.
    connect(keepEnteredOrderAction, &QAction::toggled, this,
            [](bool keep) { QSettings().setValue(kKeepEnteredOrderKey, keep); });
    warnOrderChangeAction = Named(optionsMenu->addAction(QString()), "warnOrderChangeAction");
    warnOrderChangeAction->setCheckable(true);
    // With nothing stored the notice is on, the opposite default to the option above.
    warnOrderChangeAction->setChecked(QSettings().value(kWarnOrderChangeKey, true).toBool());
    connect(warnOrderChangeAction, &QAction::toggled, this,
            [](bool warn) { QSettings().setValue(kWarnOrderChangeKey, warn); });
    optionsMenu->addSeparator();
    pasteVerticesAction = AddEntry(optionsMenu, "pasteVerticesAction", this, Handler(this, &MainWindow::pasteVertices));
    pasteVerticesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    optionsMenu->addSeparator();
    undoAction = AddEntry(optionsMenu, "undoAction", this, Handler(this, &MainWindow::undoListChange));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Nothing has been recorded yet; from here on the history's signal carries the state.
    undoAction->setEnabled(false);
    connect(undoHistory, &VertexListHistory::canUndoChanged, undoAction, &QAction::setEnabled);
    redoAction = AddEntry(optionsMenu, "redoAction", this, Handler(this, &MainWindow::redoListChange));
    // With two shortcuts on one action, readers must use shortcuts(), as createListKeys does;
    // shortcut() would give the first alone.
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction->setEnabled(false);
    connect(undoHistory, &VertexListHistory::canRedoChanged, redoAction, &QAction::setEnabled);
    optionsMenu->addSeparator();
    languageMenu = Named(new LanguageMenu(optionsMenu), "languageMenu");
    optionsMenu->addMenu(languageMenu);
    aboutAction = AddEntry(menuBar(), "aboutAction", this, Handler(this, &MainWindow::showAbout));

    vertexMenu = Named(new QMenu(this), "vertexMenu");
    editVertexAction = AddEntry(vertexMenu, "editVertexAction", this, Handler(this, &MainWindow::editSelectedVertex));
    deleteVertexAction =
        AddEntry(vertexMenu, "deleteVertexAction", this, Handler(this, &MainWindow::deleteSelectedVertex));
    // A scrolling view reports the position in its viewport's coordinates, so mapping from the
    // list itself would shift the menu by the frame.
    connect(vertexList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { vertexMenu->popup(vertexList->viewport()->mapToGlobal(at)); });
}

// Needs every control and action to exist, and only overwrites texts, so it can run any number of
// times. The language menu is left out because it reacts to LanguageChange itself; the recent
// files' entries get their texts in updateRecentFilesMenu.
void MainWindow::retranslate()
{
    listLabel->setText(tr("Souřadnice vrcholů:"));
    PlaceLabel(listLabel, 8, 8, 96, 13);
    RetranslateCoordinateEntries(labelX, labelY);
    addButton->setText(tr("Přidat"));
    showButton->setText(tr("Zobrazit"));
    perimeterButton->setText(tr("Obvod"));
    areaButton->setText(tr("Obsah"));

    applicationMenu->setTitle(tr("Aplikace"));
    shortcutsAction->setText(tr("Klávesové zkratky"));
    quitAction->setText(tr("Konec"));
    optionsMenu->setTitle(tr("Možnosti"));
    loadAction->setText(tr("Načíst hodnoty ze souboru"));
    saveAsAction->setText(tr("Uložit jako..."));
    saveAction->setText(tr("Uložit"));
    recentFilesMenu->setTitle(tr("Naposledy otevřené"));
    keepEnteredOrderAction->setText(tr("Zachovat pořadí zadání"));
    keepEnteredOrderAction->setStatusTip(tr("Obvod, obsah a náhled berou vrcholy v pořadí seznamu, "
                                            "ne seřazené kolem středu."));
    keepEnteredOrderAction->setToolTip(keepEnteredOrderAction->statusTip());
    warnOrderChangeAction->setText(tr("Upozorňovat na změnu pořadí"));
    warnOrderChangeAction->setStatusTip(tr("Po obvodu a obsahu upozorní, když seřazení kolem středu změní "
                                           "zadaný mnohoúhelník."));
    warnOrderChangeAction->setToolTip(warnOrderChangeAction->statusTip());
    pasteVerticesAction->setText(tr("Vložit vrcholy ze schránky"));
    undoAction->setText(tr("Zpět"));
    redoAction->setText(tr("Znovu"));
    aboutAction->setText(tr("O programu"));
    editVertexAction->setText(tr("Editovat"));
    deleteVertexAction->setText(tr("Smazat"));

    menuBar()->setAccessibleName(tr("Hlavní nabídka"));
    // A reader names an open menu by its title, as the menu bar shows it.
    for (QMenu* menu : {applicationMenu, optionsMenu, recentFilesMenu})
        menu->setAccessibleName(menu->title());
    vertexMenu->setAccessibleName(tr("Vrchol"));
}

void MainWindow::changeEvent(QEvent* event)
{
    // The test matters beyond saving work: other change events, such as the one setFont can cause
    // in the constructor, may arrive before the controls exist, and retranslate would then use
    // unset pointers.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::createListKeys()
{
    // Ctrl+C belongs to the list only: elsewhere it stays the focused entry's own copy.
    copyVerticesAction = Named(new QAction(vertexList), "copyVerticesAction");
    copyVerticesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copyVerticesAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyVerticesAction, &QAction::triggered, this, Handler(this, &MainWindow::copyVertices));
    // Being the action's parent is not enough: its shortcut works only once the action has been
    // added to a widget.
    vertexList->addAction(copyVerticesAction);
    // The window's list keys (paste, undo, redo) work wherever its focus is. An entry keeps them for
    // its own text while they have something to do there: undo and redo while the entry has edits to
    // take back or do again, paste unless the clipboard reads as whole vertices, which the entry would
    // refuse (and the entry has the focus when the window opens).
    const QList<QKeySequence> listKeys =
        pasteVerticesAction->shortcuts() + undoAction->shortcuts() + redoAction->shortcuts();
    // Answers true when the window is to act on the key and false when the entry keeps it.
    // Example: after typing 12 into X the entry has an edit to undo, so Ctrl+Z stays there; once
    // that is taken back, the next Ctrl+Z undoes a list change. The last return serves paste, the
    // one key in listKeys that is neither undo nor redo.
    const auto windowTakes = [this](const QLineEdit& entry, const QKeySequence& key) {
        if (undoAction->shortcuts().contains(key))
            return !entry.isUndoAvailable();
        if (redoAction->shortcuts().contains(key))
            return !entry.isRedoAvailable();
        return ReadPastedVertices(QGuiApplication::clipboard()->text().toStdString()).accepted();
    };
    for (QLineEdit* entry : {entryX, entryY}) {
        KeepKeysInEntry(entry, listKeys, windowTakes);
        // A file dropped on an entry loads like one dropped anywhere else on the window.
        entry->setAcceptDrops(false);
    }
    setAcceptDrops(true);
}

// Ownership passes to the history. Callers do not touch the list themselves, so a change made past
// this function could not be undone and would leave recorded indices out of step.
void MainWindow::changeList(std::unique_ptr<VertexListChange> change) { undoHistory->record(std::move(change)); }

void MainWindow::undoListChange() { undoHistory->undo(); }

void MainWindow::redoListChange() { undoHistory->redo(); }

void MainWindow::addVertex()
{
    const std::string x = entryX->text().toStdString();
    const std::string y = entryY->text().toStdString();
    const std::vector<std::string> refusals = CoordinateEntryMessages(x, y);
    // No messages means that both texts passed. Otherwise the list stays as it was and each
    // message gets its own box. The entries are not cleared in either case.
    if (refusals.empty()) {
        changeList(std::make_unique<VertexAdded>(*vertexList, VertexLine(x, y)));
        return;
    }
    for (const std::string& message : refusals)
        ShowMessage(message);
}

void MainWindow::deleteSelectedVertex()
{
    // A negative index means that nothing is selected; the space key can lead here in that state,
    // so the check cannot be left to the callers.
    const int selected = vertexList->itemIndex();
    if (selected < 0) {
        ShowMessage(tr("Nelze smazat - neoznačen cíl !"));
        return;
    }
    changeList(std::make_unique<VertexDeleted>(*vertexList, selected));
}

void MainWindow::editSelectedVertex()
{
    const int selected = vertexList->itemIndex();
    if (selected < 0) {
        ShowMessage(tr("Nelze editovat - neoznačen cíl !"));
        return;
    }
    const LineList& lines = vertexList->items();
    // The sizes compared below are in bytes, which are never fewer than the characters QLineEdit
    // counts, so the test errs towards refusing. For plain digits the two agree: 32767 pass, 32768
    // are refused.
    const std::string x = VertexX(lines, selected);
    const std::string y = VertexY(lines, selected);
    // An entry holds at most QLineEdit's 32767 characters: a longer text would be cut there, and "Ok"
    // could then write a different vertex (thousands of leading zeros and a 5 cut to a 0).
    if (x.size() > kLongestEditedText || y.size() > kLongestEditedText) {
        ShowMessage(tr("Vrchol je příliš dlouhý na úpravu - smažte jej a zadejte znovu !"));
        return;
    }
    // One dialog object serves every edit, so it may still hold the texts of an earlier or
    // cancelled one.
    vertexEditDialog->setTexts(QString::fromStdString(x), QString::fromStdString(y));
    // Modal, so applyVertexEdit runs inside this call, while the user cannot change the selection
    // checked above.
    vertexEditDialog->exec();
}

void MainWindow::applyVertexEdit()
{
    const std::string x = vertexEditDialog->x().toStdString();
    const std::string y = vertexEditDialog->y().toStdString();
    const std::vector<std::string> refusals = CoordinateEntryMessages(x, y);
    if (!refusals.empty()) {
        for (const std::string& message : refusals)
            ShowMessage(message);
        return;  // the dialog stays open for a correction
    }
    // The index is read anew and not checked again: editSelectedVertex opened the dialog with a
    // line selected, and the modal dialog keeps the user from the list.
    changeList(std::make_unique<VertexReplaced>(*vertexList, vertexList->itemIndex(), VertexLine(x, y)));
    // Comes last, as it ends the exec call in editSelectedVertex; if recording the change throws,
    // the dialog stays open with the texts.
    vertexEditDialog->accept();
}

void MainWindow::onListKey(QChar key)
{
    if (key == ' ')
        deleteSelectedVertex();
    // Character 13 is the carriage return that Enter produces; toLower leaves it unchanged.
    if (key.toLower() == QChar(13))
        editSelectedVertex();
}

void MainWindow::onListDoubleClick()
{
    // With nothing selected a double click is silently ignored, whereas Enter on the list brings
    // the message.
    if (vertexList->itemIndex() >= 0)
        editSelectedVertex();
}

void MainWindow::showShortcuts() { shortcutsDialog->exec(); }

void MainWindow::showAbout() { aboutDialog->exec(); }

void MainWindow::loadVertexFile() { fileSession->load(); }

void MainWindow::saveVertexFileAs() { fileSession->saveAs(); }

void MainWindow::saveVertexFile() { fileSession->save(); }

void MainWindow::openRecentFile(const QString& fileName) { fileSession->openRecentFile(fileName); }

void MainWindow::openFileAtStart(const QString& fileName) { fileSession->openFileAtStart(fileName); }

void MainWindow::updateRecentFilesMenu()
{
    // Deletes the actions the menu owns, and their connections with them, so rebuilding does not
    // pile up entries.
    recentFilesMenu->clear();
    const QStringList files = RecentFiles();
    for (const QString& file : files) {
        QAction* entry = recentFilesMenu->addAction(RecentFileMenuText(file));
        entry->setObjectName("recentFileAction");
        entry->setData(file);
        // The path is captured by value: the loop variable refers into a local list that is gone
        // by the time the entry is picked.
        connect(entry, &QAction::triggered, this, [this, file] { RunHandler([&] { openRecentFile(file); }); });
    }
    recentFilesMenu->menuAction()->setEnabled(!files.isEmpty());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only if the drag was accepted on entry, so an unsuitable payload is
    // already refused while it hovers.
    if (DroppedVertexFile(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::optional<QString> file = DroppedVertexFile(event->mimeData());
    if (!file)
        return;
    // Accepted before loading, so the answer to the drag does not depend on how the load turns
    // out.
    event->acceptProposedAction();
    fileSession->loadDropped(*file);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open.
    if (fileSession->mayClose())
        event->accept();
    else
        event->ignore();
}
