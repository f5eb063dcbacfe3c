// The preferred-combinations window; see NumPref.h.
#include "statistics/NumPref.h"

#include "app/MDITavo.h"
#include "core/errors.h"
#include "core/textforms.h"
#include "statistics/compare.h"
#include "statistics/preferred.h"
#include "widgets/controls.h"
#include "widgets/Grid.h"
#include "widgets/messages.h"
#include "widgets/NumberPicker.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

namespace tavo {

namespace {

const QColor teal(0, 128, 128);
const QColor cyan(0, 255, 255);
const QColor yellow(255, 255, 0);

// A caption whose "&" marks the letter of a command: shown underlined, without the "&".
QString shownCaption(const QString& caption)
{
    // "&Saisir" becomes "<u>S</u>aisir". Each character is escaped because the result is shown as
    // rich text, and an "&" at the very end, with no letter after it, is shown as it is.
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) {
            html += QStringLiteral("<u>") + QString(caption.at(i + 1)).toHtmlEscaped() + "</u>";
            ++i;
        } else {
            html += QString(caption.at(i)).toHtmlEscaped();
        }
    }
    return html;
}

QPixmap programIcon(const QSize& size)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined content, so it is cleared before the drawing is rendered over it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/tavo.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return pixmap;
}

} // namespace

// The database is borrowed by reference: BaseDonnees must already point to it here, and it must
// outlive this window. The controls are created before Form_Load, which writes into Grille.
NumPref::NumPref(MDITavo& mainWindow)
    : m_db(*mainWindow.module().BaseDonnees)
{
    setWindowTitle(QStringLiteral("Mes Tirages Préférés "));
    setFixedSize(twips(11220), twips(5790));
    setColours(this, Qt::white, teal);
    createControls();
    Form_Load();
}

