#pragma once

#include <functional>

namespace kivo {

class CachedTable;
struct RegisterEntry;

// The client dataset of the register of printed cheques (sqlCHEQUE/dspCHEQUE/cdsCHEQUE):
// it starts empty and only inserts rows.
class ChequeRegisterTable {
public:
    // Statement, key NUMERO with updates sent by key, new-row defaults (cdsCHEQUENewRecord:
    // NUMERO 0, EMPRESA the entity working at that moment) and numbering of inserted rows
    // from GEN_CHEQUES at save time, in save order (dspCHEQUEBeforeUpdateRecord).
    static void configure(CachedTable &table, std::function<int()> entityCode);

    // Appends and posts a row with the entry's values; a text longer than its column is
    // cut to the column's size.
    static void append(CachedTable &table, const RegisterEntry &entry);
};

} // namespace kivo
