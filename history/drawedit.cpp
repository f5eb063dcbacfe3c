// The correction and deletion logic; see drawedit.h.
#include "history/drawedit.h"

#include "core/textforms.h"

namespace tavo {

namespace {

// Checks and carries out corrections and deletions without touching a widget: texts come in, and
// an EditOutcome goes out with a success flag and, on refusal, a Notice to show. saveCorrection
// and deleteChosen share one path: the grid row's texts are matched to a loaded DrawRow, whose
// rowId and draw go to the database function. CorrectionLabels keeps the texts, marks and target
// of the six labels between a row's loading and its save.
const QString lineBreak = QStringLiteral("\n\r");

// The action ends the French sentence, so it has to be an infinitive such as "modifier".
Notice noDrawChosen(const QString& action)
{
    return {QStringLiteral("Aucun tirage n'est choisi") + lineBreak +
                QStringLiteral("Sélectionnez la date, puis le tirage à ") + action,
            NoticeIcon::Exclamation};
}

// Used both when no loaded draw matches the row and when the database function returns false.
Notice drawGone(const QString& consequence)
{
    return {QStringLiteral("Ce tirage n'est plus dans la base de données") + lineBreak +
                consequence,
            NoticeIcon::Exclamation};
}

// The loaded draw that the grid's current row stands for, if any.
const DrawRow* chosenDraw(const std::vector<DrawRow>& loaded, const QStringList& currentRow)
{
    if (currentRow.size() < 6)
        return nullptr;
    const auto found = findLoadedDraw(loaded, currentRow);
    // Points into the loaded vector, so it is valid only while that vector stays unchanged.
    return found ? &loaded[*found] : nullptr;
}

} // namespace

// Gives the row's number first, then the five numbers and the chance number. findLoadedDraw
// expects the last six only.
QStringList drawRowTexts(int i, const Draw& draw)
{
    QStringList texts{plainText(i)};
    for (int n : draw.numeros)
        texts.append(plainText(n));
    texts.append(plainText(draw.NumeroChance));
    return texts;
}

// Compares numbers, not texts, and position by position: 7, 12, 23, 31, 45 does not match 12, 7,
// 23, 31, 45.
std::optional<std::size_t> findLoadedDraw(const std::vector<DrawRow>& loaded,
                                          const QStringList& values)
{
    if (values.size() < 6)
        return std::nullopt;
    for (std::size_t r = 0; r < loaded.size(); ++r) {
        const Draw& draw = loaded[r].draw;
        bool same = draw.NumeroChance == leadingValue(values.at(5));
        for (int c = 0; same && c < 5; ++c)
            same = draw.numeros[c] == leadingValue(values.at(c));
        if (same)
            return r;
    }
    return std::nullopt;
}

std::optional<Notice> checkCorrection(const QStringList& labelTexts)
{
    // Missing texts count as 0. The order of the checks decides which notice appears: 7, 7, 60,
    // 12, 3 with chance 11 reports the chance number, with chance 4 the duplicate, and the 60 only
    // once the duplicate is gone.
    std::array<double, 6> values{};
    for (int i = 0; i < 6; ++i)
        values[i] = i < labelTexts.size() ? leadingValue(labelTexts.at(i)) : 0;

    if (values[5] < 1 || values[5] > 10)
        return Notice{QStringLiteral("La numéro de la chance doit être ") + lineBreak +
                          QStringLiteral("compris entre 1 et 10 inclus"),
                      NoticeIcon::Exclamation};
    for (int i = 0; i < 5; ++i) {
        // The chance number, index 5, is left out: it may equal one of the five.
        for (int j = i + 1; j < 5; ++j) {
            if (values[i] == values[j])
                return Notice{QStringLiteral("Au moins 2 numèros identiques dans la sélection") +
                                  lineBreak + QStringLiteral("Corrigez avant de continuer"),
                              NoticeIcon::Critical};
        }
    }
    // An empty label passes the two checks above when it is the only one: 0 is no main number.
    for (int i = 0; i < 5; ++i) {
        if (values[i] < 1 || values[i] > 49)
            return Notice{QStringLiteral("Chaque numéro doit être compris entre 1 et 49") +
                              lineBreak + QStringLiteral("Corrigez avant de continuer"),
                          NoticeIcon::Exclamation};
    }
    return std::nullopt;
}

EditOutcome saveCorrection(Database& db, const std::vector<DrawRow>& loaded,
                           const QStringList& currentRow, const QStringList& labelTexts)
{
    // This must come first: a list shorter than six texts has 0 as its chance number and is
    // refused here, which keeps the at() calls below in range.
    if (auto refusal = checkCorrection(labelTexts))
        return {false, refusal};
    if (currentRow.size() < 6 || loaded.empty())
        return {false, noDrawChosen(QStringLiteral("modifier"))};
    const DrawRow* chosen = chosenDraw(loaded, currentRow);
    std::array<int, 5> numeros{};
    for (int i = 0; i < 5; ++i)
        numeros[i] = int(leadingValue(labelTexts.at(i)));
    const int chance = int(leadingValue(labelTexts.at(5)));
    // The null test has to precede the call, which reads through the pointer.
    if (!chosen || !rewriteDraw(db, chosen->rowId, chosen->draw, numeros, chance))
        return {false, drawGone(QStringLiteral("Aucune modification n'a été enregistrée"))};
    return {true, std::nullopt};
}

EditOutcome deleteChosen(Database& db, const std::vector<DrawRow>& loaded,
                         const QStringList& currentRow)
{
    if (currentRow.size() < 6 || loaded.empty())
        return {false, noDrawChosen(QStringLiteral("supprimer"))};
    const DrawRow* chosen = chosenDraw(loaded, currentRow);
    if (!chosen || !deleteDraw(db, chosen->rowId, chosen->draw))
        return {false, drawGone(QStringLiteral("Aucun tirage n'a été supprimé"))};
    return {true, std::nullopt};
}

void CorrectionLabels::ReinitialiseModif()
{
    m_texts = QStringList(count, QString());
    m_marked.fill(false);
    m_changed.fill(false);
    // m_labelChoisi may keep an old index, which has no effect while this flag is false.
    m_selectionActive = false;
}

void CorrectionLabels::load(const QStringList& values)
{
    ReinitialiseModif();
    for (int i = 0; i < count && i < values.size(); ++i)
        m_texts[i] = values.at(i);
    // This selects nothing by itself; a number is accepted only after mark.
    m_labelChoisi = 0;
}

void CorrectionLabels::mark(int i)
{
    if (i < 0 || i >= count)
        return;
    // Earlier marks are kept, so several labels can be marked while the last one is the target.
    m_labelChoisi = qint16(i);
    m_selectionActive = true;
    m_marked[std::size_t(i)] = true;
}

bool CorrectionLabels::ChangeNumero(int n)
{
    if (!m_selectionActive)
        return false;
    // The label stays the target after the change: after mark(2), choosing 14 and then 31 leaves
    // 31 in label 2.
    const auto i = std::size_t(m_labelChoisi);
    m_texts[int(i)] = plainText(n);
    m_marked[i] = false;
    m_changed[i] = true;
    return true;
}

} // namespace tavo
