#pragma once

#include "MakerLibraries.h"

#include <QHash>
#include <QList>
#include <QString>

#include <variant>

namespace kivo {

// A printer that accepts everything: every library operation answers success (or the
// results the station programs, to rehearse failures) and everything sent is written to a
// spool folder, so staff can train and check a layout without spoiling cheques.
//
// Spool folder contents:
//   transcricao.txt  one line per call, `Operation(arguments) = result`, and one line per
//                    port write, `PORT << hex bytes`, in the order they happened (UTF-8);
//   <PORT>.prn       the raw bytes written to each port, appended.
class SimulatedDevice final : public MakerLibraries {
public:
    static constexpr const char *TranscriptFileName = "transcricao.txt";

    // programmedResults: per operation name, the results of its successive calls; the last
    // one repeats. answer: the text a Perto Chek gives to RecComm and recebe.
    SimulatedDevice(QString spoolFolder, QHash<QString, QList<int>> programmedResults = {},
                    QByteArray answer = "SIMULADOR");

    // The name of every operation, for the results a station file programs.
    static const QList<const char *> &operations();

    QString transcriptPath() const;
    QString portFilePath(const QString &port) const;
    void recordPortWrite(const QString &port, const QByteArray &bytes);

    int Bematech_DP_IniciaPorta(const QString &port) override;
    int Bematech_DP_FechaPorta() override;
    int Bematech_DP_ImprimeCheque(const QString &bank, const QString &value, const QString &payee,
                                  const QString &city, const QString &date, const QString &message) override;
    int Bematech_DP_ImprimeCopiaCheque() override;
    int Bematech_DP_TravaDocumento(int hold) override;
    int Bematech_DP_ImprimeTexto(const QString &text, int flag) override;
    int Bematech_DP_EnviaComando(const QByteArray &command) override;
    int Bematech_DP_ReinicializaConfiguracao() override;
    int Bematech_DP_CancelaRelatorio(const QString &which) override;

    int PLUS_AbreEx(int port, int speed, int parity, int dataBits, int stopBits) override;
    int PLUS_Abre(int port) override;
    int PLUS_ProgramaBancos(int port, int bank, const QString &bankName) override;
    int PLUS_CampoCheque(int port, int field, const QString &text) override;
    int PLUS_ImprimeCheque(int port) override;
    int PLUS_EnviaBloco(int port, const QString &block) override;
    int PLUS_Ejeta(int port) override;
    int PLUS_Fecha(int port) override;
    int PLUS_UltimoErro(int port) override;

    int Imprecheq_Abre(int port) override;
    int Imprecheq_CampoCheque(int channel, int field, const QString &text) override;
    int Imprecheq_ImprimeCheque(int channel) override;
    int Imprecheq_Fecha(int channel) override;

    int ecfChequeDPrint300(int bank, const QString &value, const QString &payee, const QString &city,
                           const QString &date, const QString &message, const QString &currency,
                           const QString &currencyPlural) override;

    int NSCheq_ChangePort(char code) override;
    int cmdsSendEndosso(const QString &line) override;

    int IniComm(const QString &settings) override;
    int EnvComm(const QString &command) override;
    int RecComm(int timeout, QByteArray &answer) override;
    int EndComm() override;

    int habilita_paralela(const QString &port) override;
    int transmite(const QString &command, qint32 &status) override;
    int recebe(int timeout, QByteArray &answer) override;
    int desabilita_paralela() override;

private:
    using Argument = std::variant<int, QString>;
    int record(const char *operation, std::initializer_list<Argument> arguments, int success = 1);
    void appendLine(const QString &line);

    QString m_spoolFolder;
    QHash<QString, QList<int>> m_programmed;
    QByteArray m_answer;
};

} // namespace kivo
