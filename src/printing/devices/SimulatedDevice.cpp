/*
 * Stands in for every maker library. Each operation writes one line to a transcript in the spool
 * folder and returns success, or the next result the station programmed for that operation. Port
 * writes go both to a per-port .prn file and, as hex, to the same transcript, so the transcript
 * keeps calls and bytes in the order they happened. record is the single path every operation
 * takes: it picks the result, formats the arguments and appends the line before returning. Files
 * are opened and closed on each append, so none stays open between calls.
 */
#include "SimulatedDevice.h"

#include "InputOutputError.h"
#include "files/SharedFolder.h"

#include <QDir>
#include <QFile>

namespace kivo {

namespace {

// Texts are quoted; control characters are shown as \xNN so that every call stays one line.
QString quoted(const QString &text)
{
    // Example: a"b becomes "a\"b", a tab becomes \x09, a newline becomes \x0A and a backslash is
    // doubled. Every other character, non-ASCII included, is kept as it is.
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            out += c;
    }
    return out + u'"';
}

// The transcript holds the cheques' data: a new one is for the station's users alone, like
// the cheque data files.
void appendTo(const QString &path, const QByteArray &bytes)
{
    // The file is closed when it goes out of scope at the end of the call, which flushes each
    // write.
    QFile file(path);
    // Existence is checked before opening, because opening with Append creates the file. Only a
    // file this call creates gets its permissions narrowed, so an existing file keeps the
    // permissions it already has.
    const bool creating = !file.exists();
    // The || chain stops at the first failing step. A failed open, a failed permission change or a
    // short write all throw the same InputOutputError, naming the file and Qt's error text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)
        || (creating
            && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                    | QFileDevice::WriteGroup))
        || file.write(bytes) != bytes.size())
        throw InputOutputError(QStringLiteral("Erro ao gravar %1: %2").arg(QDir::toNativeSeparators(path),
                                                                           file.errorString()));
}

} // namespace

SimulatedDevice::SimulatedDevice(QString spoolFolder, QHash<QString, QList<int>> programmedResults,
                                 QByteArray answer)
    : m_spoolFolder(std::move(spoolFolder)), m_programmed(std::move(programmedResults)), m_answer(std::move(answer))
{
    // The folder is prepared at construction, before any call can write to it.
    makeSharedFolder(m_spoolFolder);
}

const QList<const char *> &SimulatedDevice::operations()
{
    // Each name equals the string its override passes to record, and record uses that string to
    // look up programmedResults. A name spelled differently in the station file would have its
    // programmed results ignored.
    static const QList<const char *> names = {
        "Bematech_DP_IniciaPorta",
        "Bematech_DP_FechaPorta",
        "Bematech_DP_ImprimeCheque",
        "Bematech_DP_ImprimeCopiaCheque",
        "Bematech_DP_TravaDocumento",
        "Bematech_DP_ImprimeTexto",
        "Bematech_DP_EnviaComando",
        "Bematech_DP_ReinicializaConfiguracao",
        "Bematech_DP_CancelaRelatorio",
        "PLUS_AbreEx",
        "PLUS_Abre",
        "PLUS_ProgramaBancos",
        "PLUS_CampoCheque",
        "PLUS_ImprimeCheque",
        "PLUS_EnviaBloco",
        "PLUS_Ejeta",
        "PLUS_Fecha",
        "PLUS_UltimoErro",
        "Imprecheq_Abre",
        "Imprecheq_CampoCheque",
        "Imprecheq_ImprimeCheque",
        "Imprecheq_Fecha",
        "ecfChequeDPrint300",
        "NSCheq_ChangePort",
        "cmdsSendEndosso",
        "IniComm",
        "EnvComm",
        "RecComm",
        "EndComm",
        "habilita_paralela",
        "transmite",
        "recebe",
        "desabilita_paralela",
    };
    return names;
}

QString SimulatedDevice::transcriptPath() const
{
    // The transcript lives directly in the spool folder, under the fixed name given by
    // TranscriptFileName.
    return QDir(m_spoolFolder).filePath(QString::fromLatin1(TranscriptFileName));
}

