#pragma once
// Everything the windows show or ask outside their own widgets goes through a Presenter: message
// boxes, the error box, the file dialogs and the shell's "open". The application holds one; tests
// install a recording one instead.
#include "gui/support/ProgressReport.h"

#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString filter;         // "soubor TxT (*.txt)"
    QString defaultSuffix;  // "txt"
    QString startAt;        // a file whose folder and name the dialog starts with; none when empty
};

// What the user chose in the notice about the vertex order.
struct OrderNoticeAnswer {
    bool useEnteredOrder = false;  // "Použít pořadí zadání"; "Ponechat", Esc and the close box leave it
    bool notAgain = false;         // "Příště neupozorňovat" was ticked
};

// The answers to a question about unsaved changes.
enum class UnsavedChangesAnswer { Save, Discard, Cancel };

class Presenter {
public:
    virtual ~Presenter() = default;
    // A modal box captioned with the application title, no icon, one OK button, centred on the screen.
    virtual void showMessage(const QString& text);
    // The error box: the same, with the error icon.
    virtual void showError(const QString& text);
    // A modal question like showMessage's box, with "Uložit", "Zahodit" and "Zrušit"; Esc or the
    // close box answer "Zrušit".
    virtual UnsavedChangesAnswer askAboutUnsavedChanges(const QString& text);
    // A modal warning with "Uložit bez zálohy" and "Zrušit" (the default; Esc and the close box
    // answer it too); true for "Uložit bez zálohy".
    virtual bool askToSaveWithoutCopy(QWidget* parent, const QString& text);
    // A box like showMessage's with "Použít pořadí zadání" and "Ponechat" (Esc, the close box), and
    // the check box "Příště neupozorňovat"; its text plain.
    virtual OrderNoticeAnswer showOrderNotice(const QString& text);
    // The chosen file name, or nothing when the user cancels. With several filters ("A (*.a);;B (*.b)")
    // a name typed without an extension gets that of the chosen filter.
    virtual std::optional<QString> chooseFile(QWidget* parent, const FileDialogRequest& request);
    // The system's print dialog for `printer`; false when the user cancels.
    virtual bool setUpPrinter(QWidget* parent, QPrinter& printer);
    // A progress dialog with a "Zrušit" button, on screen only once the work is expected to take
    // more than about half a second longer (ProgressDialog.h). Long tasks run through
    // RunInBackground (BackgroundWork.h).
    virtual std::unique_ptr<ProgressReport> startProgress(QWidget* parent, const QString& label);
    // Hands an address to the system (mail program, web browser); failures are not reported.
    virtual void shellOpen(const QString& address);
};

Presenter& CurrentPresenter();

// The box showMessage and showError show, not yet shown: captioned, its text plain. Once shown it is
// as wide as its longest unbreakable run needs, as far as the screen allows, and centred.
std::unique_ptr<QMessageBox> BuildMessageBox(QMessageBox::Icon icon, const QString& text);

// The question askAboutUnsavedChanges asks, not yet shown: BuildMessageBox's box with the question
// icon and "Uložit" (the default), "Zahodit" and "Zrušit" (Esc), named saveButton, discardButton
// and cancelButton.
std::unique_ptr<QMessageBox> BuildUnsavedChangesQuestion(const QString& text);

// A text longer than 200 characters is shown shortened in the middle, with "…".
QString ShortenedForBox(const QString& text);
void ShowMessage(const QString& text);
// A message of the core, in the program's language (CoreMessages.h).
void ShowMessage(const std::string& utf8Text);
// Shows an error's message in the error box, in the program's language, with the period rule applied.
void ShowException(const std::string& utf8Message);
