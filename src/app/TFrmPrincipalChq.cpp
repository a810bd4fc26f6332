#include "TFrmPrincipalChq.h"

#include "BannerPicture.h"
#include "BematechInstallCheck.h"
#include "BematechPort.h"
#include "ContinuousForm.h"
#include "FlatMenuStyle.h"
#include "TConfImpre.h"
#include "TFrmConectando.h"
#include "Version.h"
#include "context/AppContext.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "devices/Devices.h"
#include "module/TDM.h"
#include "module/UnhandledErrorHandler.h"
#include "settings/IniFile.h"
#include "settings/LocateSettingsFolder.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kivo {

namespace {
const QString Section = QStringLiteral("Cheque");
const QString StationFileName = QStringLiteral("ParamCheque.ini");
constexpr int HeaderHeight = 71;

QString secondArgument(const Environment &environment)
{
    return environment.arguments().value(1).trimmed().toUpper();
}
} // namespace

TFrmPrincipalChq::TFrmPrincipalChq(AppContext &context, TDM &dm, TdmRelatorios &reports, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_dm(dm), m_reports(reports),
      m_menuStyle(std::make_unique<FlatMenuStyle>())
{
    setObjectName(QStringLiteral("FrmPrincipalChq"));
    setWindowTitle(QStringLiteral("Impressão de Cheques"));
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(0xE6, 0xE9, 0xEA));

    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    buildHeader();
    outer->addWidget(pnlCabecalho);
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    buildShortcuts();
    body->addWidget(pnlAtalhos);
    body->addWidget(mdiArea, 1);
    outer->addLayout(body, 1);
    setCentralWidget(central);
    buildStatusBar();
    buildMainMenu();
    buildPopupMenu();
    FormCreate();
}

TFrmPrincipalChq::~TFrmPrincipalChq() = default;

void TFrmPrincipalChq::buildHeader()
{
    pnlCabecalho = new QFrame(this);
    pnlCabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    pnlCabecalho->setFixedHeight(HeaderHeight);
    pnlCabecalho->setStyleSheet(QStringLiteral(
        "#pnlCabecalho { background: black; }"
        "#pnlCabecalho QLabel { color: white; font-weight: bold; }"
        "#pnlCabecalho QPushButton { color: white; background: #1E3A40; border: 1px solid #4FB8B0;"
        " padding: 3px 8px; }"
        "#pnlCabecalho QPushButton:hover { background: #008080; }"));
    imgBanner = new QLabel(pnlCabecalho);
    imgBanner->setObjectName(QStringLiteral("imgBanner"));
    imgBanner->setPixmap(BannerPicture::banner(HeaderHeight));
    lblImpressora = new QLabel(pnlCabecalho);
    lblImpressora->setObjectName(QStringLiteral("lblImpressora"));
    lblEntidade = new QLabel(pnlCabecalho);
    lblEntidade->setObjectName(QStringLiteral("lblEntidade"));
    lblEntidade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblEntidade->hide();
    btnOcultarAtalhos = new QPushButton(QStringLiteral("Ocultar Botões de Atalho"), pnlCabecalho);
    btnOcultarAtalhos->setObjectName(QStringLiteral("btnOcultarAtalhos"));
    btnExibirAtalhos = new QPushButton(QStringLiteral("Exibir Botões de Atalho"), pnlCabecalho);
    btnExibirAtalhos->setObjectName(QStringLiteral("btnExibirAtalhos"));
    btnExibirAtalhos->hide();
    btnSair = new QPushButton(QStringLiteral("Sair"), pnlCabecalho);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setMinimumWidth(70);

    auto *labels = new QVBoxLayout;
    labels->addStretch();
    labels->addWidget(lblImpressora);
    labels->addWidget(lblEntidade);
    labels->addStretch();
    auto *layout = new QHBoxLayout(pnlCabecalho);
    layout->setContentsMargins(0, 0, 10, 0);
    layout->addWidget(imgBanner);
    layout->addSpacing(16);
    layout->addLayout(labels, 1);
    layout->addWidget(btnOcultarAtalhos);
    layout->addWidget(btnExibirAtalhos);
    layout->addSpacing(12);
    layout->addWidget(btnSair);

    connect(btnOcultarAtalhos, &QPushButton::clicked, this, [this] { setShortcutsVisible(false); });
    connect(btnExibirAtalhos, &QPushButton::clicked, this, [this] { setShortcutsVisible(true); });
    connect(btnSair, &QPushButton::clicked, this, &TFrmPrincipalChq::btnSairClick);
}

