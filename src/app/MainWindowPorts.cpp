// The main window's part in the station's ports: the Bematech printer's port opened at start
// and from the menus, the port and printer keys of the station file, and leaving with the
// port released.
#include "TFrmPrincipalChq.h"

#include "BematechInstallCheck.h"
#include "BematechPort.h"
#include "StartArguments.h"
#include "StationPortStart.h"
#include "TConfImpre.h"
#include "context/AppContext.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "devices/Devices.h"
#include "settings/IniFile.h"

namespace kivo {

namespace {
// The one station-file section that every key here is read from and written to.
const QString Section = QStringLiteral("Cheque");
} // namespace

void TFrmPrincipalChq::startStationPorts()
{
    // m_stationFileExisted was taken before anything could create the file, so a missing file
    // means a new station with no port chosen yet.
    if (!m_stationFileExisted) {
        m_context.prompt->show(QStringLiteral("Validação"),
                               QStringLiteral("Porta de Comunicação com Impressora Bematech DP20 Desconfigurada"),
                               PromptIcon::Information);
        // The new station file gets the port keys, empty. An existing one keeps its own: the
        // serial printers' port is the user's choice on the issuing screen.
        SalvaPorta(QString());
        return;
    }
    IniFile station(ChequeSettingsFile);
    const QString port = station.readString(Section, QStringLiteral("Porta"));
    ConfiguredPrinter = station.readString(Section, QStringLiteral("ImpPadrao"));
    // StationPortStart decides, from the stored port and printer, which item to tick and which of
    // the steps below to run.
    const StationPortStart start = StationPortStart::from(port, ConfiguredPrinter);
    for (QAction *item : std::as_const(mainPortItems))
        item->setChecked(item->text() == start.tickedPort);
    if (start.showsPrinter)
        showConfiguredPrinter();
    if (start.opensBematechPort)
        IniciaPorta(port); // ticks its port, "Nenhuma" too
    if (start.checksBematechLibrary)
        checkBematechInstallation();
}

void TFrmPrincipalChq::showConfiguredPrinter()
{
    lblImpressora->setText(QStringLiteral("Impressora Configurada: ") + ConfiguredPrinter);
}

void TFrmPrincipalChq::checkBematechInstallation()
{
    // An empty string means every required file was found; otherwise it holds the message to show.
    const QString missing = missingBematechFiles(m_context.devices->settings(), *m_context.environment);
    if (missing.isEmpty())
        return;
    m_context.prompt->show(QStringLiteral("Validação"), missing, PromptIcon::Warning);
    disableIssuing();
}

void TFrmPrincipalChq::disableIssuing()
{
    btnEmitirCheque->setEnabled(false);
    btnCadastroBancos->setEnabled(false);
    mnImpressao->menuAction()->setEnabled(false);
    mnProgramacao->menuAction()->setEnabled(false);
}

BematechPort &TFrmPrincipalChq::bematech()
{
    // Created on first use and kept for the window's life; the start arguments are read only once,
    // here.
    if (!m_bematech)
        m_bematech = std::make_unique<BematechPort>(*m_context.devices, *m_context.prompt,
                                                    StartArguments::read(m_context.environment->arguments()).forPaymentOrder);
    return *m_bematech;
}

int TFrmPrincipalChq::BematechResult() const
{
    // Reads without creating the port, so it reports 0 before any Bematech action.
    return m_bematech ? m_bematech->BematechResult : 0;
}

void TFrmPrincipalChq::IniciaPorta(const QString &port)
{
    bematech().IniciaPorta(port);
    for (QAction *item : std::as_const(mainPortItems))
        item->setChecked(item->text() == port);
    // Any port but NoPort counts as in use, and the four Bematech submenus follow it.
    const bool portInUse = port != QLatin1String(BematechPort::NoPort);
    for (QMenu *menu : std::as_const(bematechMenus))
        menu->menuAction()->setEnabled(portInUse);
}

void TFrmPrincipalChq::SalvaPorta(const QString &port)
{
    // The same port is written under two keys, Porta and PortaSerial; an empty port writes both
    // keys empty.
    IniFile(ChequeSettingsFile)
        .writeStrings(Section, {{QStringLiteral("Porta"), port}, {QStringLiteral("PortaSerial"), port}});
}

void TFrmPrincipalChq::choosePort(const QString &port)
{
    // Opens before saving, so a port whose opening throws is not saved.
    IniciaPorta(port);
    SalvaPorta(port);
}

void TFrmPrincipalChq::leaveWithPortRelease()
{
    // close runs only when the port reports that it was released; otherwise the window stays open.
    if (bematech().releaseForExit())
        close();
}

void TFrmPrincipalChq::chooseMatrixPrinter()
{
    TConfImpre dialog(this);
    // A cancelled dialog leaves the label and the station file unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return;
    ConfiguredPrinter = dialog.cbImpressora->currentText();
    showConfiguredPrinter();
    IniFile(ChequeSettingsFile).writeString(Section, QStringLiteral("PortaMatrix"), ConfiguredPrinter);
}

} // namespace kivo
