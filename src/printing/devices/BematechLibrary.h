#pragma once

#include <QByteArray>
#include <QString>

namespace kivo {

// BemaDP32.dll, the Bematech DP20 cheque printer.
// Results: 1 done, 0 communication error, -2 invalid parameter, -3 bank not in the printer's file.
class BematechLibrary {
public:
    virtual ~BematechLibrary() = default;
    virtual int Bematech_DP_IniciaPorta(const QString &port) = 0;
    virtual int Bematech_DP_FechaPorta() = 0;
    virtual int Bematech_DP_ImprimeCheque(const QString &bank, const QString &value, const QString &payee,
                                          const QString &city, const QString &date,
                                          const QString &message) = 0;
    virtual int Bematech_DP_ImprimeCopiaCheque() = 0;
    virtual int Bematech_DP_TravaDocumento(int hold) = 0;
    virtual int Bematech_DP_ImprimeTexto(const QString &text, int flag) = 0;
    // The command bytes, sent with a closing NUL.
    virtual int Bematech_DP_EnviaComando(const QByteArray &command) = 0;
    virtual int Bematech_DP_ReinicializaConfiguracao() = 0;
    virtual int Bematech_DP_CancelaRelatorio(const QString &which) = 0;
};

} // namespace kivo
