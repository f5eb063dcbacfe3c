// The correction and the deletion of stored draws: the date list, the grid rows of one date's
// draws, the checks of a correction, the labels it edits, and the rewrite and delete of the draw
// that the grid's current row shows.
#pragma once

#include "core/errors.h"
#include "database/database.h"
#include "database/draws.h"
#include "history/notice.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tavo {

// The text that the date lists show until a date is chosen.
inline const QString chooseDateText = QStringLiteral("Sélectionnez une date");

// Grid row i of a date's draws: i, the five main numbers and the chance number, as plain texts.
QStringList drawRowTexts(int i, const Draw& draw);

// The first loaded draw whose five main numbers and chance number equal the leading values of the
// six texts (columns 1 to 6 of the grid's current row); none when no loaded draw holds them.
std::optional<std::size_t> findLoadedDraw(const std::vector<DrawRow>& loaded,
                                          const QStringList& values);

// What a rewrite or a delete came to: done, or refused with the notice that says why.
struct EditOutcome {
    bool done = false;
    std::optional<Notice> notice;
};

// The checks of a correction over the six label texts (five main numbers, then the chance
// number), in this order: the chance number from 1 to 10, no two equal main numbers, then every
// main number from 1 to 49 (an empty label reads as 0). None when the correction is accepted.
std::optional<Notice> checkCorrection(const QStringList& labelTexts);

// Checks the labels, then rewrites the first loaded draw that holds the values of the grid's
// current row (`currentRow`, the six texts of columns 1 to 6; empty when the grid has no current
// draw row) with the label values, the date unchanged. Refuses, changing nothing, when a check
// fails, when no draw is chosen, or when the draw is no longer stored as it was loaded. Database
// failures are raised.
EditOutcome saveCorrection(Database& db, const std::vector<DrawRow>& loaded,
                           const QStringList& currentRow, const QStringList& labelTexts);

// Deletes the first loaded draw that holds the values of the grid's current row; refuses,
// changing nothing, when no draw is chosen or when it is no longer stored as it was loaded.
EditOutcome deleteChosen(Database& db, const std::vector<DrawRow>& loaded,
                         const QStringList& currentRow);

// The six labels of the correction window: their texts, which ones the pointer marked, which ones
// received a number, and the marked label that a number click writes into.
class CorrectionLabels {
public:
    static constexpr int count = 6;

    CorrectionLabels() { ReinitialiseModif(); }

    // Every label empty, unmarked and unchanged; no label marked for writing.
    void ReinitialiseModif();

    // A draw chosen in the grid: the six texts of its row, label 0 chosen but not marked.
    void load(const QStringList& values);

    // The pointer passed over label i: it is marked, and number clicks now write into it.
    void mark(int i);

    // A number click: writes n into the marked label, which loses its mark and shows it received
    // a number. Returns false, changing nothing, while no label is marked.
    bool ChangeNumero(int n);

    const QStringList& texts() const { return m_texts; }
    const QString& text(int i) const { return m_texts.at(i); }
    bool isMarked(int i) const { return m_marked.at(std::size_t(i)); }
    bool isChanged(int i) const { return m_changed.at(std::size_t(i)); }
    qint16 LabelChoisi() const { return m_labelChoisi; }
    bool SelectionActive() const { return m_selectionActive; }

private:
    QStringList m_texts;
    std::array<bool, count> m_marked{};
    std::array<bool, count> m_changed{};
    qint16 m_labelChoisi = 0;
    bool m_selectionActive = false;
};

} // namespace tavo
