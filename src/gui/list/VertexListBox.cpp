#include "gui/list/VertexListBox.h"

#include <QEvent>
#include <QKeyEvent>

VertexListModel::VertexListModel(LineList& lines, QObject* parent) : QAbstractListModel(parent), lines_(lines)
{
    lines_.setObserver(this);
}

VertexListModel::~VertexListModel() { lines_.setObserver(nullptr); }

int VertexListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lines_.count(); }

QModelIndex VertexListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= lines_.count() || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

QVariant VertexListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= lines_.count())
        return {};
    // Vertex lines are ASCII when typed or validated; any other byte shows as Latin-1 rather than failing.
    // A line longer than any screen is wide is cut before it becomes a QString: laying out a 30 MB
    // line on every repaint froze the window. The full line stays in the list, for editing and saving.
    const std::string_view line = lines_.get(index.row());
    if (line.size() <= kLongestShownLine)
        return QString::fromLatin1(line);
    return QString::fromLatin1(line.substr(0, kLongestShownLine)) + QChar(0x2026);
}

VertexListBox::VertexListBox(QWidget* parent) : QListView(parent)
{
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Like a list box, no sideways scrolling: a line wider than the list ends in "…" where it is cut.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every change of the lines ends in one of these, once per change however many lines it moves.
    for (const auto done : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&model_, done, this, &VertexListBox::describeCount);
    connect(&model_, &QAbstractItemModel::modelReset, this, &VertexListBox::describeCount);
    describeCount();
}

void VertexListBox::describeCount()
{
    setAccessibleName(tr("Souřadnice vrcholů"));
    setAccessibleDescription(tr("Počet vrcholů: %1").arg(items_.count()));
}

void VertexListBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        describeCount();
    QListView::changeEvent(event);
}

void VertexListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // Qt's views select a neighbour when the selected row goes; a list box selects nothing. Clearing
    // the current row too keeps a following space or arrow-less key from selecting one again.
    const int selected = itemIndex();
    if (selected >= first && selected <= last)
        selectionModel()->clear();
    QListView::rowsAboutToBeRemoved(parent, first, last);
}

int VertexListBox::itemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void VertexListBox::setItemIndex(int index)
{
    if (index < 0 || index >= items_.count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex row = model_.index(index);
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    scrollTo(row);
}

void VertexListBox::keyPressEvent(QKeyEvent* event)
{
    if (onKeyPress && !event->text().isEmpty())
        onKeyPress(event->text().front());
    QListView::keyPressEvent(event);
}

void VertexListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    if (onDoubleClick)
        onDoubleClick();
}
