/*
 * Lets one SQL statement read an in-memory array of combination codes and counts as a table,
 * through an SQLite virtual table module. The caller binds a CountSource by pointer; bestIndex()
 * asks for it as an argument, filter() copies it into the cursor, and the cursor then walks from
 * first to last. Only the struct is copied, so the array itself must stay alive and unmoved while
 * the statement is stepped. registerCountSource() has to run on a connection before a statement
 * naming tavo_counts is prepared there.
 */
#include "database/countsource.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace tavo {

namespace {

struct Cursor {
    // Must stay the first member: SQLite holds a pointer to it, and the callbacks cast that
    // pointer back to Cursor.
    sqlite3_vtab_cursor base{};
    CountSource source;
    const std::pair<quint64, int>* row = nullptr;
};

// The values follow the column order of the table declared in connect().
enum Column { NumerosColumn = 0, SortiesColumn = 1, SourceColumn = 2 };

int connect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** table, char**)
{
    const int code =
        sqlite3_declare_vtab(db, "CREATE TABLE x(Numeros TEXT, Sorties INTEGER, source HIDDEN)");
    if (code != SQLITE_OK)
        return code;
    *table = static_cast<sqlite3_vtab*>(sqlite3_malloc(sizeof(sqlite3_vtab)));
    if (!*table)
        return SQLITE_NOMEM;
    // Zeroed so that the error message pointer SQLite looks at is null and not garbage.
    std::memset(*table, 0, sizeof(sqlite3_vtab));
    return SQLITE_OK;
}

int disconnect(sqlite3_vtab* table)
{
    sqlite3_free(table);
    return SQLITE_OK;
}

// Only a read with its source bound can be planned: without one there are no rows to give.
int bestIndex(sqlite3_vtab*, sqlite3_index_info* info)
{
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& constraint = info->aConstraint[i];
        if (constraint.iColumn == SourceColumn && constraint.op == SQLITE_INDEX_CONSTRAINT_EQ) {
            // Rejects only this plan, for instance a join order in which the source is not known
            // yet; SQLite may still find another.
            if (!constraint.usable)
                return SQLITE_CONSTRAINT;
            // Index 1 makes the source argv[0] in filter(). The omit flag matters because column()
            // gives null for the hidden column, so a recheck of the equality would drop the rows.
            info->aConstraintUsage[i].argvIndex = 1;
            info->aConstraintUsage[i].omit = 1;
            info->estimatedCost = 1;
            info->idxNum = 1;
            return SQLITE_OK;
        }
    }
    return SQLITE_CONSTRAINT;
}

int open(sqlite3_vtab*, sqlite3_vtab_cursor** cursor)
{
    *cursor = &(new Cursor)->base;
    return SQLITE_OK;
}

int close(sqlite3_vtab_cursor* cursor)
{
    delete reinterpret_cast<Cursor*>(cursor);
    return SQLITE_OK;
}

int filter(sqlite3_vtab_cursor* base, int, const char*, int argc, sqlite3_value** argv)
{
    auto* cursor = reinterpret_cast<Cursor*>(base);
    // A cursor can be filtered again, so the old source is cleared first. A value that is not a
    // pointer of type countSourceType leaves both ends null, and eof() is true at once.
    cursor->source = CountSource();
    if (argc == 1) {
        if (const auto* source =
                static_cast<const CountSource*>(sqlite3_value_pointer(argv[0], countSourceType)))
            cursor->source = *source;
    }
    cursor->row = cursor->source.first;
    return SQLITE_OK;
}

int next(sqlite3_vtab_cursor* base)
{
    ++reinterpret_cast<Cursor*>(base)->row;
    return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor* base)
{
    const auto* cursor = reinterpret_cast<Cursor*>(base);
    return cursor->row == cursor->source.last;
}

int column(sqlite3_vtab_cursor* base, sqlite3_context* context, int column)
{
    const auto* cursor = reinterpret_cast<Cursor*>(base);
    if (column == SortiesColumn) {
        sqlite3_result_int(context, cursor->row->second);
    } else if (column == NumerosColumn) {
        // Five numbers need 14 characters, which fit in 16. The buffer is local, hence
        // SQLITE_TRANSIENT, which makes SQLite take its own copy.
        std::array<char, 16> key{};
        const int length = writeCombinationKey(cursor->row->first, cursor->source.size, key);
        sqlite3_result_text(context, key.data(), length, SQLITE_TRANSIENT);
    } else {
        sqlite3_result_null(context);
    }
    return SQLITE_OK;
}

int rowId(sqlite3_vtab_cursor* base, sqlite3_int64* id)
{
    const auto* cursor = reinterpret_cast<Cursor*>(base);
    *id = cursor->row - cursor->source.first;
    return SQLITE_OK;
}

sqlite3_module makeModule()
{
    sqlite3_module module{};
    module.iVersion = 0;
    // No xCreate: the function exists on every connection that knows the module, as is.
    module.xConnect = connect;
    module.xBestIndex = bestIndex;
    module.xDisconnect = disconnect;
    module.xOpen = open;
    module.xClose = close;
    module.xFilter = filter;
    module.xNext = next;
    module.xEof = eof;
    module.xColumn = column;
    module.xRowid = rowId;
    return module;
}

// SQLite keeps the address given at registration, so the module must outlive the connections that
// use it.
const sqlite3_module countsModule = makeModule();

} // namespace

// Each number takes 7 bits, the first one highest. With size 2, code 908 is 7 * 128 + 12 and gives
// "07,12", length 5. A size above 5 is cut to the five lowest numbers, a size of 0 gives length 0,
// and no terminating zero is added. Two digits hold numbers up to 99 only.
int writeCombinationKey(quint64 code, int size, std::array<char, 16>& key)
{
    int length = 0;
    for (int i = std::min(size, 5) - 1; i >= 0; --i) {
        const auto number = int((code >> (7 * i)) & 0x7f);
        key[std::size_t(length++)] = char('0' + number / 10);
        key[std::size_t(length++)] = char('0' + number % 10);
        if (i > 0)
            key[std::size_t(length++)] = ',';
    }
    return length;
}

void registerCountSource(Database& db)
{
    // The probe is only prepared, not stepped: that succeeds once the module is known. Finalizing
    // the null statement left by a failed prepare does nothing.
    sqlite3_stmt* probe = nullptr;
    const bool known = sqlite3_prepare_v2(db.handle(), "SELECT 1 FROM tavo_counts(NULL)", -1,
                                          &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (known)
        return;
    const int code = sqlite3_create_module(db.handle(), "tavo_counts", &countsModule, nullptr);
    if (code != SQLITE_OK)
        db.failWithCode(QStringLiteral("Erreur de la base de données."), code,
                        QString::fromUtf8(sqlite3_errmsg(db.handle())));
}

} // namespace tavo
