/*
 * Keeps the grid's texts in one flat vector behind a table model and lets a table view draw them.
 * Grid counts the title row, so its row r is model row r - 1, while row 0 goes to the header
 * titles. Writes pass from Grid to GridModel, which ignores positions out of range and signals the
 * view; clicks and keys come back through the view and update m_row. A change of row count brings
 * m_row back into range, and a model reset, which drops the view's selection, is followed by
 * selecting the current row again if a selection was there before.
 */
#include "widgets/Grid.h"

#include "widgets/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>

namespace tavo {

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below a cell, so any valid parent counts none.
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // Model rows start at 0 and cell() counts from 1: model row 0 asks for cell(1, column).
        return cell(index.row() + 1, index.column());
    case Qt::BackgroundRole:
        if (index.column() < m_fixedColumns)
            return QPalette().button();
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal &&
        (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return title(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

void GridModel::setDataRows(int count)
{
    count = std::max(0, count);
    if (count == m_rows)
        return;
    if (count > m_rows) {
        beginInsertRows({}, m_rows, count - 1);
        // Texts lie row by row, so new rows go at the end and the old ones keep their place: with
        // 3 columns, going from 2 to 4 rows grows the vector from 6 to 12 texts, the new ones
        // empty.
        m_cells.resize(std::size_t(count) * m_columns);
        m_rows = count;
        endInsertRows();
    } else {
        // Rows leave from the end: going from 5 rows to 2 announces model rows 2 to 4.
        beginRemoveRows({}, count, m_rows - 1);
        m_cells.resize(std::size_t(count) * m_columns);
        m_rows = count;
        endRemoveRows();
    }
}

void GridModel::setColumns(int count)
{
    count = std::max(0, count);
    if (count == m_columns)
        return;
    beginResetModel();
    // The column count is the step between rows, so a new count moves nearly every text: going
    // from 3 to 4 columns, model row 1, column 2 moves from entry 5 to entry 6. Texts in columns
    // beyond the new count are dropped.
    std::vector<QString> cells(std::size_t(m_rows) * count);
    const int kept = std::min(count, m_columns);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < kept; ++c)
            cells[std::size_t(r) * count + c] = std::move(m_cells[std::size_t(r) * m_columns + c]);
    }
    m_cells = std::move(cells);
    m_columns = count;
    while (m_titles.size() < count)
        m_titles.append(QString());
    // Keeps exactly one title a column; title() and setTitle() check only against m_columns before
    // they index the list.
    m_titles.resize(count);
    endResetModel();
}

void GridModel::setFixedColumns(int count)
{
    m_fixedColumns = count;
    // Only the background depends on the count, so no text is announced as changed. Without cells
    // there is no valid index to announce.
    if (m_rows > 0 && m_columns > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1), {Qt::BackgroundRole});
}

QString GridModel::title(int column) const
{
    return column >= 0 && column < m_columns ? m_titles.at(column) : QString();
}

