#pragma once

#include "firebird/Attachment.h"

#include <QDate>
#include <QString>
#include <vector>

namespace kivo::test {

// A row of the register as the checks read it.
struct RegisterRow {
    int numero = 0;
    QString cheque;
    QString bank;
    QString agency;
    double amount = 0;
    QString payee;
    QString printer;
    QString amountLine1;
    QString history;
    QString city;
    QDate date;
    int entity = 0;
};

// Every row of the register on an account, in NUMERO order.
std::vector<RegisterRow> registerRowsOf(fb::Attachment &db, const QString &account);

// What is wrong with a row recorded for the station cheque of its number on the account
// (empty when it is complete and right).
QString rowProblem(const RegisterRow &row, const QString &account);

} // namespace kivo::test
