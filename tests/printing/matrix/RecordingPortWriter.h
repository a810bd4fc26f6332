#pragma once

#include "Error.h"
#include "matrix/MatrixPortWriter.h"

#include <QList>
#include <utility>

namespace kivo::test {

// Keeps what each write sent; a port named in failingPort refuses like a missing device.
class RecordingPortWriter final : public MatrixPortWriter {
public:
    void write(const QString &port, const QByteArray &bytes) override
    {
        if (port == failingPort)
            throw Error(QStringLiteral("Erro ao abrir a porta ") + port);
        writes.append({port, bytes});
    }

    QString failingPort;
    QList<std::pair<QString, QByteArray>> writes;
};

} // namespace kivo::test