void TFrmPrincipalChq::buildShortcuts()
{
    pnlAtalhos = new QFrame(this);
    pnlAtalhos->setObjectName(QStringLiteral("pnlAtalhos"));
    pnlAtalhos->setFixedWidth(120);
    pnlAtalhos->setStyleSheet(QStringLiteral(
        "#pnlAtalhos { background: #336273; }"
        "#lblGrupoMenu { background: #1E3A40; color: white; font-weight: bold; padding: 4px; }"
        "#pnlAtalhos QToolButton { color: white; background: transparent; border: none; padding: 6px; }"
        "#pnlAtalhos QToolButton:hover { background: #4A7F8C; }"
        "#pnlAtalhos QToolButton:disabled { color: #8FA8B0; }"));
    auto *group = new QLabel(QStringLiteral("Menu"), pnlAtalhos);
    group->setObjectName(QStringLiteral("lblGrupoMenu"));
    const auto bigButton = [this](const char *name, const QString &caption, const QIcon &icon) {
        auto *button = new QToolButton(pnlAtalhos);
        button->setObjectName(QLatin1String(name));
        button->setText(caption);
        button->setIcon(icon);
        button->setIconSize(QSize(48, 48));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return button;
    };
    btnEmitirCheque = bigButton("btnEmitirCheque", QStringLiteral("Emitir Cheque"), BannerPicture::chequeIcon());
    btnCadastroBancos = bigButton("btnCadastroBancos", QStringLiteral("Cadastro Bancos"), BannerPicture::bankIcon());
    auto *layout = new QVBoxLayout(pnlAtalhos);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    layout->addSpacing(8);
    layout->addWidget(btnEmitirCheque);
    layout->addWidget(btnCadastroBancos);
    layout->addStretch();
    connect(btnEmitirCheque, &QToolButton::clicked, this, &TFrmPrincipalChq::openIssuingScreen);
    connect(btnCadastroBancos, &QToolButton::clicked, this, &TFrmPrincipalChq::openBankRegister);
}

void TFrmPrincipalChq::buildStatusBar()
{
    const auto panel = [this](const char *name, int width, const QString &text = {}) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        // The panels keep their widths unless their text needs more: none is cut.
        label->setMinimumWidth(width);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(label);
        return label;
    };
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    stbAno = panel("stbAno", 111);
    stbEntidade = panel("stbEntidade", 300);
    stbSistema = panel("stbSistema", 260, QStringLiteral("Emissão de Cheque - Korvane S/C Ltda. Software"));
    stbVersao = panel("stbVersao", 50);
}

void TFrmPrincipalChq::setShortcutsVisible(bool visible)
{
    pnlAtalhos->setVisible(visible);
    btnOcultarAtalhos->setVisible(visible);
    btnExibirAtalhos->setVisible(!visible);
}

