#include "history/import.h"

#include "core/errors.h"
#include "database/rebuild.h"
#include "database/schema.h"
#include "database/statement.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace tavo {

namespace {

// The first pass lets events run once per this many bytes; the helper behind it also skips
// calls that come too soon after the last run.
constexpr qsizetype eventsEvery = 4096;

const QByteArray lineEnd = QByteArrayLiteral("\r\n");

// Restores the pointer and closes the progress display however the import ends.
class PointerGuard {
public:
    explicit PointerGuard(TaskHost& host)
        : m_host(host)
    {
        m_host.Sablier();
    }
    ~PointerGuard()
    {
        m_host.closeProgress();
        m_host.defaultPointer();
    }

private:
    TaskHost& m_host;
};

// A results file is text: a control byte other than a tab or a line end means another kind of
// file (a compressed archive, a picture) was chosen.
void refuseBinary(QByteArrayView bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7f)
            throw DataError(QStringLiteral("Le fichier n'est pas un fichier texte : il contient "
                                           "l'octet %1.")
                                .arg(byte, 2, 16, QLatin1Char('0')));
    }
}

} // namespace

QString importInstructions()
{
    const QString nine(9, QLatin1Char(' '));
    const QString sixteen(16, QLatin1Char(' '));
    const QString eight(8, QLatin1Char(' '));
    const QStringList lines = {
        QStringLiteral("La récupération de tous les tirages se fait en deux étapes"),
        QString(),
        QStringLiteral("1") + eight + QStringLiteral("Import du fichier contenant les tirages"),
        nine + QStringLiteral("( Il est nécessaire d'être branché sur internet )"),
        nine + QStringLiteral("Cliquer sur le bouton 'Importer le fichier d'internet '"),
        nine + QStringLiteral("Votre navigateur s'ouvre"),
        nine + QStringLiteral("Vous devez alors charger le fichier contenant"),
        nine + QStringLiteral("l'historique, le sauvegarder et le décompresser"),
        nine + QStringLiteral("(Le fichier décompressé s'appelle Tavo.csv)"),
        QString(),
        nine + QStringLiteral("Nota :"),
        sixteen + QStringLiteral("Vous pouvez passer cette étape à condition"),
        sixteen + QStringLiteral("d'avoir déjà ce fichier dans le format spécifié"),
        QString(),
        QStringLiteral("2") + eight + QStringLiteral("Mise à jour de la base de données"),
        nine + QStringLiteral("Cliquez sur le bouton  'Mise à jour de la base de données'"),
        QString(),
        QString(),
        nine + QStringLiteral("En cas de problèmes avec la mise à jour de la base"),
        nine + QStringLiteral("contactez moi à mon courriel (adresse dans 'A propos')"),
    };
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString importSuccessText()
{
    return QStringLiteral("Importation et mise à jour de la base de données réussie");
}

QString importFailureText()
{
    return QStringLiteral("Il s'est produit une erreur inconnue\n\r"
                          "Contactez moi à mon courriel\n\r"
                          "'Adresse dans A Propos\n\r");
}

QString operatorPageUrl(const QString& site)
{
    if (site.isEmpty())
        return QString();
    return site + QStringLiteral("/jeux/tavo/tavo_s_historiques.php");
}

QByteArray firstPass(const QByteArray& bytes, TaskHost& host)
{
    QByteArray marked;
    marked.reserve(bytes.size() + 3 * bytes.count('\n'));
    qsizetype start = 0;
    qsizetype nextEvents = eventsEvery;
    for (;;) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            break;
        marked.append(bytes.constData() + start, end - start);
        marked.append("c\r\n", 3);
        start = end + 1;
        if (start >= nextEvents) {
            host.TraiteEvenements();
            nextEvents = start + eventsEvery;
        }
    }
    // The text after the last line feed is not a line.
    return marked;
}

namespace {
// Calls `line` with each line of a text as the import reads them, without copying any.
template <typename LineFunction> void forEachLine(QByteArrayView text, LineFunction line)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        const qsizetype end = text.indexOf('\r', start);
        if (end < 0) {
            line(text.sliced(start));
            break;
        }
        line(text.sliced(start, end - start));
        start = end + 1;
        if (start < size && text[start] == '\n')
            ++start;
    }
}

