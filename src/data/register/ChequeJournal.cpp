/*
 * Keeps the cheques this station printed but could not record in one JSON file shared by every
 * database, each entry tagged with the location (BASE) it belongs to. Every change goes through
 * change(), which takes a lock file beside the journal, reads the whole list, lets a callback edit
 * it and writes it back only when the callback returns true. Plain reads parse the file without
 * the lock and fall back to a locked read only when parsing fails, so a damaged file is judged
 * again under the lock before setAside renames it. Cheques are matched by identityOf.
 */
#include "ChequeJournal.h"

#include "Error.h"
#include "RegisterWriter.h"
#include "context/Prompt.h"
#include "files/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <cerrno>

namespace kivo {

namespace {

// Written as "formato" and checked by parse: a file with any other stamp is treated as damaged and
// set aside.
constexpr int format = 1;
// Long enough for another program of the station to write the file, short enough not to
// freeze a clerk whose station has a program hung with the lock.
constexpr int lockWaitMs = 10000;

const QString whatItHolds = QStringLiteral(
    "em que esta estação guarda os cheques impressos que ainda não foram gravados na lista de cheques impressos");

// How the register compares a cheque: the four values as stored (cut) and in capitals.
QStringList identityOf(const QString &bankCode, const QString &agency, const QString &account,
                       const QString &chequeNumber)
{
    // Built from RegisterWriter::sameChequeParams, so the journal compares the same values the
    // register's condition uses; upper-casing each makes agency "ab" and "AB" one cheque here.
    QStringList identity;
    for (const QVariant &value : RegisterWriter::sameChequeParams(bankCode, agency, account, chequeNumber))
        identity << value.toString().toUpper();
    return identity;
}

QStringList identityOf(const RegisterEntry &cheque)
{
    return identityOf(cheque.bankCode, cheque.agency, cheque.account, cheque.chequeNumber);
}

QJsonObject toJson(const QString &location, const ChequeJournal::Entry &entry)
{
    const RegisterEntry &cheque = entry.cheque;
    // EMPRESA and VALOR go out as JSON numbers and the two dates as ISO text, the forms parse
    // demands on the way back.
    QJsonObject object{{QStringLiteral("BASE"), location},
                       {QStringLiteral("EMPRESA"), entry.entityCode},
                       {QStringLiteral("GUARDADO_EM"), entry.keptAt.toString(Qt::ISODate)},
                       {QStringLiteral("DATA"), cheque.date.toString(Qt::ISODate)},
                       {QStringLiteral("VALOR"), cheque.amount}};
    // The text columns come from RegisterEntry::textColumns by member pointer, and parse loops
    // over the same list, so a column added there is written and required in every entry.
    for (const RegisterEntry::TextColumn &column : RegisterEntry::textColumns())
        object.insert(QLatin1String(column.name), cheque.*column.member);
    return object;
}

// A text value of the object into `out`; false when it is missing or not a text.
bool readText(const QJsonObject &object, const QString &key, QString &out)
{
    // A number or null under a text key counts as missing, which makes parse reject the whole
    // file.
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

} // namespace

ChequeJournal::ChequeJournal(const QString &folder, const QString &location, Prompt &prompt)
    : m_path(QDir(folder).filePath(fileName)), m_location(location), m_prompt(prompt)
{
}

template <typename Change> void ChequeJournal::change(Change change)
{
    // Read, changed and written under the lock: a cheque another program of the station keeps
    // meanwhile is not overwritten.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMs)) {
        // Any lock error other than a timeout is reported as a file failure; PermissionError is
        // passed as EACCES so failureMessage can speak of permissions, every other error as 0.
        if (lock.error() != QLockFile::LockFailedError)
            throw Error(FileWriter::failureMessage(m_path, lock.error() == QLockFile::PermissionError ? EACCES : 0));
        // LockFailedError after the wait means another program still holds the lock; nothing has
        // been read or written yet, so the caller's change did not happen.
        throw Error(QStringLiteral("O arquivo \"%1\", %2, está em uso por outro programa desta estação. "
                                   "Tente de novo em instantes.")
                        .arg(QDir::toNativeSeparators(m_path), whatItHolds));
    }
    // Under the lock a damaged file is set aside here and the change starts from an empty list.
    QList<Stored> stored = read(true);
    // A callback that returns false, such as the read-only one in read, leaves the file untouched.
    if (change(stored))
        write(stored);
}

QList<ChequeJournal::Entry> ChequeJournal::entries()
{
    // Each call reads the file again; entries of other locations are skipped, file order kept.
    QList<Entry> mine;
    for (const Stored &stored : read())
        if (stored.location == m_location)
            mine.append(stored.entry);
    return mine;
}

std::optional<ChequeJournal::Entry> ChequeJournal::find(const QString &bankCode, const QString &agency,
                                                        const QString &account, const QString &chequeNumber)
{
    // Linear search; the first match wins, and keep never stores one cheque twice for a location.
    const QStringList wanted = identityOf(bankCode, agency, account, chequeNumber);
    for (const Entry &entry : entries())
        if (identityOf(entry.cheque) == wanted)
            return entry;
    return std::nullopt;
}

QList<QPair<QString, int>> ChequeJournal::otherDatabases()
{
    QList<QPair<QString, int>> others;
    // Counted per location in order of first appearance: other locations A, B, A give [(A, 2), (B,
    // 1)].
    for (const Stored &stored : read()) {
        if (stored.location == m_location)
            continue;
        auto known = std::find_if(others.begin(), others.end(),
                                  [&](const QPair<QString, int> &other) { return other.first == stored.location; });
        if (known == others.end())
            others.append({stored.location, 1});
        else
            ++known->second;
    }
    return others;
}

void ChequeJournal::keep(const QList<Entry> &entries)
{
    change([&](QList<Stored> &stored) {
        for (const Entry &entry : entries) {
            const QStringList identity = identityOf(entry.cheque);
            // The search runs over entries appended earlier in this same call too, so a list
            // naming one cheque twice keeps it once.
            const bool kept = std::any_of(stored.cbegin(), stored.cend(), [&](const Stored &other) {
                return other.location == m_location && identityOf(other.entry.cheque) == identity;
            });
            if (!kept)
                stored.append({m_location, entry});
        }
        // Returning true writes the file even when every cheque was kept already.
        return true;
    });
}

void ChequeJournal::forget(const QList<RegisterEntry> &recorded)
{
    // Identities are computed before the lock is taken, keeping the locked section short.
    QList<QStringList> identities;
    for (const RegisterEntry &cheque : recorded)
        identities.append(identityOf(cheque));
    change([&](QList<Stored> &stored) {
        // The file is rewritten only when something was removed; emptying the list removes the
        // file in write.
        return stored.removeIf([&](const Stored &other) {
            return other.location == m_location && identities.contains(identityOf(other.entry.cheque));
        }) > 0;
    });
}

QList<ChequeJournal::Stored> ChequeJournal::read(bool underLock)
{
    const QByteArray bytes = contents();
    // A null array means no file exists: nothing is kept.
    if (bytes.isNull())
        return {};
    if (std::optional<QList<Stored>> stored = parse(bytes))
        return *stored;
    if (underLock) {
        setAside();
        return {};
    }
    // The file is only ever replaced whole, so it reads without the lock; a damaged one is
    // looked at again under the lock before it is set aside.
    QList<Stored> stored;
    // The callback only copies what the locked read found and returns false, so nothing is
    // written; if the file is still damaged, read(true) inside change sets it aside.
    change([&](const QList<Stored> &current) {
        stored = current;
        return false;
    });
    return stored;
}

QByteArray ChequeJournal::contents() const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    // An existing file that cannot be opened throws instead of reading as absent, so its cheques
    // are never taken as gone.
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\", %2. Confira as permissões da pasta "
                                   "e do arquivo.")
                        .arg(QDir::toNativeSeparators(m_path), whatItHolds));
    QByteArray bytes = file.readAll();
    if (bytes.isNull())
        bytes = QByteArray(""); // an empty file is there, and damaged
    return bytes;
}