QString SimulatedDevice::portFilePath(const QString &port) const
{
    // Example: port "COM1" in spool folder "/spool" gives "/spool/COM1.prn".
    return QDir(m_spoolFolder).filePath(port + QStringLiteral(".prn"));
}

void SimulatedDevice::recordPortWrite(const QString &port, const QByteArray &bytes)
{
    // The raw bytes are appended before the transcript line is written. If this append throws, no
    // transcript line is written for the write.
    appendTo(portFilePath(port), bytes);
    // Example: bytes 0x1B 0x40 are logged as "COM1 << 1B 40".
    appendLine(port + QStringLiteral(" << ") + QString::fromLatin1(bytes.toHex(' ').toUpper()));
}

void SimulatedDevice::appendLine(const QString &line)
{
    // Each line is UTF-8 and ends with a newline, and quoted() has removed control characters from
    // the arguments, so each call stays on one line.
    appendTo(transcriptPath(), (line + u'\n').toUtf8());
}

int SimulatedDevice::record(const char *operation, std::initializer_list<Argument> arguments, int success)
{
    // success is the default result: 1 for most operations, 0 for the few whose success code is 0.
    int result = success;
    // Example: with programmed results [0, 1], the first call takes 0 and leaves [1]. Every later
    // call returns 1 without removing it, so the last result repeats. An empty list behaves like
    // no entry.
    auto programmed = m_programmed.find(QString::fromLatin1(operation));
    if (programmed != m_programmed.end() && !programmed->isEmpty())
        result = programmed->size() > 1 ? programmed->takeFirst() : programmed->first();

    // Integer arguments are written in decimal, and text arguments go through quoted().
    QStringList shown;
    for (const Argument &argument : arguments)
        shown << (std::holds_alternative<int>(argument) ? QString::number(std::get<int>(argument))
                                                         : quoted(std::get<QString>(argument)));
    // Example: PLUS_CampoCheque(1, 2, "X") returning 1 is logged as PLUS_CampoCheque(1, 2, "X") =
    // 1.
    appendLine(QStringLiteral("%1(%2) = %3").arg(QLatin1String(operation), shown.join(QStringLiteral(", ")))
                   .arg(result));
    // The caller gets the same value the transcript shows.
    return result;
}

int SimulatedDevice::Bematech_DP_IniciaPorta(const QString &port)
{
    return record("Bematech_DP_IniciaPorta", {port});
}

int SimulatedDevice::Bematech_DP_FechaPorta()
{
    return record("Bematech_DP_FechaPorta", {});
}

int SimulatedDevice::Bematech_DP_ImprimeCheque(const QString &bank, const QString &value, const QString &payee,
                                               const QString &city, const QString &date, const QString &message)
{
    return record("Bematech_DP_ImprimeCheque", {bank, value, payee, city, date, message});
}

int SimulatedDevice::Bematech_DP_ImprimeCopiaCheque()
{
    return record("Bematech_DP_ImprimeCopiaCheque", {});
}

int SimulatedDevice::Bematech_DP_TravaDocumento(int hold)
{
    return record("Bematech_DP_TravaDocumento", {hold});
}

int SimulatedDevice::Bematech_DP_ImprimeTexto(const QString &text, int flag)
{
    return record("Bematech_DP_ImprimeTexto", {text, flag});
}

int SimulatedDevice::Bematech_DP_EnviaComando(const QByteArray &command)
{
    // Raw command bytes are shown as spaced upper-case hex, like port writes, so control bytes
    // stay readable on one line.
    return record("Bematech_DP_EnviaComando", {QString::fromLatin1(command.toHex(' ').toUpper())});
}

int SimulatedDevice::Bematech_DP_ReinicializaConfiguracao()
{
    return record("Bematech_DP_ReinicializaConfiguracao", {});
}

int SimulatedDevice::Bematech_DP_CancelaRelatorio(const QString &which)
{
    return record("Bematech_DP_CancelaRelatorio", {which});
}

