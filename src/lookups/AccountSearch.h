#pragma once

#include "LookupQuery.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kivo {

// What the account search asks the database for, built from its filter fields.
class AccountSearch {
public:
    enum class Situation { All, Open, Closed };

    struct Filters {
        QString entity;       // edempresa, by the word rule (only without a fixed entity)
        QString account;      // EDITCONTA, by the word rule
        QString fullAccount;  // editcontac, by the word rule
        QString resource;     // editRECUR, by the word rule
        QString bank;         // editbanco, equal
        QStringList types;    // the checked items of ENS
        QString linkGroup;    // edVingrupo, prefix with spaces as any character
        QString linkCode;     // edVinCodigo, the same
        QString balance;      // edbalco, prefix
        Situation situation = Situation::All;
    };

    // Every account of the entity (every account when there is none), unordered.
    static LookupQuery initialList(std::optional<int> entity);
    // The accounts the filters select, ordered by resource.
    static LookupQuery search(const Filters &filters, std::optional<int> entity);

    // Whether a link group beginning with the text exists.
    static LookupQuery linkGroupCount(const QString &group);
    // Whether a link code beginning with `code` exists in a group beginning with `group`.
    static LookupQuery linkCodeCount(const QString &group, const QString &code);
};

} // namespace kivo