std::optional<QList<ChequeJournal::Stored>> ChequeJournal::parse(const QByteArray &bytes) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || root.value(QStringLiteral("formato")) != QJsonValue(format)
        || !root.value(QStringLiteral("cheques")).isArray())
        return std::nullopt;
    QList<Stored> stored;
    for (const QJsonValue &value : root.value(QStringLiteral("cheques")).toArray()) {
        // A non-object element becomes an empty object here, but value.isObject() below still
        // makes it fail.
        const QJsonObject object = value.toObject();
        Stored item;
        RegisterEntry &cheque = item.entry.cheque;
        QString keptAt, date;
        const QJsonValue entity = object.value(QStringLiteral("EMPRESA"));
        const QJsonValue amount = object.value(QStringLiteral("VALOR"));
        // Parsing is all-or-nothing: one incomplete entry rejects the whole file, which is then
        // set aside rather than silently shortened.
        bool whole = value.isObject() && entity.isDouble() && amount.isDouble()
            && readText(object, QStringLiteral("BASE"), item.location)
            && readText(object, QStringLiteral("GUARDADO_EM"), keptAt)
            && readText(object, QStringLiteral("DATA"), date);
        for (const RegisterEntry::TextColumn &column : RegisterEntry::textColumns())
            whole = whole && readText(object, QLatin1String(column.name), cheque.*column.member);
        item.entry.entityCode = entity.toInt();
        item.entry.keptAt = QDateTime::fromString(keptAt, Qt::ISODate);
        cheque.date = QDate::fromString(date, Qt::ISODate);
        cheque.amount = amount.toDouble();
        // An empty DATA is accepted and leaves a null date, a non-empty one must parse;
        // GUARDADO_EM must always be a valid timestamp.
        if (!whole || !item.entry.keptAt.isValid() || (!date.isEmpty() && !cheque.date.isValid()))
            return std::nullopt;
        stored.append(item);
    }
    return stored;
}

