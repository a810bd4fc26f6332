#include "MatrixPrinter.h"

#include "EscPCommandSet.h"
#include "EscPEncoder.h"
#include "MatrixPreviewDialog.h"
#include "devices/Devices.h"
#include "devices/Port.h"

namespace kivo {

MatrixPrinter::MatrixPrinter(Devices &devices, RawSystemPrinter systemPrinter)
    : m_devices(devices)
    , m_systemPrinter(std::move(systemPrinter))
{
}

EscPCommandSet MatrixPrinter::commandSet() const
{
    return m_setup.customModel ? EscPCommandSet::customEpson() : EscPCommandSet::epson();
}

JobResult MatrixPrinter::deliver(const MatrixPage &page, const MatrixDelivery &delivery)
{
    if (!delivery.preview) {
        print(page, delivery.route);
        return JobResult::Sent;
    }
    // The preview accepts itself only after its print action has sent the job.
    MatrixPreviewDialog preview(page, delivery, *this);
    return preview.exec() == QDialog::Accepted ? JobResult::Sent : JobResult::Cancelled;
}

void MatrixPrinter::print(const MatrixPage &page, MatrixDelivery::Route route)
{
    const QByteArray bytes = encodeEscP(page, commandSet());
    if (route == MatrixDelivery::Route::Port)
        m_devices.openPort(m_setup.port)->write(bytes);
    else
        m_systemPrinter.print(m_setup.systemPrinter, bytes, QStringLiteral("Cheque"));
}

} // namespace kivo