int SimulatedDevice::PLUS_AbreEx(int port, int speed, int parity, int dataBits, int stopBits)
{
    return record("PLUS_AbreEx", {port, speed, parity, dataBits, stopBits});
}

int SimulatedDevice::PLUS_Abre(int port)
{
    return record("PLUS_Abre", {port});
}

int SimulatedDevice::PLUS_ProgramaBancos(int port, int bank, const QString &bankName)
{
    return record("PLUS_ProgramaBancos", {port, bank, bankName});
}

int SimulatedDevice::PLUS_CampoCheque(int port, int field, const QString &text)
{
    return record("PLUS_CampoCheque", {port, field, text});
}

int SimulatedDevice::PLUS_ImprimeCheque(int port)
{
    return record("PLUS_ImprimeCheque", {port});
}

int SimulatedDevice::PLUS_EnviaBloco(int port, const QString &block)
{
    return record("PLUS_EnviaBloco", {port, block});
}

int SimulatedDevice::PLUS_Ejeta(int port)
{
    return record("PLUS_Ejeta", {port});
}

int SimulatedDevice::PLUS_Fecha(int port)
{
    return record("PLUS_Fecha", {port});
}

int SimulatedDevice::PLUS_UltimoErro(int port)
{
    // Defaults to 0 instead of 1, and chronosErrorText maps 0 to its success message.
    return record("PLUS_UltimoErro", {port}, 0);
}

int SimulatedDevice::Imprecheq_Abre(int port)
{
    return record("Imprecheq_Abre", {port});
}

int SimulatedDevice::Imprecheq_CampoCheque(int channel, int field, const QString &text)
{
    return record("Imprecheq_CampoCheque", {channel, field, text});
}

int SimulatedDevice::Imprecheq_ImprimeCheque(int channel)
{
    return record("Imprecheq_ImprimeCheque", {channel});
}

int SimulatedDevice::Imprecheq_Fecha(int channel)
{
    return record("Imprecheq_Fecha", {channel});
}

int SimulatedDevice::ecfChequeDPrint300(int bank, const QString &value, const QString &payee, const QString &city,
                                        const QString &date, const QString &message, const QString &currency,
                                        const QString &currencyPlural)
{
    // Defaults to 0, which the ImpreCheq interface treats as printed.
    return record("ecfChequeDPrint300", {bank, value, payee, city, date, message, currency, currencyPlural}, 0);
}

int SimulatedDevice::NSCheq_ChangePort(char code)
{
    // The single code character is recorded as a one-character text.
    return record("NSCheq_ChangePort", {QString(QLatin1Char(code))});
}

int SimulatedDevice::cmdsSendEndosso(const QString &line)
{
    return record("cmdsSendEndosso", {line});
}

int SimulatedDevice::IniComm(const QString &settings)
{
    return record("IniComm", {settings});
}

int SimulatedDevice::EnvComm(const QString &command)
{
    return record("EnvComm", {command});
}

int SimulatedDevice::RecComm(int timeout, QByteArray &answer)
{
    const int result = record("RecComm", {timeout});
    // The configured answer is handed back only on a nonzero result. A programmed 0 leaves answer
    // empty, as a read with no answer would.
    answer = result ? m_answer : QByteArray();
    return result;
}

int SimulatedDevice::EndComm()
{
    return record("EndComm", {});
}

int SimulatedDevice::habilita_paralela(const QString &port)
{
    return record("habilita_paralela", {port});
}

int SimulatedDevice::transmite(const QString &command, qint32 &status)
{
    // status is set to 0 whatever result is recorded or programmed.
    status = 0;
    return record("transmite", {command});
}

int SimulatedDevice::recebe(int timeout, QByteArray &answer)
{
    const int result = record("recebe", {timeout});
    // As with RecComm, a result of 0 leaves answer empty, and any other result returns the
    // configured answer.
    answer = result ? m_answer : QByteArray();
    return result;
}

int SimulatedDevice::desabilita_paralela()
{
    // Like every operation, it returns 1 unless the station programmed other results for it.
    return record("desabilita_paralela", {});
}

} // namespace kivo
