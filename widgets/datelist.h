// The drop-down list of draw dates of the correction, deletion and selection windows: one entry
// per stored draw, each shown as its long date and keeping its date.
#pragma once

#include <QAbstractListModel>
#include <QComboBox>
#include <QDate>
#include <QHash>

#include <vector>

namespace tavo {

// The entries of a date list. A long date is written the first time it is shown and kept: a list
// of thirty thousand dates is filled at once, and only the dates that are seen are written, each
// distinct one once.
class DateListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setDates(std::vector<QDate> dates);
    QDate date(int row) const { return m_dates.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    // The long date as Qt::DisplayRole and Qt::EditRole, the date as Qt::UserRole.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const QString& label(const QDate& date) const;

    std::vector<QDate> m_dates;
    mutable QHash<qint64, QString> m_labels;
};

// A list whose text can be typed but never picks an entry: only a choice in the list itself (with
// the mouse, the arrow keys or the wheel) does, and is signalled by QComboBox::activated. It has no
// completer, and neither Enter nor leaving the list acts on typed text.
class DateList : public QComboBox {
public:
    explicit DateList(QWidget* parent = nullptr);

    // Lists the dates in the order given, with no entry current, so that the first Down key
    // chooses the first date; the list then shows `text`.
    void setDates(std::vector<QDate> dates, const QString& text);
    // No entry current any more; the list shows `text`.
    void showText(const QString& text);

    QDate dateAt(int index) const { return m_model->date(index); }

private:
    DateListModel* m_model;
};

} // namespace tavo
