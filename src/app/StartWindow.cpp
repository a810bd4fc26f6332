/*
 * Builds the start window's four labels, then in the constructor checks the launch argument,
 * locates ParamCheque.ini and opens the first dataset so that the database gets connected.
 * FormShow, called afterwards, reads the user's MULT and EMPRESA values into the data module. It
 * fills the entity label either from qrEntidade, when multi-entity, or from qrCliente, and shows
 * the year and version. Each query it opens is closed once read.
 */
#include "StartWindow.h"

#include "Version.h"
#include "context/AppContext.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "module/TDM.h"
#include "settings/IniFile.h"
#include "settings/LocateSettingsFolder.h"

#include <QVBoxLayout>

namespace kivo {

StartWindow::StartWindow(AppContext &context, TDM &dm, QWidget *parent)
    : QWidget(parent), m_context(context), m_dm(dm)
{
    setWindowTitle(QStringLiteral("Impressão de Cheques"));
    auto *layout = new QVBoxLayout(this);
    const auto label = [&](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        layout->addWidget(l);
        return l;
    };
    lblConexao = label("lblConexao");
    lblAno = label("lblAno");
    lblEntidade = label("lblEntidade");
    lblVersao = label("lblVersao");
    FormCreate();
}

void StartWindow::FormCreate()
{
    const QStringList args = m_context.environment->arguments();
    // A wrong or missing first argument only warns and sets the end flag. Construction goes on, so
    // the connection below is still made.
    if (args.value(0) != QLatin1String("ok")) {
        m_context.prompt->show(QStringLiteral("Atenção"),
                               QStringLiteral("Este programa só pode ser executado pelo Módulo Contas !"),
                               PromptIcon::Error);
        m_endRequested = true;
    }
    const QString iniName = QStringLiteral("ParamCheque.ini");
    ChequeSettingsFile = IniFile::pathIn(LocateSettingsFolder(*m_context.environment, iniName), iniName);

    // The first dataset opened connects to the database.
    m_dm.openLayout();
    // Only the connection is wanted here, so the layout dataset is closed straight after opening.
    m_dm.cdsLayoutChq.close();
    lblConexao->setText(QStringLiteral("Base de dados conectada."));
}

void StartWindow::FormShow()
{
    const Environment &env = *m_context.environment;
    m_dm.MultiEntity = env.userValue(QStringLiteral("MULT")).toString() == QLatin1String("SIM");
    m_dm.EntityCode = env.userValue(QStringLiteral("EMPRESA")).toString();
    if (m_dm.MultiEntity) {
        m_dm.qrEntidade.setParams({m_dm.EntityCode.toInt()});
        m_dm.open(m_dm.qrEntidade);
        // No row for the entity code: the label is cleared and the window falls back to
        // single-entity, so the client's CLNT1 fills the label below.
        if (m_dm.qrEntidade.isEmpty()) {
            lblEntidade->clear();
            m_dm.MultiEntity = false;
        } else {
            lblEntidade->setText(m_dm.qrEntidade.value(QStringLiteral("EMPRESA")).toString()
                                 + QStringLiteral(". ") + m_dm.qrEntidade.value(QStringLiteral("NOME")).toString());
        }
        m_dm.qrEntidade.close();
    }
    m_dm.open(m_dm.qrCliente);
    const QString version = QString::fromLatin1(ProgramVersion);
    lblAno->setText(QStringLiteral("Ano ") + m_dm.qrCliente.value(QStringLiteral("MEXER")).toString());
    if (!m_dm.MultiEntity)
        lblEntidade->setText(m_dm.qrCliente.value(QStringLiteral("CLNT1")).toString());
    lblVersao->setText(QStringLiteral("Versão : ") + version);
    m_dm.qrCliente.close();
    setWindowTitle(QStringLiteral("Impressão de Cheques   -    Versão : ") + version);
}

} // namespace kivo