void TFrmPrincipalChq::FormCreate()
{
    const Environment &environment = *m_context.environment;
    if (environment.arguments().value(0) != QLatin1String("ok")) {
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

    // The first dataset opened connects to the database. A station without the layout of
    // bank 001 is offered the treasury's layout in memory; nothing is stored.
    try {
        m_dm.openLayout();
        if (m_dm.cdsLayoutChq.isEmpty()) {
            m_dm.cdsLayoutChq.append();
            const std::pair<const char *, QVariant> treasury[] = {
                {"BANCO", QStringLiteral("000")}, {"NOME", QStringLiteral("TESOURARIA")},
                {"TOP1", 7.76},   {"TOP2", 11.38},  {"TOP3", 21.43}, {"TOP4", 29.9},   {"TOP5", 29.9},
                {"TOP6", 29.9},   {"TOP7", 29.9},   {"LEFT1", 152.66}, {"LEFT2", 14.55}, {"LEFT3", 17.73},
                {"LEFT4", 94.72}, {"LEFT5", 122.5}, {"LEFT6", 136.26}, {"LEFT7", 160.6}};
            for (const auto &[column, value] : treasury)
                m_dm.cdsLayoutChq.setValue(QLatin1String(column), value);
            m_dm.cdsLayoutChq.post();
        }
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

    IniFile station(ChequeSettingsFile);
    QString port;
    if (m_stationFileExisted) {
        port = station.readString(Section, QStringLiteral("Porta"));
        const QString printer = station.readString(Section, QStringLiteral("ImpPadrao"));
        // Only a serial port is ticked here; "Nenhuma" is ticked when a Bematech port is set up.
        for (QAction *item : std::as_const(mainPortItems))
            item->setChecked(item->text() == port && port.startsWith(QLatin1String("COM")));
        ConfiguredPrinter = printer;
        if (!printer.trimmed().isEmpty())
            showConfiguredPrinter();
        if (printer == QLatin1String("Bematech"))
            IniciaPorta(port);
        if (port.contains(QLatin1String("COM")))
            checkBematechInstallation();
    } else {
        m_context.prompt->show(QStringLiteral("Validação"),
                               QStringLiteral("Porta de Comunicação com Impressora Bematech DP20 Desconfigurada"),
                               PromptIcon::Information);
        // The new station file gets the port keys, empty. An existing one keeps its own: the
        // serial printers' port is the user's choice on the issuing screen.
        SalvaPorta(port);
    }

    const QString start = secondArgument(environment);
    if (start == QLatin1String("BAIXA") || start == QLatin1String("TRANSF") || start == QLatin1String("RECEITA"))
        openIssuingScreen();
}

void TFrmPrincipalChq::showConfiguredPrinter()
{
    lblImpressora->setText(QStringLiteral("Impressora Configurada: ") + ConfiguredPrinter);
}

void TFrmPrincipalChq::checkBematechInstallation()
{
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
    if (!m_bematech)
        m_bematech = std::make_unique<BematechPort>(*m_context.devices, *m_context.prompt,
                                                    secondArgument(*m_context.environment) == QLatin1String("BAIXA"));
    return *m_bematech;
}

int TFrmPrincipalChq::BematechResult() const
{
    return m_bematech ? m_bematech->BematechResult : 0;
}

void TFrmPrincipalChq::IniciaPorta(const QString &port)
{
    bematech().IniciaPorta(port);
    for (QAction *item : std::as_const(mainPortItems))
        item->setChecked(item->text() == port);
    const bool portInUse = port != QLatin1String(BematechPort::NoPort);
    for (QMenu *menu : std::as_const(bematechMenus))
        menu->menuAction()->setEnabled(portInUse);
}

void TFrmPrincipalChq::SalvaPorta(const QString &port)
{
    IniFile(ChequeSettingsFile)
        .writeStrings(Section, {{QStringLiteral("Porta"), port}, {QStringLiteral("PortaSerial"), port}});
}

void TFrmPrincipalChq::choosePort(const QString &port)
{
    IniciaPorta(port);
    SalvaPorta(port);
}

void TFrmPrincipalChq::leaveWithPortRelease()
{
    if (bematech().releaseForExit())
        close();
}

void TFrmPrincipalChq::btnSairClick()
{
    if (activeChild()) {
        closeChild();
        return;
    }
    close();
}

void TFrmPrincipalChq::chooseMatrixPrinter()
{
    TConfImpre dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ConfiguredPrinter = dialog.cbImpressora->currentText();
    showConfiguredPrinter();
    IniFile(ChequeSettingsFile).writeString(Section, QStringLiteral("PortaMatrix"), ConfiguredPrinter);
}

QWidget *TFrmPrincipalChq::activeChild() const
{
    return m_child && m_child->isVisible() ? m_child->widget() : nullptr;
}

bool TFrmPrincipalChq::closeChild()
{
    if (!m_child)
        return true;
    if (m_child->isVisible() && !m_child->close())
        return false;
    // Destroyed now rather than later: a screen closes the shared datasets it used when it is
    // destroyed, and the next screen may already have opened them.
    delete m_child.data();
    return true;
}

void TFrmPrincipalChq::openChild(const std::function<QWidget *()> &makeChild)
{
    if (!closeChild())
        return;
    setUpdatesEnabled(false);
    const auto drawAgain = qScopeGuard([this] { setUpdatesEnabled(true); });
    QWidget *child = makeChild();
    child->setAttribute(Qt::WA_DeleteOnClose);
    m_child = mdiArea->addSubWindow(child);
    m_child->setAttribute(Qt::WA_DeleteOnClose);
    child->installEventFilter(this);
    m_child->showMaximized();
}

bool TFrmPrincipalChq::eventFilter(QObject *watched, QEvent *event)
{
    // A child that hides itself (Escape, its own close) closes its frame too, or an empty
    // frame would stay behind. A minimised frame hides its child without closing it.
    if (event->type() == QEvent::Hide && m_child && watched == m_child->widget()
        && m_child->widget()->isHidden() && !(m_child->windowState() & Qt::WindowMinimized))
        m_child->close();
    return QMainWindow::eventFilter(watched, event);
}

void TFrmPrincipalChq::closeEvent(QCloseEvent *event)
{
    if (closeChild())
        event->accept();
    else
        event->ignore();
}

void TFrmPrincipalChq::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->popup(event->globalPos());
}

} // namespace kivo