std::vector<QByteArrayView> dataLineViews(const QByteArray& normalised)
{
    std::vector<QByteArrayView> lines;
    bool header = true;
    forEachLine(normalised, [&](QByteArrayView line) {
        if (!header)
            lines.push_back(line);
        header = false;
    });
    return lines;
}

// The field as SQLite text: each byte is the Latin-1 character of its value, so the bytes from
// 0x80 take two bytes of UTF-8. A field of plain ASCII, the usual one, is bound where it lies in
// the line; another is written into `converted` after the fields of its line converted before
// it, which the caller sizes for the whole line so that nothing moves until the row is stored.
void bindLatin1(Statement& statement, int position, const char* field, qsizetype size,
                QByteArray& converted, qsizetype& used)
{
    const char* const end = field + size;
    if (std::all_of(field, end, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        statement.bindStaticText(position, size ? field : "", int(size));
        return;
    }
    char* const start = converted.data() + used;
    char* out = start;
    for (const char* c = field; c != end; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x80) {
            *out++ = char(byte);
        } else {
            *out++ = char(0xc0 | byte >> 6);
            *out++ = char(0x80 | (byte & 0x3f));
        }
    }
    used += out - start;
    statement.bindStaticText(position, start, int(out - start));
}

void stageLineViews(Database& db, const std::vector<QByteArrayView>& lines)
{
    const QStringList columns = schema::stagingColumns();
    const int columnCount = int(columns.size());
    int number = 1; // the header is line 1
    for (const QByteArrayView line : lines) {
        ++number;
        const qsizetype fields = line.isEmpty() ? 0 : line.count(';') + 1;
        if (fields > columnCount)
            throw DataError(QStringLiteral("La ligne %1 du fichier a %2 champs : la table Tavo "
                                           "n'a que %3 colonnes.")
                                .arg(number)
                                .arg(fields)
                                .arg(columnCount));
    }

    QStringList marks;
    for (int k = 0; k < columnCount; ++k)
        marks << QStringLiteral("?");
    const QByteArray sql = (QStringLiteral("INSERT INTO Tavo (") + columns.join(", ") +
                            ") VALUES (" + marks.join(", ") + ")")
                               .toLatin1();
    Statement insert(db, sql.constData());
    QByteArray converted;
    for (const QByteArrayView line : lines) {
        // The columns past the line's last field stay NULL.
        insert.clearBindings();
        if (converted.size() < 2 * line.size())
            converted.resize(2 * line.size());
        qsizetype used = 0;
        if (!line.isEmpty()) {
            const char* field = line.data();
            const char* const end = field + line.size();
            int position = 1;
            for (;;) {
                const char* const stop = std::find(field, end, ';');
                bindLatin1(insert, position++, field, stop - field, converted, used);
                if (stop == end)
                    break;
                field = stop + 1;
            }
        }
        insert.run();
    }
}
} // namespace

std::vector<QByteArray> importLines(const QByteArray& text)
{
    std::vector<QByteArray> lines;
    forEachLine(text, [&lines](QByteArrayView line) { lines.push_back(line.toByteArray()); });
    return lines;
}

QByteArray secondPass(const QByteArray& marked)
{
    if (marked.isEmpty())
        throw DataError(QStringLiteral("Le fichier ne contient aucune ligne terminée par un saut "
                                       "de ligne."));
    QByteArray normalised;
    normalised.reserve(marked.size());
    int number = 0;
    forEachLine(marked, [&](QByteArrayView line) {
        ++number;
        if (!line.endsWith('c'))
            return;
        // The marker alone: the line had nothing before its line feed, or its carriage return
        // made it a line of its own; either way there is no character to drop.
        if (line.size() < 2)
            throw DataError(
                QStringLiteral("La ligne %1 du fichier est vide ou se termine déjà par un "
                               "retour chariot : le fichier a-t-il déjà été importé ?")
                    .arg(number));
        normalised.append(line.data(), line.size() - 2);
        normalised.append(lineEnd);
    });
    return normalised;
}

std::vector<QByteArray> dataLines(const QByteArray& normalised)
{
    std::vector<QByteArray> lines;
    for (const QByteArrayView line : dataLineViews(normalised))
        lines.push_back(line.toByteArray());
    return lines;
}

FileFields fieldsOf(const QByteArray& line)
{
    FileFields fields;
    if (line.isEmpty())
        return fields;
    const QList<QByteArray> parts = line.split(';');
    fields.assign(parts.begin(), parts.end());
    return fields;
}

