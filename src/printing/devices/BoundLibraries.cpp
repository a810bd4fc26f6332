/*
 * Implements each maker-library function by calling the export of the same name through one
 * LibraryBinding per library file. Every text argument is converted to Windows-1252 bytes, and
 * every integer is passed as qint32. File names come from the station's map, or from each
 * library's default name when the map lacks one. Perto Chek calls that exchange text use fixed
 * 256-byte areas: settings are copied in with room left for a closing NUL, and answers are read
 * back up to their first NUL.
 */
#include "BoundLibraries.h"

#include "Windows1252.h"

#include <array>
#include <cstring>

namespace kivo {

namespace {

// The answer and settings areas the Perto Chek libraries read and fill.
using ByteArea = std::array<char, 256>;

// Copies at most 255 bytes, so the zeroed last byte always ends the text; a 300-byte settings
// string keeps only its first 255 bytes.
ByteArea areaHolding(const QByteArray &text)
{
    ByteArea area{};
    std::memcpy(area.data(), text.constData(), std::min<qsizetype>(text.size(), area.size() - 1));
    return area;
}

// Reads up to the first NUL, or all 256 bytes when the area holds none, so the read never goes
// past the area.
QByteArray textIn(const ByteArea &area)
{
    return QByteArray(area.data(), qsizetype(strnlen(area.data(), area.size())));
}

// The default from makerLibraryInfo is used only when the library has no key in the map; an entry
// that is present is used as given, even when it is empty.
QString fileNameOf(const QHash<MakerLibrary, QString> &fileNames, MakerLibrary library)
{
    return fileNames.value(library, QString::fromLatin1(makerLibraryInfo(library).fileName));
}

} // namespace

BoundLibraries::BoundLibraries(const QHash<MakerLibrary, QString> &fileNames)
    : m_bematech(fileNameOf(fileNames, MakerLibrary::BemaDP32)),
      m_chronos(fileNameOf(fileNames, MakerLibrary::CHRON32)),
      m_imprecheq(fileNameOf(fileNames, MakerLibrary::Imprecheq)),
      m_shalter(fileNameOf(fileNames, MakerLibrary::dll32phi)),
      m_nscheq(fileNameOf(fileNames, MakerLibrary::nscheq)),
      m_pertoSerial(fileNameOf(fileNames, MakerLibrary::pertochekser)),
      m_pertoParallel(fileNameOf(fileNames, MakerLibrary::PertoChekPar))
{
}

// The converted QByteArray is a temporary that lives until the end of the full expression holding
// the call, so the pointer stays valid while the export runs but must not be kept afterwards.
#define KIVO_TEXT(argument) toWindows1252(argument).constData()

int BoundLibraries::Bematech_DP_IniciaPorta(const QString &port)
{
    return m_bematech.call("Bematech_DP_IniciaPorta", 0, KIVO_TEXT(port));
}

int BoundLibraries::Bematech_DP_FechaPorta()
{
    return m_bematech.call("Bematech_DP_FechaPorta", 0);
}

int BoundLibraries::Bematech_DP_ImprimeCheque(const QString &bank, const QString &value, const QString &payee,
                                              const QString &city, const QString &date, const QString &message)
{
    return m_bematech.call("Bematech_DP_ImprimeCheque", 0, KIVO_TEXT(bank), KIVO_TEXT(value), KIVO_TEXT(payee),
                           KIVO_TEXT(city), KIVO_TEXT(date), KIVO_TEXT(message));
}

int BoundLibraries::Bematech_DP_ImprimeCopiaCheque()
{
    return m_bematech.call("Bematech_DP_ImprimeCopiaCheque", 0);
}

int BoundLibraries::Bematech_DP_TravaDocumento(int hold)
{
    // Every integer is cast to qint32, so each argument has a fixed 32-bit width whatever the
    // platform's int is.
    return m_bematech.call("Bematech_DP_TravaDocumento", 0, qint32(hold));
}

int BoundLibraries::Bematech_DP_ImprimeTexto(const QString &text, int flag)
{
    return m_bematech.call("Bematech_DP_ImprimeTexto", 0, KIVO_TEXT(text), qint32(flag));
}

int BoundLibraries::Bematech_DP_EnviaComando(const QByteArray &command)
{
    // The command goes as raw bytes with no text conversion; constData's array ends with a NUL,
    // which supplies the closing NUL the interface asks for.
    return m_bematech.call("Bematech_DP_EnviaComando", 0, command.constData());
}

int BoundLibraries::Bematech_DP_ReinicializaConfiguracao()
{
    return m_bematech.call("Bematech_DP_ReinicializaConfiguracao", 0);
}

int BoundLibraries::Bematech_DP_CancelaRelatorio(const QString &which)
{
    return m_bematech.call("Bematech_DP_CancelaRelatorio", 0, KIVO_TEXT(which));
}

int BoundLibraries::PLUS_AbreEx(int port, int speed, int parity, int dataBits, int stopBits)
{
    return m_chronos.call("PLUS_AbreEx", 0, qint32(port), qint32(speed), qint32(parity), qint32(dataBits),
                          qint32(stopBits));
}

int BoundLibraries::PLUS_Abre(int port)
{
    return m_chronos.call("PLUS_Abre", 0, qint32(port));
}

int BoundLibraries::PLUS_ProgramaBancos(int port, int bank, const QString &bankName)
{
    return m_chronos.call("PLUS_ProgramaBancos", 0, qint32(port), qint32(bank), KIVO_TEXT(bankName));
}

int BoundLibraries::PLUS_CampoCheque(int port, int field, const QString &text)
{
    return m_chronos.call("PLUS_CampoCheque", 0, qint32(port), qint32(field), KIVO_TEXT(text));
}

int BoundLibraries::PLUS_ImprimeCheque(int port)
{
    return m_chronos.call("PLUS_ImprimeCheque", 0, qint32(port));
}

int BoundLibraries::PLUS_EnviaBloco(int port, const QString &block)
{
    return m_chronos.call("PLUS_EnviaBloco", 0, qint32(port), KIVO_TEXT(block));
}

int BoundLibraries::PLUS_Ejeta(int port)
{
    return m_chronos.call("PLUS_Ejeta", 0, qint32(port));
}

int BoundLibraries::PLUS_Fecha(int port)
{
    return m_chronos.call("PLUS_Fecha", 0, qint32(port));
}

int BoundLibraries::PLUS_UltimoErro(int port)
{
    // Passes ChronosUnavailable where the other Chronos calls pass 0, so the error lookup gets a
    // code of its own when the library cannot be called.
    return m_chronos.call("PLUS_UltimoErro", ChronosUnavailable, qint32(port));
}

int BoundLibraries::Imprecheq_Abre(int port)
{
    return m_imprecheq.call("Imprecheq_Abre", 0, qint32(port));
}

int BoundLibraries::Imprecheq_CampoCheque(int channel, int field, const QString &text)
{
    return m_imprecheq.call("Imprecheq_CampoCheque", 0, qint32(channel), qint32(field), KIVO_TEXT(text));
}

int BoundLibraries::Imprecheq_ImprimeCheque(int channel)
{
    return m_imprecheq.call("Imprecheq_ImprimeCheque", 0, qint32(channel));
}

int BoundLibraries::Imprecheq_Fecha(int channel)
{
    return m_imprecheq.call("Imprecheq_Fecha", 0, qint32(channel));
}

int BoundLibraries::ecfChequeDPrint300(int bank, const QString &value, const QString &payee, const QString &city,
                                       const QString &date, const QString &message, const QString &currency,
                                       const QString &currencyPlural)
{
    // The fallback is ShalterUnavailable rather than 0, because for this function 0 means printed
    // (see printShalter); a fallback of 0 would read as success.
    return m_shalter.call("ecfChequeDPrint300", ShalterUnavailable, qint32(bank), KIVO_TEXT(value),
                          KIVO_TEXT(payee), KIVO_TEXT(city), KIVO_TEXT(date), KIVO_TEXT(message),
                          KIVO_TEXT(currency), KIVO_TEXT(currencyPlural));
}

int BoundLibraries::NSCheq_ChangePort(char code)
{
    // The char is passed as it is, with no text conversion.
    return m_nscheq.call("NSCheq_ChangePort", 0, code);
}

int BoundLibraries::cmdsSendEndosso(const QString &line)
{
    return m_nscheq.call("cmdsSendEndosso", 0, KIVO_TEXT(line));
}

int BoundLibraries::IniComm(const QString &settings)
{
    // The settings go to the library as a writable copy inside an area, not as the converted bytes
    // themselves, and that copy is limited to 255 bytes.
    ByteArea area = areaHolding(toWindows1252(settings));
    return m_pertoSerial.call("IniComm", 0, area.data());
}

int BoundLibraries::EnvComm(const QString &command)
{
    return m_pertoSerial.call("EnvComm", 0, KIVO_TEXT(command));
}

int BoundLibraries::RecComm(int timeout, QByteArray &answer)
{
    ByteArea area{};
    // The area starts zeroed, so when the library writes nothing the answer comes back empty. The
    // answer is taken whatever the result code is.
    const int result = m_pertoSerial.call("RecComm", 0, qint32(timeout), area.data());
    answer = textIn(area);
    return result;
}

int BoundLibraries::EndComm()
{
    return m_pertoSerial.call("EndComm", 0);
}

int BoundLibraries::habilita_paralela(const QString &port)
{
    return m_pertoParallel.call("habilita_paralela", 0, KIVO_TEXT(port));
}

int BoundLibraries::transmite(const QString &command, qint32 &status)
{
    // The address of status is passed so the library can set it in place.
    return m_pertoParallel.call("transmite", 0, KIVO_TEXT(command), &status);
}

int BoundLibraries::recebe(int timeout, QByteArray &answer)
{
    ByteArea area{};
    // Uses the same zeroed area and NUL-bounded read as RecComm.
    const int result = m_pertoParallel.call("recebe", 0, qint32(timeout), area.data());
    answer = textIn(area);
    return result;
}

int BoundLibraries::desabilita_paralela()
{
    return m_pertoParallel.call("desabilita_paralela", 0);
}

#undef KIVO_TEXT

} // namespace kivo