void NumPref::createControls()
{
    Panel1 = panel(this, "Panel1", Qt::black, Qt::white);
    place(Panel1, 120, 120, 2880, 5550);

    // Three steps, one under the other, each a title over its instruction.
    struct Step {
        // The address of the member that receives the label, which lets one loop build all three
        // steps and still set the named members.
        QLabel** title;
        const char* titleName;
        const char* titleText;
        QLabel** text;
        const char* textName;
        const char* instruction;
    };
    const Step steps[] = {
        {&Label17, "Label17", "Saisir un nouveau tirage preferé", &Label6, "Label6",
         "Entrer les 5 numéros, puis lenuméro de la chance et ensuite cliquez sur &Saisir"},
        {&Label7, "Label7", "Supprimer un tirage", &Label9, "Label9",
         "Cliquez (dans la liste) sur le tirage, puis sur &Supprimer"},
        {&Label8, "Label8", "Comparer un tirage", &Label10, "Label10",
         "Entrer les 5 numéros, puis le numéro de la chance et ensuite cliquez sur &Comparer"},
    };
    const int stepTop[] = {120, 1980, 3780};
    for (int s = 0; s < 3; ++s) {
        QLabel* title = label(Panel1, steps[s].titleName, QString::fromUtf8(steps[s].titleText),
                              120, stepTop[s], 2640, 480);
        title->setFont(boldFont());
        setColours(title, yellow);
        title->setWordWrap(true);
        *steps[s].title = title;

        // The caption stays the label's own; the user sees its command letter underlined.
        const QString instruction = QString::fromUtf8(steps[s].instruction);
        QLabel* text = label(Panel1, steps[s].textName, shownCaption(instruction));
        text->setTextFormat(Qt::RichText);
        // The accessible name is plain text, without the markup or the "&".
        text->setAccessibleName(QString(instruction).remove(QLatin1Char('&')));
        text->setProperty("caption", instruction);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColours(text, Qt::white);
        place(text, 120, stepTop[s] + 540, 2640, 1080);
        *steps[s].text = text;
    }
    Line1 = line(Panel1, "Line1", cyan);
    Line2 = line(Panel1, "Line2", cyan);
    place(Line1, 120, 1800, 2640, 15);
    place(Line2, 120, 3600, 2640, 15);

    Label1 = label(this, "Label1", QStringLiteral("Mes tirages préférés"), 3120, 120, 4440, 255);
    Label1->setFont(boldFont());

    Grille = new Grid(this);
    Grille->setObjectName(QStringLiteral("Grille"));
    Grille->setFormatString(QStringLiteral("  N° 1 | N° 2 | N° 3 | N° 4 | N° 5 | N° Pref"));
    // Row 0 carries the headings and row 1 is blank. An empty list is always shown this way, and
    // saving and deleting both rely on it.
    Grille->setRows(2);
    // The six columns side by side within the grid, room left for its scroll bar.
    for (int c = 0; c < Grille->cols(); ++c)
        Grille->setColWidth(c, c < 5 ? 645 : 885);
    // The columns take 5 * 645 + 885 = 4110 of the 4440 twips, which leaves 330 for the scroll
    // bar.
    place(Grille, 3120, 420, 4440, 5250);
    connect(Grille, &Grid::rowClicked, this, &NumPref::Grille_Click);

    Label4 = label(this, "Label4", QStringLiteral("Numéros"), 7650, 120, 3495, 255);
    Label4->setFont(boldFont());

    Toolbar1 = new NumberPicker(49, false, TileSet::NumPref, this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->move(twips(7650), twips(420));

    Label2 = label(this, "Label2", QStringLiteral("Numéro Chance"), 7650, 2190, 1755, 255);
    Label2->setFont(boldFont());

    Toolbar2 = new NumberPicker(10, false, TileSet::NumPref, this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setPickerWidth(1755);
    Toolbar2->move(twips(7650), twips(2490));

    Image6 = label(this, "Image6", QString(), 9900, 2190, 1020, 1020);
    Image6->setScaledContents(true);
    // Rendered in device pixels and then scaled to the label, so that the picture stays sharp on a
    // dense display.
    Image6->setPixmap(programIcon(Image6->size() * devicePixelRatioF()));

    // The slots lie beyond the right edge and are never seen.
    for (int i = 0; i < 6; ++i) {
        // Slots 0 to 4 hold the main numbers and slot 5 the chance number. Although hidden, these
        // labels are what saving and comparing read.
        Label3[i] = label(this, QStringLiteral("Label3(%1)").arg(i), QString(), 11400,
                          120 + i * 300, 600, 255);
        Label3[i]->hide();
    }

    Saisir = button(this, "Saisir", QStringLiteral("&Saisir"), 7650, 3480, 1665, 435);
    Supprime = button(this, "Supprime", QStringLiteral("S&upprimer"), 9480, 3480, 1665, 435);
    Compare = button(this, "Compare", QStringLiteral("&Comparer"), 7650, 4080, 1665, 435);
    Retour = button(this, "Retour", QStringLiteral("<<  &Retour"), 9480, 5235, 1665, 435);
    // Saving waits until all six slots are filled, deleting until a row is clicked.
    Saisir->setEnabled(false);
    Supprime->setEnabled(false);

    // A pick beyond the limit shows the picked tile before it is refused, then the free one.
    m_numberCycle = new SelectionCycle(*Toolbar1, m_numbers, Refusal::AfterImage);
    m_chanceCycle = new SelectionCycle(*Toolbar2, m_chance, Refusal::AfterImage);
    for (SelectionCycle* cycle : {m_numberCycle, m_chanceCycle}) {
        // The order matters: ControlToutFait reads the labels, not the selections, so they must be
        // up to date first.
        connect(cycle, &SelectionCycle::selectionChanged, this, [this] {
            copySlots();
            ControlToutFait();
        });
    }

    connect(Saisir, &QPushButton::clicked, this, &NumPref::Saisir_Click);
    connect(Supprime, &QPushButton::clicked, this, &NumPref::Supprime_Click);
    connect(Compare, &QPushButton::clicked, this, &NumPref::Compare_Click);
    connect(Retour, &QPushButton::clicked, this, &NumPref::Retour_Click);
}

void NumPref::Form_Load()
{
    std::vector<QStringList> stored;
    try {
        stored = ListeMesNumeros(m_db);
    } catch (const Error& error) {
        // After a failed read the window stays open with its blank row.
        MsgBox(this,
               QStringLiteral("Les tirages préférés n'ont pas pu être lus.\n\r") + error.message(),
               QMessageBox::Critical);
        return;
    }
    if (stored.empty())
        return;
    // One row more than the combinations, for the headings: three combinations need four rows, and
    // stored[r] goes to row r + 1.
    Grille->setRows(int(stored.size()) + 1);
    for (std::size_t r = 0; r < stored.size(); ++r)
        Grille->setRowTexts(int(r) + 1, stored[r]);
    // Counted apart from the grid, because two rows can mean either one combination or none.
    m_listed = int(stored.size());
}

void NumPref::copySlots()
{
    for (int i = 0; i < 5; ++i)
        Label3[i]->setText(m_numbers.slotText(i));
    Label3[5]->setText(m_chance.slotText(0));
}

// The texts come in the order of the grid's columns, five numbers and then the chance number, so
// Saisir_Click can write them into a row unchanged.
QStringList NumPref::slotTexts() const
{
    QStringList texts;
    for (const QLabel* slot : Label3)
        texts.append(slot->text());
    return texts;
}

void NumPref::ControlToutFait()
{
    bool complete = true;
    // A slot counts as filled when its leading value is not 0, which holds for each number the
    // pickers offer.
    for (const QLabel* slot : Label3)
        complete = complete && leadingValue(slot->text()) != 0;
    Saisir->setEnabled(complete);
}

// Copies the slots itself once both cycles are reset, so the labels are right whether or not a
// reset signals a change. LigneChoisie and CleLigne keep their old values; disabling Supprime is
// what stops them from being used before another row is clicked.
void NumPref::RazSelection()
{
    m_numberCycle->RazSelection();
    m_chanceCycle->RazSelection();
    copySlots();
    Saisir->setEnabled(false);
    Supprime->setEnabled(false);
}

void NumPref::Grille_Click(int row)
{
    // Two things are remembered: the position, to remove the row from the grid, and its texts, by
    // which the combination is found in the database.
    LigneChoisie = qint16(row);
    CleLigne = Grille->rowTexts(row);
    Supprime->setEnabled(true);
}

void NumPref::Saisir_Click()
{
    const QStringList texts = slotTexts();
    // A failed save keeps the picks, so that the user may try again.
    try {
        // The database comes first, so the grid gains a row only for a combination whose save did
        // not fail.
        AjouteMesNumeros(m_db, texts);
    } catch (const Error& error) {
        MsgBox(this, QStringLiteral("Le tirage n'a pas été enregistré.\n\r") + error.message(),
               QMessageBox::Critical);
        return;
    }
    // The first combination takes the blank row; each later one a row of its own below.
    if (m_listed > 0)
        Grille->setRows(Grille->rows() + 1);
    ++m_listed;
    // The last row is the target in both cases: row 1 when the list was empty, row 2 of a grid
    // grown to three rows when it held one combination.
    Grille->setRowTexts(Grille->rows() - 1, texts);
    RazSelection();
}

void NumPref::Supprime_Click()
{
    bool found = false;
    try {
        found = SupprimeMesNumeros(m_db, CleLigne);
    } catch (const Error& error) {
        MsgBox(this, QStringLiteral("Le tirage n'a pas été supprimé.\n\r") + error.message(),
               QMessageBox::Critical);
        return;
    }
    // The grid changes only when the database reported a match, and only if the remembered row
    // still lies below the headings and within the grid.
    if (found && LigneChoisie >= 1 && LigneChoisie < Grille->rows()) {
        // The last remaining row is emptied instead of removed, which restores the blank row that
        // the next save fills.
        if (Grille->rows() > 2) {
            Grille->removeItem(LigneChoisie);
        } else {
            for (int c = 0; c < Grille->cols(); ++c)
                Grille->setTextMatrix(1, c, QString());
        }
        // The count must not fall below 0: at -1, the next two saves would both write to the same
        // last row.
        m_listed = qMax(0, m_listed - 1);
    }
    // Reached whether or not a match was found, so the current picks are cleared as well.
    RazSelection();
}

void NumPref::Compare_Click()
{
    // The comparison runs over the texts in the grid, not over the database. Row 0 is left out as
    // headings; with an empty list the blank row is still passed on.
    std::vector<QStringList> rows;
    for (int r = 1; r < Grille->rows(); ++r)
        rows.push_back(Grille->rowTexts(r));
    // No icon, and the program's name as the title.
    MsgBox(this, CompareTirage(slotTexts(), rows), QMessageBox::NoIcon,
           QGuiApplication::applicationDisplayName());
    // Clears the picks only after the comparison has read them from the slots.
    RazSelection();
}

void NumPref::Retour_Click()
{
    // When the window sits inside a parent, the parent is closed, since closing this widget alone
    // would leave the parent open around it.
    if (parentWidget())
        parentWidget()->close();
    else
        close();
}

} // namespace tavo
