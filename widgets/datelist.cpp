// The date lists of the windows; see datelist.h.
#include "widgets/datelist.h"

#include "core/textforms.h"

#include <QLineEdit>
#include <QListView>

namespace tavo {

void DateListModel::setDates(std::vector<QDate> dates)
{
    beginResetModel();
    m_dates = std::move(dates);
    m_labels.clear();
    endResetModel();
}

int DateListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_dates.size());
}

QVariant DateListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_dates.size()))
        return {};
    const QDate& date = m_dates[std::size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return label(date);
    if (role == Qt::UserRole)
        return date;
    return {};
}

const QString& DateListModel::label(const QDate& date) const
{
    auto found = m_labels.find(date.toJulianDay());
    if (found == m_labels.end())
        found = m_labels.insert(date.toJulianDay(), longDate(date));
    return *found;
}

DateList::DateList(QWidget* parent)
    : QComboBox(parent)
    , m_model(new DateListModel(this))
{
    setObjectName("Combo1");
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setModel(m_model);
    // Typed text is never completed into an entry, and neither Enter nor leaving the list turns
    // text that matches an entry into a pick of it.
    setCompleter(nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // The list's place is fixed: its width is never measured over thousands of entries.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
}

void DateList::setDates(std::vector<QDate> dates, const QString& text)
{
    m_model->setDates(std::move(dates));
    showText(text);
}

void DateList::showText(const QString& text)
{
    setCurrentIndex(-1);
    setEditText(text);
}

} // namespace tavo
