// The grid of the working windows: a title row over rows of cell texts, drawn by a table view
// from a model of its own, so that a hundred thousand rows load and scroll at once.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

#include <vector>

namespace tavo {

// The cell texts. Row 0 of the grid is its title row, held apart as the header's texts; the
// model's rows are the grid's rows 1 and up.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setDataRows(int count);
    void setColumns(int count);
    void setFixedColumns(int count);
    int fixedColumns() const { return m_fixedColumns; }

    QString title(int column) const;
    void setTitle(int column, const QString& text);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    void setRowCells(int row, const QStringList& texts);
    void removeDataRow(int row);
    void clearTexts();

private:
    int m_rows = 0;
    int m_columns = 0;
    int m_fixedColumns = 0;
    QStringList m_titles;
    std::vector<QString> m_cells; // row by row, m_columns texts a row
};

class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // The column titles from a format string "a | b | c": one title a field, blanks kept. The
    // grid gets at least that many columns; columns beyond the titles stay untitled.
    void setFormatString(const QString& format);

    // Rows counted with the title row: a grid of 2 rows has one row of cells.
    int rows() const;
    void setRows(int count);
    int cols() const;
    void setCols(int count);

    // Leading columns drawn as titles (a column of row numbers or dates).
    void setFixedCols(int count);

    // Row 0 reads or writes a title; rows 1 and up the cells.
    QString textMatrix(int row, int column) const;
    void setTextMatrix(int row, int column, const QString& text);
    // Fills row `row` from column 0 with the given texts.
    void setRowTexts(int row, const QStringList& texts);
    QStringList rowTexts(int row) const;

    // Removes one row of cells; the rows below move up.
    void removeItem(int row);

    // Empties every text, the titles included; the row and column counts stay.
    void clear();

    // The current row: the row last clicked or set, 0 when the grid has no row of cells.
    int row() const { return m_row; }
    void setRow(int row);

    void setColWidth(int column, int widthInTwips);
    int colWidth(int column) const;

    // While false, a click on the grid changes nothing and is not reported.
    void setClicksEnabled(bool enabled) { m_clicksEnabled = enabled; }
    bool clicksEnabled() const { return m_clicksEnabled; }

    GridModel* gridModel() const { return m_model; }

signals:
    // A click on row `row` (1 and up), already made the current row. A click beside the rows
    // is not reported.
    void rowClicked(int row);
    // The keyboard moved the current row to `row` (1 and up): the keys' way of choosing a row.
    void rowKeyed(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onClicked(const QModelIndex& index);
    void showCurrentRow();
    void keepRowInRange();

    GridModel* m_model;
    int m_row = 0;
    bool m_clicksEnabled = true;
};

} // namespace tavo