void GridModel::setTitle(int column, const QString& text)
{
    if (column < 0 || column >= m_columns)
        return;
    m_titles[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString GridModel::cell(int row, int column) const
{
    // Row 0 is refused too, since titles are held elsewhere. With 4 columns, row 3, column 1 is
    // entry 2 * 4 + 1 = 9.
    if (row < 1 || row > m_rows || column < 0 || column >= m_columns)
        return {};
    return m_cells[std::size_t(row - 1) * m_columns + column];
}

void GridModel::setCell(int row, int column, const QString& text)
{
    if (row < 1 || row > m_rows || column < 0 || column >= m_columns)
        return;
    m_cells[std::size_t(row - 1) * m_columns + column] = text;
    const QModelIndex changed = index(row - 1, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void GridModel::setRowCells(int row, const QStringList& texts)
{
    if (row < 1 || row > m_rows || m_columns == 0)
        return;
    // Texts beyond the last column are dropped, and columns beyond the given texts keep what they
    // had. One signal then covers the whole span.
    const int count = std::min(int(texts.size()), m_columns);
    for (int c = 0; c < count; ++c)
        m_cells[std::size_t(row - 1) * m_columns + c] = texts.at(c);
    if (count > 0)
        emit dataChanged(index(row - 1, 0), index(row - 1, count - 1), {Qt::DisplayRole});
}

void GridModel::removeDataRow(int row)
{
    if (row < 1 || row > m_rows)
        return;
    // Must come before the erase, while the view can still count the old rows. With 3 columns,
    // removing row 2 erases entries 3 to 5.
    beginRemoveRows({}, row - 1, row - 1);
    const auto first = m_cells.begin() + std::ptrdiff_t(row - 1) * m_columns;
    m_cells.erase(first, first + m_columns);
    --m_rows;
    endRemoveRows();
}

void GridModel::clearTexts()
{
    beginResetModel();
    for (QString& text : m_cells)
        text.clear();
    for (QString& text : m_titles)
        text.clear();
    endResetModel();
}

Grid::Grid(QWidget* parent)
    : QTableView(parent)
    , m_model(new GridModel(this))
{
    // setModel creates the selection model, so the connection to selectionModel() below has to
    // come after it; setting another model would lose that connection.
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows of one fixed height: the view never measures a row, whatever the row count.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Without this the style's own minimum would widen the narrow columns that setColWidth asks
    // for.
    horizontalHeader()->setMinimumSectionSize(1);
    connect(this, &QAbstractItemView::clicked, this, &Grid::onClicked);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // An invalid index, which means no current cell, leaves m_row as it was.
                if (current.isValid() && m_clicksEnabled)
                    m_row = current.row() + 1;
            });
}

void Grid::setFormatString(const QString& format)
{
    const QStringList titles = format.split(QLatin1Char('|'));
    // Columns are added before the titles are written because setTitle ignores a column that does
    // not exist. Empty fields count: "a||b" asks for three columns.
    if (cols() < titles.size())
        setCols(int(titles.size()));
    for (int c = 0; c < titles.size(); ++c) {
        m_model->setTitle(c, titles.at(c));
        // Wide enough for its title, as a title written with blanks asks for.
        const int width = fontMetrics().horizontalAdvance(titles.at(c)) + 12;
        setColumnWidth(c, std::max(width, horizontalHeader()->defaultSectionSize()));
    }
}

int Grid::rows() const
{
    return m_model->rowCount() + 1;
}

void Grid::setRows(int count)
{
    // The title row is taken off: 5 rows give 4 rows of cells. A count of 0 or less is taken as 1,
    // the title row alone.
    m_model->setDataRows(std::max(1, count) - 1);
    keepRowInRange();
}

int Grid::cols() const
{
    return m_model->columnCount();
}

void Grid::setCols(int count)
{
    // Read before the change, because the model's reset clears the selection.
    const bool shown = selectionModel()->hasSelection();
    m_model->setColumns(count);
    if (shown)
        showCurrentRow();
}

void Grid::setFixedCols(int count)
{
    m_model->setFixedColumns(count);
}

QString Grid::textMatrix(int row, int column) const
{
    return row == 0 ? m_model->title(column) : m_model->cell(row, column);
}

void Grid::setTextMatrix(int row, int column, const QString& text)
{
    if (row == 0)
        m_model->setTitle(column, text);
    else
        m_model->setCell(row, column, text);
}

void Grid::setRowTexts(int row, const QStringList& texts)
{
    if (row == 0) {
        for (int c = 0; c < texts.size(); ++c)
            m_model->setTitle(c, texts.at(c));
    } else {
        m_model->setRowCells(row, texts);
    }
}

QStringList Grid::rowTexts(int row) const
{
    QStringList texts;
    for (int c = 0; c < cols(); ++c)
        texts.append(textMatrix(row, c));
    return texts;
}

void Grid::removeItem(int row)
{
    m_model->removeDataRow(row);
    keepRowInRange();
}

void Grid::clear()
{
    const bool shown = selectionModel()->hasSelection();
    m_model->clearTexts();
    if (shown)
        showCurrentRow();
}

void Grid::setRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    // Set directly, so a program can move the row even while clicks are disabled. Neither
    // rowClicked nor rowKeyed is emitted.
    m_row = row;
    showCurrentRow();
}

void Grid::setColWidth(int column, int widthInTwips)
{
    setColumnWidth(column, twips(widthInTwips));
}

int Grid::colWidth(int column) const
{
    // The view holds whole pixels, so a width read back may differ a little from the one set.
    return int(toTwips(columnWidth(column)));
}

void Grid::onClicked(const QModelIndex& index)
{
    if (!m_clicksEnabled || !index.isValid())
        return;
    // A click on the row already current raises no currentRowChanged, so the row is recorded here
    // as well, before the signal, and a receiver can read row().
    m_row = index.row() + 1;
    emit rowClicked(m_row);
}

// A grid that takes no clicks keeps its current row whatever the mouse or the keys do.
void Grid::mousePressEvent(QMouseEvent* event)
{
    if (m_clicksEnabled)
        QTableView::mousePressEvent(event);
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_clicksEnabled)
        QTableView::mouseReleaseEvent(event);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_clicksEnabled)
        QTableView::mouseDoubleClickEvent(event);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    if (!m_clicksEnabled) {
        // Leaves the key to the parent widget.
        event->ignore();
        return;
    }
    // The base class moves the current row and the constructor's connection updates m_row during
    // that call. A key that leaves the row alone, such as Down on the last row, therefore reports
    // nothing.
    const int before = m_row;
    QTableView::keyPressEvent(event);
    if (m_row != before)
        emit rowKeyed(m_row);
}

void Grid::keepRowInRange()
{
    // A row the user did not choose is current without being shown as chosen.
    const bool shown = selectionModel()->hasSelection();
    // Also the number of rows of cells: with rows() at 4, a current row of 5 becomes 3; with the
    // title row alone it becomes 0, and the first row to arrive makes it 1.
    const int last = rows() - 1;
    if (m_row > last)
        m_row = last;
    if (m_row == 0 && last >= 1)
        m_row = 1;
    if (shown)
        showCurrentRow();
}

void Grid::showCurrentRow()
{
    // Any column would do, since selection takes whole rows. Row 0 has no model index and is not
    // shown.
    if (m_row >= 1 && m_row < rows() && cols() > 0)
        setCurrentIndex(m_model->index(m_row - 1, 0));
}

} // namespace tavo
