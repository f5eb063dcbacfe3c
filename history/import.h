// The import of the operator's results file: the passes over its bytes, the staging of its lines
// and the rebuild of the whole history from them, as one change of the database.
#pragma once

#include "core/taskhost.h"
#include "database/database.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tavo {

// The texts of the import window: its 20 instruction lines (each ended by a carriage return and
// a line feed), and its two closing messages.
QString importInstructions();
QString importSuccessText();
// Three lines, each followed by a line feed and a carriage return.
QString importFailureText();

// The operator's results page on the configured site (scheme and host); empty when no site is
// configured.
QString operatorPageUrl(const QString& site);

// The fields of one line of the results file, as bytes: they become text only where stored.
using FileFields = std::vector<QByteArray>;

// First pass: each line that a line feed ends, followed by the marker "c", a carriage return and
// a line feed; what follows the last line feed is dropped. Lets pending events run through
// host.TraiteEvenements() every few thousand bytes, which raises Cancelled when the window that
// runs the import was closed meanwhile.
QByteArray firstPass(const QByteArray& bytes, TaskHost& host);

// The lines of a text as the import reads them: a carriage return ends a line, and a line feed
// right after it belongs to that end; the end of the text ends a last line that has no end.
std::vector<QByteArray> importLines(const QByteArray& text);

// Second pass: every line of the first pass's text that ends with the marker, without the marker
// and the character before it, ended by a carriage return and a line feed; other lines are
// dropped. Throws DataError when the text holds no line, or a line holds the marker alone (an
// empty line, or a file that was imported already and so ends its lines with a carriage return).
QByteArray secondPass(const QByteArray& marked);

// Third pass: the lines after the header.
std::vector<QByteArray> dataLines(const QByteArray& normalised);

// The fields of a line, split at every ";"; an empty line has no field.
FileFields fieldsOf(const QByteArray& line);

// Stores each line into a new row of the staging table, in order, field k into column k; the
// columns past the last field stay empty. Throws DataError, having stored nothing, for a line
// with more fields than the table has columns.
void stageFileLines(Database& db, const std::vector<QByteArray>& lines);

// The whole import of the file `path`: its passes in memory, then in one transaction the staging
// table emptied and filled, Sorties and the group tables emptied, and PrepareBase. Before the
// commit the file must still be the one read (same file, size and time of change) and be able to
// be replaced; only once the transaction has committed is the file replaced by its normalised
// text, through a temporary file renamed over it. Any failure before the commit raises, with the
// database and the file as they were; Cancelled from the host unwinds the same way. Returns an
// empty text, or when the file could not be replaced after the commit, the warning that says
// the history was imported all the same.
QString importResultsFile(Database& db, const QString& path, TaskHost& host);

// The warning of an import whose history was stored but whose file could not be rewritten: two
// lines, each followed by a line feed and a carriage return.
QString importFileNotRewrittenText(const QString& path, const QString& reason);

} // namespace tavo
