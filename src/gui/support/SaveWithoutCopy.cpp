/*
 * Runs the caller's save at most twice: first refusing to go without a copy, then, if that throws
 * SaveNeedsCopy and the user agrees, allowing it.
 */
#include "gui/support/SaveWithoutCopy.h"

#include "gui/support/LocalFileNames.h"
#include "gui/support/Presenter.h"

#include <QCoreApplication>

std::optional<SaveReport> SaveAskingAboutCopy(QWidget* parent, const QString& fileName,
                                              const std::function<SaveReport(WithoutCopy)>& save)
{
    try {
        // Errors other than SaveNeedsCopy pass straight to the caller, with no question asked.
        return save(WithoutCopy::Refuse);
    } catch (const SaveNeedsCopy&) {
        const QString question =
            QCoreApplication::translate(
                "SaveWithoutCopy",
                "Soubor %1 se ukládá na místě a kopii jeho dosavadního obsahu nelze uložit vedle něj ani ve "
                "složce stavu. Kdyby ukládání přerušil pád programu nebo výpadek proudu, soubor by zůstal "
                "poškozený a jeho dřívější obsah by se ztratil.\n\nUložit jej přesto bez zálohy?")
                .arg(ShortenedForBox(ShownFileName(fileName)));
        if (!CurrentPresenter().askToSaveWithoutCopy(parent, question))
            return std::nullopt;
    }
    // Outside the try, so an error of this second run reaches the caller too.
    return save(WithoutCopy::Allow);
}
