/*
 * Encodes a page with the command set chosen by the set-up and sends the bytes to a port or to a
 * system printer. When the delivery asks for it, the page goes through the preview first.
 */
#include "MatrixPrinter.h"

#include "EscPCommandSet.h"
#include "EscPEncoder.h"
#include "MatrixPreviewDialog.h"
#include "devices/Devices.h"
#include "devices/Port.h"
#include "settings/IniFile.h"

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
    // Closing the preview without using its print action counts as cancelled.
    return preview.exec() == QDialog::Accepted ? JobResult::Sent : JobResult::Cancelled;
}

QString MatrixPrinter::stationPrinter() const
{
    if (!m_setup.systemPrinter.isEmpty())
        return m_setup.systemPrinter;
    // With no chosen printer and no station file, the name is empty, which sends the job to the
    // set-up's port.
    const QString &stationFile = m_devices.settings().stationFile;
    return stationFile.isEmpty()
        ? QString()
        : IniFile(stationFile).readString(QStringLiteral("Cheque"), QStringLiteral("PortaMatrix")).trimmed();
}

void MatrixPrinter::print(const MatrixPage &page, MatrixDelivery::Route route)
{
    const QByteArray bytes = encodeEscP(page, commandSet());
    QString port = m_setup.port;
    // The Port route ignores any station printer and always writes to the set-up's port.
    if (route == MatrixDelivery::Route::SystemPrinter) {
        const QString printer = stationPrinter();
        // A name that matches one of the station's ports, whatever its case, is treated as that
        // port: "lpt1" becomes "LPT1" and receives the raw bytes.
        if (m_devices.settings().ports.contains(printer.toUpper())) {
            port = printer.toUpper();
        } else if (!printer.isEmpty()) {
            m_systemPrinter.print(printer, bytes, QStringLiteral("Cheque"));
            return;
        }
    }
    m_devices.openPort(port)->write(bytes);
}

} // namespace kivo
