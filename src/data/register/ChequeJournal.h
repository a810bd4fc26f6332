#pragma once

#include "RegisterEntry.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace kivo {

class Prompt;

// The cheques this station printed and could not record because the database server was
// out of reach. They wait in a file of the station folder until the register holds them:
// a printed cheque is neither forgotten nor printed a second time without a question.
//
// The file is written whole or not at all (FileWriter), readable by the station's users
// only, and changed under a lock, so that two programs of one station never lose each
// other's cheques. Each cheque belongs to the database it was printed for; cheques of other
// databases stay in the file untouched. A damaged file is never dropped: it is renamed aside
// and the user is told where it went.
class ChequeJournal {
public:
    struct Entry {
        RegisterEntry cheque;
        int entityCode = 0; // EMPRESA of its register row
        QDateTime keptAt;
    };

    static inline const QString fileName = QStringLiteral("CHEQUES_A_GRAVAR.JSON");

    // The journal of `folder` for the database at `location`; `prompt` tells a damaged file.
    ChequeJournal(const QString &folder, const QString &location, Prompt &prompt);

    QString path() const { return m_path; }

    // The cheques kept for this database, in the order they were kept.
    QList<Entry> entries();
    // The kept cheque with this bank, agency, account and number (compared in capitals).
    std::optional<Entry> find(const QString &bankCode, const QString &agency, const QString &account,
                              const QString &chequeNumber);
    // The other databases that cheques wait for, with how many each.
    QList<QPair<QString, int>> otherDatabases();

    // Adds the cheques; one kept already stays as it was kept first. Throws Error naming the
    // file when it cannot be written, and then nothing changed.
    void keep(const QList<Entry> &entries);
    // Drops the cheques the register now holds; the file goes with the last one.
    void forget(const QList<RegisterEntry> &recorded);

private:
    struct Stored {
        QString location;
        Entry entry;
    };
    // A damaged file read under the lock is set aside.
    QList<Stored> read(bool underLock = false);
    // The entries of the file; nothing when it does not exist or is damaged.
    std::optional<QList<Stored>> parse(const QByteArray &bytes) const;
    QByteArray contents() const;
    void write(const QList<Stored> &stored);
    // Renames a damaged file aside and tells the user; under the lock.
    void setAside();
    template <typename Change> void change(Change change);

    QString m_path;
    QString m_location;
    Prompt &m_prompt;
};

} // namespace kivo