void ChequeJournal::write(const QList<Stored> &stored)
{
    // With nothing left to record the file goes; one that cannot be removed is emptied.
    if (stored.isEmpty() && QFile::remove(m_path))
        return;
    // Reached also when removing the file failed; an empty cheques array is then written, which
    // parse reads back as no entries.
    QJsonArray cheques;
    for (const Stored &item : stored)
        cheques.append(toJson(item.location, item.entry));
    const QJsonObject root{{QStringLiteral("formato"), format}, {QStringLiteral("cheques"), cheques}};
    FileWriter::write(m_path, QJsonDocument(root).toJson(QJsonDocument::Indented), FileWriter::Readers::Station);
}

void ChequeJournal::setAside()
{
    const QFileInfo info(m_path);
    QString aside;
    // The loop runs at least once because aside starts empty; n = 1 adds no number, so
    // CHEQUES_A_GRAVAR-DANIFICADO.JSON is tried first, then CHEQUES_A_GRAVAR-DANIFICADO-2.JSON and
    // so on until a free name is found.
    for (int n = 1; aside.isEmpty() || QFileInfo::exists(aside); ++n)
        aside = info.dir().filePath(info.completeBaseName() + QStringLiteral("-DANIFICADO")
                                    + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + u'.' + info.suffix());
    const QString file = QDir::toNativeSeparators(m_path);
    // When the rename fails the throw ends the whole change, so the damaged file stays where it is
    // and nothing is written over it.
    if (!QFile::rename(m_path, aside))
        throw Error(QStringLiteral("O arquivo \"%1\", %2, está danificado e não pôde ser lido nem renomeado. "
                                   "Informe ao responsável pela lista de cheques impressos: ele deve conferir na lista "
                                   "os cheques que o arquivo guarda e então removê-lo.")
                        .arg(file, whatItHolds));
    // The user is told only after the rename succeeded; the caller then goes on with an empty
    // list.
    m_prompt.show(QStringLiteral("Atenção"),
                  QStringLiteral("O arquivo \"%1\", %2, está danificado e não pôde ser lido. Ele foi renomeado para "
                                 "\"%3\": os cheques que ele guardava NÃO serão gravados por esta estação. Informe ao "
                                 "responsável pela lista de cheques impressos, que deve conferi-los na lista.")
                      .arg(file, whatItHolds, QDir::toNativeSeparators(aside)),
                  PromptIcon::Warning);
}

} // namespace kivo
