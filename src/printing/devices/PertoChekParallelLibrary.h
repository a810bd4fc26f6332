#pragma once

#include <QByteArray>
#include <QString>

namespace kivo {

// PertoChekPar.dll, the Perto Chek on a parallel port.
class PertoChekParallelLibrary {
public:
    virtual ~PertoChekParallelLibrary() = default;
    virtual int habilita_paralela(const QString &port) = 0;
    virtual int transmite(const QString &command, qint32 &status) = 0;
    virtual int recebe(int timeout, QByteArray &answer) = 0;
    virtual int desabilita_paralela() = 0;
};

} // namespace kivo
