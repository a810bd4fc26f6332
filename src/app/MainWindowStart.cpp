// The main window's start: the station file and the database when it is made, the entity,
// the status bar and the station's ports when it shows.
#include "TFrmPrincipalChq.h"

#include "ContinuousForm.h"
#include "StartArguments.h"
#include "TFrmConectando.h"
#include "UserEntity.h"
#include "Version.h"
#include "context/AppContext.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "module/TDM.h"
#include "module/UnhandledErrorHandler.h"
#include "settings/IniFile.h"
#include "settings/LocateSettingsFolder.h"

#include <QLocale>

namespace kivo {

namespace {
const QString StationFileName = QStringLiteral("ParamCheque.ini");

// A station without the layout of bank 001 is offered the treasury's layout in memory;
// nothing is stored.
void offerTreasuryLayout(CachedTable &layout)
{
    layout.append();
    const std::pair<const char *, QVariant> treasury[] = {
        {"BANCO", QStringLiteral("000")}, {"NOME", QStringLiteral("TESOURARIA")},
        {"TOP1", 7.76},   {"TOP2", 11.38},  {"TOP3", 21.43}, {"TOP4", 29.9},   {"TOP5", 29.9},
        {"TOP6", 29.9},   {"TOP7", 29.9},   {"LEFT1", 152.66}, {"LEFT2", 14.55}, {"LEFT3", 17.73},
        {"LEFT4", 94.72}, {"LEFT5", 122.5}, {"LEFT6", 136.26}, {"LEFT7", 160.6}};
    for (const auto &[column, value] : treasury)
        layout.setValue(QLatin1String(column), value);
    layout.post();
}
} // namespace

void TFrmPrincipalChq::FormCreate()
{
    const Environment &environment = *m_context.environment;
    if (!StartArguments::read(environment.arguments()).startedBySuite) {
        m_context.prompt->show(QStringLiteral("Atenção"),
                               QStringLiteral("Este programa só pode ser executado pelo Módulo Contas !"),
                               PromptIcon::Error);
        // Not started by the suite: nothing of the station or the database is touched.
        m_endRequested = true;
        return;
    }
    TFrmConectando waiting;
    waiting.show();
    waiting.repaint();
    ChequeSettingsFile = IniFile::pathIn(LocateSettingsFolder(environment, StationFileName), StationFileName);
    // Writing the continuous form below creates a missing file: whether the station had one
    // is known only now.
    m_stationFileExisted = IniFile(ChequeSettingsFile).exists();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); // dates as dd/mm/yyyy

    // The first dataset opened connects to the database.
    try {
        m_dm.openLayout();
        if (m_dm.cdsLayoutChq.isEmpty())
            offerTreasuryLayout(m_dm.cdsLayoutChq);
    } catch (...) {
        // Without a connection no screen can work: the program entry ends with the reason.
        if (!m_dm.isConnected())
            throw;
        reportCreationError(); // a damaged layout row spoils only what reads it
    }
    m_dm.cdsLayoutChq.close();
    waiting.close();
    try {
        ContinuousForm::writeDefaultsWhenMissing(ChequeSettingsFile);
    } catch (...) {
        reportCreationError(); // the form settings are asked for again at the next start
    }
}

void TFrmPrincipalChq::reportCreationError()
{
    UnhandledErrorHandler::handle(this, std::current_exception());
}

void TFrmPrincipalChq::FormShow()
{
    const Environment &environment = *m_context.environment;
    m_dm.MultiEntity = environment.userValue(QStringLiteral("MULT")).toString() == QLatin1String("SIM");
    m_dm.EntityCode = environment.userValue(QStringLiteral("EMPRESA")).toString();
    if (m_dm.MultiEntity) {
        m_dm.qrEntidade.setParams({m_dm.EntityCode.toInt()});
        m_dm.open(m_dm.qrEntidade);
        if (m_dm.qrEntidade.isEmpty()) {
            lblEntidade->clear();
            m_dm.MultiEntity = false;
        } else {
            lblEntidade->setText(m_dm.qrEntidade.value(QStringLiteral("EMPRESA")).toString() + QStringLiteral(". ")
                                 + m_dm.qrEntidade.value(QStringLiteral("NOME")).toString());
        }
        m_dm.qrEntidade.close();
    }

    m_dm.open(m_dm.qrCliente);
    const QString version = QString::fromLatin1(ProgramVersion);
    stbAno->setText(QStringLiteral("Ano ") + m_dm.qrCliente.value(QStringLiteral("MEXER")).toString());
    stbEntidade->setText(m_dm.qrCliente.value(QStringLiteral("CLNT1")).toString());
    stbVersao->setText(QStringLiteral("Versão : ") + version);
    m_dm.qrCliente.close();
    setWindowTitle(QStringLiteral("Impressão de Cheques   -    Versão : ") + version);

    startStationPorts();
    const QString noEntity = UserEntity::missingMessage(m_dm.EntityCode);
    if (!noEntity.isEmpty()) {
        m_context.prompt->show(QStringLiteral("Validação"), noEntity, PromptIcon::Warning);
        disableIssuing();
        return;
    }
    if (StartArguments::read(environment.arguments()).opensIssuingScreen)
        openIssuingScreen();
}

} // namespace kivo
