/*
 * Declares the implementation of MakerLibraries that loads the makers' files at run time, with one
 * LibraryBinding per file and each function forwarding to its own file. Most functions report an
 * unusable library as 0, which callers read as failure. The two constants are the codes reported
 * instead by the two functions for which that reading does not hold: for ecfChequeDPrint300, 0
 * means printed.
 */
#pragma once

#include "LibraryBinding.h"
#include "MakerLibraries.h"
#include "MakerLibrary.h"

#include <QHash>

namespace kivo {

// The makers' own libraries, loaded at run time from the files the station names.
class BoundLibraries final : public MakerLibraries {
public:
    // Code shown when the SHALTER library cannot be called: "printer off line".
    static constexpr int ShalterUnavailable = 4;
    // Code given when CHRON32 cannot be called: "port was not opened".
    static constexpr int ChronosUnavailable = 1;

    // Takes a file name for each library from the map; a library with no entry falls back to its
    // default file name.
    explicit BoundLibraries(const QHash<MakerLibrary, QString> &fileNames);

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
    // answer receives the text of a 256-byte area, up to its first NUL.
    int RecComm(int timeout, QByteArray &answer) override;
    int EndComm() override;

    int habilita_paralela(const QString &port) override;
    // The library sets status through its address.
    int transmite(const QString &command, qint32 &status) override;
    int recebe(int timeout, QByteArray &answer) override;
    int desabilita_paralela() override;

private:
    // Each binding serves only the functions of its own file, and the Perto Chek serial and
    // parallel variants are bound as separate files.
    LibraryBinding m_bematech;
    LibraryBinding m_chronos;
    LibraryBinding m_imprecheq;
    LibraryBinding m_shalter;
    LibraryBinding m_nscheq;
    LibraryBinding m_pertoSerial;
    LibraryBinding m_pertoParallel;
};

} // namespace kivo
