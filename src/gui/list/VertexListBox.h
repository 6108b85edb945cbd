#pragma once
// The visible vertex list: a single-selection list box over a LineList of the list-box kind.
// The view draws only the rows on screen, so a million lines stay responsive. Selection follows
// the list-box rule: inserting at or before the selected line keeps that line selected, and
// deleting the selected line leaves none selected. For screen readers the list is named
// "Souřadnice vrcholů", and its description tells how many vertices it holds, kept current.
#include "platform/LineList.h"

#include <QAbstractListModel>
#include <QListView>
#include <functional>

class VertexListModel : public QAbstractListModel, public LineListObserver {
    Q_OBJECT
public:
    // Characters of a line that the view is given at most: more than the widest screen shows.
    static constexpr size_t kLongestShownLine = 2000;

    explicit VertexListModel(LineList& lines, QObject* parent = nullptr);
    ~VertexListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    // The view asks for every row's index as it lays the list out: answered without the three
    // virtual calls of the default.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void aboutToInsert(int first, int last) override { beginInsertRows({}, first, last); }
    void inserted() override { endInsertRows(); }
    void aboutToDelete(int first, int last) override { beginRemoveRows({}, first, last); }
    void deleted() override { endRemoveRows(); }
    void aboutToMove(int from, int to) override { beginMoveRows({}, from, from, {}, to > from ? to + 1 : to); }
    void moved() override { endMoveRows(); }
    void aboutToReset() override { beginResetModel(); }
    void reset() override { endResetModel(); }

private:
    LineList& lines_;
};

class VertexListBox : public QListView {
    Q_OBJECT
public:
    explicit VertexListBox(QWidget* parent = nullptr);

    LineList& items() { return items_; }
    const LineList& items() const { return items_; }
    // The selected index, or -1 when no line is selected.
    int itemIndex() const;
    void setItemIndex(int index);

    // Called for each character typed while the list has the focus, before the list's own handling.
    std::function<void(QChar)> onKeyPress;
    std::function<void()> onDoubleClick;

protected:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Names itself again in the program's new language.
    void changeEvent(QEvent* event) override;

private:
    void describeCount();

    LineList items_;
    VertexListModel model_{items_};
};
