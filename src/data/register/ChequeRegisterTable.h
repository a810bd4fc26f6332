#pragma once

#include <functional>

namespace kivo {

class CachedTable;

// The client dataset of the register of printed cheques (sqlCHEQUE/dspCHEQUE/cdsCHEQUE):
// it starts empty; the register screen loads one row into it by NUMERO.
class ChequeRegisterTable {
public:
    // Statement, key NUMERO with updates sent by key, new-row defaults (cdsCHEQUENewRecord:
    // NUMERO 0, EMPRESA the entity working at that moment) and numbering of inserted rows
    // from GEN_CHEQUES at save time, in save order (dspCHEQUEBeforeUpdateRecord).
    static void configure(CachedTable &table, std::function<int()> entityCode);
};

} // namespace kivo
