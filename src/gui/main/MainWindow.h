#pragma once
// The main window: the vertex list, the X/Y entries with "Přidat", the buttons of the three polygon
// commands and the menus; it lays them out and wires them to the file session and the polygon
// commands. It owns the edit, shortcuts and About dialogs; a preview dialog lives for one command.
//
//   entryX, entryY --CoordinateEntryMessages--> vertexList (each line exactly as typed)
//   vertex file --VertexFileSession: ScanVertexFile, every line checked--> vertexList (the file's buffer),
//     replaced in one step, and the numbers read on the way --> PolygonCommands, for its first
//     preparation of that list; vertexList --VertexFileSession--> the current or a chosen file
//   clipboard text --ReadPastedVertices, every line checked--> vertexList, appended in one step
//   every change of vertexList --VertexListChanges--> undoHistory, bounded ("Zpět", "Znovu")
//   vertexList's lines --PolygonCommands: PreparePolygon, read once, translated, ordered--> Polygon
//     (numbers only) --Perimeter / EnclosedArea--> "Obvod" / "Obsah" message, then the order notice
//     --PreviewDialog: DrawPreview, IsConvex for its toggles--> the picture
//
// Handlers read widgets, call the core and show what it returns: boxes, file dialogs and the shell
// through the Presenter; an error a handler throws ends it in the error box (Handler.h).
#include <QMainWindow>
#include <memory>

class AboutDialog;
class LanguageMenu;
class PolygonCommands;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class ShortcutsDialog;
class VertexEditDialog;
class VertexListBox;
class VertexListChange;
class VertexListHistory;
class VertexFileSession;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The longest coordinate text the edit dialog's entries hold whole (QLineEdit's own limit).
    static constexpr size_t kLongestEditedText = 32767;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // "Přidat"; "Zobrazit", "Obvod" and "Obsah" are the polygon commands' (PolygonCommands.h).
    void addVertex();
    // "Možnosti": routed to the file session (VertexFileSession.h), as are the four below.
    void loadVertexFile();
    void saveVertexFileAs();
    void saveVertexFile();
    // "Naposledy otevřené"; a file named on the command line.
    void openRecentFile(const QString& fileName);
    void openFileAtStart(const QString& fileName);
    // "Možnosti" and Ctrl+V; Ctrl+C on the list (ClipboardCommands.cpp).
    void pasteVertices();
    void copyVertices();
    // "Zpět" and "Znovu".
    void undoListChange();
    void redoListChange();
    // The list and its context menu.
    void editSelectedVertex();
    void deleteSelectedVertex();
    void onListKey(QChar key);
    void onListDoubleClick();
    // "Aplikace" and "O programu".
    void showShortcuts();
    void showAbout();

protected:
    // One local file dropped on the window is loaded as "Načíst hodnoty ze souboru" loads the one
    // chosen; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The close box and "Konec" ask first about unsaved changes.
    void closeEvent(QCloseEvent* event) override;
    // A change of the program's language retranslates the window.
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void createListKeys();
    // Every text of the window, its menus and its list's context menu, in the program's language.
    void retranslate();
    // "Naposledy otevřené" rebuilt from the remembered files.
    void updateRecentFilesMenu();
    // Applies a change of the vertex list and records it for "Zpět".
    void changeList(std::unique_ptr<VertexListChange> change);
    // The edit dialog's "Ok": replaces the selected line with its texts, or says why they are refused.
    void applyVertexEdit();

    QFrame* centralPanel;
    QLabel* listLabel;
    VertexListBox* vertexList;
    QLabel* labelX;
    QLineEdit* entryX;
    QLabel* labelY;
    QLineEdit* entryY;
    QPushButton* addButton;
    QPushButton* showButton;
    QPushButton* perimeterButton;
    QPushButton* areaButton;

    QMenu* applicationMenu;
    QAction* shortcutsAction;
    QAction* quitAction;
    QMenu* optionsMenu;
    QAction* loadAction;
    QAction* saveAsAction;
    QAction* saveAction;
    QMenu* recentFilesMenu;
    QAction* keepEnteredOrderAction;
    QAction* warnOrderChangeAction;
    QAction* pasteVerticesAction;
    QAction* undoAction;
    QAction* redoAction;
    LanguageMenu* languageMenu;
    QAction* aboutAction;
    QMenu* vertexMenu;
    QAction* editVertexAction;
    QAction* deleteVertexAction;
    QAction* copyVerticesAction;

    VertexListHistory* undoHistory;
    VertexFileSession* fileSession;
    PolygonCommands* polygonCommands;

    VertexEditDialog* vertexEditDialog;
    AboutDialog* aboutDialog;
    ShortcutsDialog* shortcutsDialog;
};