void stageFileLines(Database& db, const std::vector<QByteArray>& lines)
{
    stageLineViews(db, std::vector<QByteArrayView>(lines.begin(), lines.end()));
}

namespace {

// What tells the file that was read from another one put at its name since: a file replaced,
// moved away, or written again in place differs in its device, inode, size or time of change.
// The kind of file comes along, to tell a regular file from anything else.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    mode_t mode = 0;

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

FileIdentity identityOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_mode};
}

std::optional<FileIdentity> identityAt(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

// The bytes of the file and the identity of the file they were read from.
QByteArray readWhole(const QString& path, FileIdentity& identity)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Le fichier %1 ne peut pas être ouvert : %2")
                        .arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(
            QStringLiteral("Le fichier %1 ne peut pas être lu : %2").arg(path, file.errorString()));
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0)
        throw Error(QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(path));
    identity = identityOf(status);
    return bytes;
}

// Before the history is replaced: the file at the chosen name must still be the one that was
// read, and its rewritten text must be able to take its place.
void checkReplaceable(const QString& path, const FileIdentity& read)
{
    const std::optional<FileIdentity> now = identityAt(path);
    if (!now)
        throw Error(QStringLiteral("Le fichier %1 a été déplacé ou supprimé pendant "
                                   "l'importation.")
                        .arg(path));
    if (!(*now == read))
        throw Error(QStringLiteral("Le fichier %1 a été remplacé ou modifié pendant l'importation.")
                        .arg(path));
    if (!S_ISREG(now->mode))
        throw Error(QStringLiteral("%1 n'est plus un fichier.").arg(path));
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        throw Error(
            QStringLiteral("Le dossier du fichier %1 n'accepte plus d'écriture.").arg(path));
}

} // namespace

QString importFileNotRewrittenText(const QString& path, const QString& reason)
{
    return QStringLiteral("La base de données a été mise à jour à partir du fichier %1,\n\r"
                          "mais ce fichier n'a pas pu être réécrit : %2\n\r")
        .arg(path, reason);
}

QString importResultsFile(Database& db, const QString& path, TaskHost& host)
{
    // The normalised text replaces the chosen file only when that file is the ".csv" one:
    // another name would leave a second file beside it and import the unchanged one.
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        throw DataError(QStringLiteral("Le fichier %1 n'est pas un fichier .csv.").arg(path));

    PointerGuard pointer(host);
    FileIdentity identity;
    QByteArray normalised;
    {
        const QByteArray bytes = readWhole(path, identity);
        // What follows the last line feed is no line, whatever it holds (an end-of-file byte).
        refuseBinary(QByteArrayView(bytes).first(bytes.lastIndexOf('\n') + 1));
        normalised = secondPass(firstPass(bytes, host));
    }
    std::vector<QByteArrayView> lines = dataLineViews(normalised);
    if (lines.empty())
        throw DataError(QStringLiteral("Le fichier ne contient aucun tirage après son en-tête."));
    if (qint64(lines.size()) > maximumStagedDraws)
        throw OverflowError(QStringLiteral("Le fichier contient %1 tirages : Tavo ne peut en "
                                           "charger que %2 au plus.")
                                .arg(lines.size())
                                .arg(maximumStagedDraws));

    // Written beside the file now, so that a full disk stops the import before the database is
    // touched; renamed over the file only once the database has committed.
    QSaveFile rewritten(path);
    if (!rewritten.open(QIODevice::WriteOnly) || rewritten.write(normalised) != normalised.size() ||
        !rewritten.flush())
        throw Error(QStringLiteral("Le fichier %1 ne peut pas être réécrit : %2")
                        .arg(path, rewritten.errorString()));

    Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM Tavo"));
    stageLineViews(db, lines);
    // The staged rows hold their own copy of the text from here on.
    std::vector<QByteArrayView>().swap(lines);
    QByteArray().swap(normalised);
    for (const char* table : {"Groupe2", "Groupe3", "Groupe4", "Groupe5", "Sorties"})
        db.execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    PrepareBase(db, host);
    checkReplaceable(path, identity);
    transaction.commit();

    // The history is replaced: from here on a failure does not undo it, it is only told.
    if (!rewritten.commit())
        return importFileNotRewrittenText(path, rewritten.errorString());
    return QString();
}

} // namespace tavo
