// The main window's menus: the main menu and the window's pop-up menu.
#include "TFrmPrincipalChq.h"

#include "BematechPort.h"
#include "FlatMenuStyle.h"

#include <QMenuBar>

namespace kivo {

namespace {

// Holds the menu style and stamps it on each menu it creates; every helper sets an object name so
// that menuItem can later find the result by that name.
struct MenuBuilder {
    QStyle *style;

    // A widget's style doesn't pass to its child widgets, and menus pop up as windows of their
    // own, so each menu is given the flat style here instead of inheriting it.
    QMenu *menu(QWidget *parent, const char *name, const QString &title) const
    {
        auto *m = new QMenu(title, parent);
        m->setObjectName(QLatin1String(name));
        m->setStyle(style);
        return m;
    }
    // Adds a titled submenu under parent; enabled and visible act on the submenu's own entry
    // action in the parent, so false greys or hides the entry while the submenu keeps its items.
    QMenu *submenu(QMenu *parent, const char *name, const QString &title, bool enabled = true,
                   bool visible = true) const
    {
        QMenu *m = menu(parent, name, title);
        parent->addMenu(m);
        m->menuAction()->setEnabled(enabled);
        m->menuAction()->setVisible(visible);
        return m;
    }
    // triggered is connected with the parent menu as context, so the slot stops being called once
    // that menu is destroyed; slots take no arguments and the checked flag is dropped.
    template <typename Slot>
    QAction *item(QMenu *parent, const char *name, const QString &text, Slot slot, bool enabled = true) const
    {
        QAction *a = parent->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, parent, slot);
        return a;
    }
    // An item the menus offer with no action of its own.
    QAction *inert(QMenu *parent, const char *name, const QString &text, bool enabled = true) const
    {
        QAction *a = parent->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(enabled);
        return a;
    }
};

// Each list ends with BematechPort::NoPort, so having no port is offered as an item; the main menu
// offers six serial ports, the pop-up four.
const char *const MainPorts[] = {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", BematechPort::NoPort};
const char *const PopupPorts[] = {"COM1", "COM2", "COM3", "COM4", BematechPort::NoPort};

} // namespace

// Builds six top-level menus, the first kept off the bar, and records the Bematech submenus and
// port items that IniciaPorta and startStationPorts later enable and tick.
void TFrmPrincipalChq::buildMainMenu()
{
    const MenuBuilder b{m_menuStyle.get()};
    // The bar needs the style as well, for its selected titles.
    menuBar()->setStyle(m_menuStyle.get());
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    mnCheque = b.menu(this, "mnCheque", QStringLiteral("C&heque"));
    QMenu *chequeBematech = b.submenu(mnCheque, "mnChequeBematech", QStringLiteral("Impressora Bematech"));
    b.inert(chequeBematech, "mnChequeEmpenhoBematech", QStringLiteral("Imprimir Cheque (Empenho)"), false);
    b.inert(chequeBematech, "mnChequeOrdemBematech", QStringLiteral("Imprimir Cheque (Ordem de Pagto)"), false);
    // Starts disabled; IniciaPorta in turn enables or greys the submenu that holds it.
    b.item(chequeBematech, "mnCopiaBematech", QStringLiteral("Imprimir Cópia do Cheque"),
           [this] { bematech().printCopy(); }, false);
    QMenu *chequeMatrix = b.submenu(mnCheque, "mnChequeMatricial",
                                    QStringLiteral("Impressora Matricial\\Jato de Tinta e Laser"));
    b.inert(chequeMatrix, "mnChequeEmpenhoMatricial", QStringLiteral("Imprime Cheque (Empenho)"));
    b.inert(chequeMatrix, "mnChequeOrdemMatricial", QStringLiteral("Imprime Cheque (Ordem de Pagto)"));
    QAction *leave = b.item(mnCheque, "mnSair", QStringLiteral("Sai&r"), [this] { leaveWithPortRelease(); });
    leave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    // An application-wide shortcut fires from any window of the program, child screens included.
    leave->setShortcutContext(Qt::ApplicationShortcut);
    // addMenu returns the menu's action on the bar; hiding that action keeps C&heque off the bar.
    menuBar()->addMenu(mnCheque)->setVisible(false);
    // Hidden with its menu, the shortcut still leaves the program.
    addAction(leave);

    mnProgramacao = b.menu(this, "mnProgramacao", QStringLiteral("&Programação"));
    // Disabled and hidden, this submenu and its six nameless inert items never show; the visible
    // Bematech submenu below is told apart by its object name.
    QMenu *unused = b.submenu(mnProgramacao, "mnProgBematechOculto", QStringLiteral("Impressora Bematech"), false, false);
    for (const char *text : {"Programa Banco", "Programa Moeda", "Desprograma Favorecido",
                             "Inclui Cidade e Favorecido no Arquivo INI", "Inclui e Altera Banco no Arquivo INI",
                             "Exclui Banco do Arquivo INI"})
        b.inert(unused, "", QString::fromUtf8(text));
    QMenu *progBematech = b.submenu(mnProgramacao, "mnProgBematech", QStringLiteral("Impressora Bematech"));
    b.item(progBematech, "mnEnviaComandos", QStringLiteral("Envia Comandos para a Impressora"),
           [this] { bematech().sendResetCommands(); });
    QMenu *cancel = b.submenu(progBematech, "mnCancelaRelatorio", QStringLiteral("Cancela Relatório"));
    b.item(cancel, "mnCancelaUltimo", QStringLiteral("Último Cheque Emitido"),
           [this] { bematech().cancelReport(QStringLiteral("U")); });
    b.item(cancel, "mnCancelaTodos", QStringLiteral("Todos os Cheques Emitidos"),
           [this] { bematech().cancelReport(QStringLiteral("*")); });
    menuBar()->addMenu(mnProgramacao);

    // The bank register and the books of leaves of the banks' accounts.
    mnCadastros = b.menu(this, "mnCadastros", QStringLiteral("Ca&dastros"));
    b.item(mnCadastros, "mnCadastroBancos", QStringLiteral("Cadastro de Bancos"), [this] { openBankRegister(); });
    b.item(mnCadastros, "mnTaloes", QStringLiteral("Talões de Cheques"), [this] { openChequeBooks(); });
    b.item(mnCadastros, "mnControleFolhas", QStringLiteral("Controle de Folhas de Cheques"), [this] { openLeafReport(); });
    menuBar()->addMenu(mnCadastros);

    mnRelatorios = b.menu(this, "mnRelatorios", QStringLiteral("Relatorios"));
    b.item(mnRelatorios, "mnRelacaoCheques", QStringLiteral("Relação de Cheques Impressos"),
           [this] { openPrintedCheques(); });
    menuBar()->addMenu(mnRelatorios);

    mnImpressao = b.menu(this, "mnImpressao", QStringLiteral("&Impressão"));
    QMenu *printBematech = b.submenu(mnImpressao, "mnImpBematech", QStringLiteral("Impressora Bematech"));
    b.inert(printBematech, "mnTextoComum", QStringLiteral("Texto Comum"), false);
    b.inert(printBematech, "mnTextoFormatado", QStringLiteral("Texto Formatado"), false);
    // Sits directly in the Impressão menu, beside the Bematech and Perto submenus.
    b.item(mnImpressao, "mnImprimirCheque", QStringLiteral("Imprimir cheque"), [this] { openIssuingScreen(); });
    QMenu *perto = b.submenu(mnImpressao, "mnPertoCheque", QStringLiteral("Impressora Perto Cheque 128Kb"));
    b.inert(perto, "mnLocalizaImpressos", QStringLiteral("Localiza Cheques Impressos"));
    b.inert(perto, "mnImprimeImpressos", QStringLiteral("Imprime Cheques Impressos"));
    menuBar()->addMenu(mnImpressao);

    mnConfiguracao = b.menu(this, "mnConfiguracao", QStringLiteral("&Configuração"));
    QMenu *confUnused = b.submenu(mnConfiguracao, "mnConfBematechOculto", QStringLiteral("Impressora Bematech"), false, false);
    b.inert(confUnused, "", QStringLiteral("Configura Impressora"));
    b.inert(confUnused, "", QStringLiteral("Configura Modelo Impressora"));
    QMenu *confBematech = b.submenu(mnConfiguracao, "mnConfBematech", QStringLiteral("Impressora Bematech"));
    b.item(confBematech, "mnReiniciaConfiguracao", QStringLiteral("Reinicia Configuração"),
           [this] { bematech().resetConfiguration(); });
    QMenu *ports = b.submenu(mnConfiguracao, "mnPortaComunicacao", QStringLiteral("Porta de Com&unicação"));
    // Choosing COM3 calls choosePort("COM3"): IniciaPorta opens the port, ticks only COM3 and
    // enables the Bematech submenus, then SalvaPorta writes COM3 to both Porta and PortaSerial.
    for (const char *port : MainPorts) {
        const QString name = QLatin1String(port);
        // name is captured by value because the loop variable goes out of scope before any item
        // can be triggered.
        QAction *a = b.item(ports, "", name, [this, name] { choosePort(name); });
        // Named after item returns, because the name joins a prefix and the port, e.g.
        // mnPortaCOM3.
        a->setObjectName(QStringLiteral("mnPorta") + name);
        a->setCheckable(true);
        // Only these main-menu port items are checkable; this list is what the port code walks to
        // keep a single tick.
        mainPortItems << a;
    }
    // Hidden, so the matrix-printer dialog can't be reached from this menu.
    b.item(mnConfiguracao, "mnImpressora", QStringLiteral("Impressora"), [this] { chooseMatrixPrinter(); })
        ->setVisible(false);
    b.item(mnConfiguracao, "mnFormulario", QStringLiteral("Formulário"), [this] { openContinuousForm(); });
    b.item(mnConfiguracao, "mnPersonalizada", QStringLiteral("Impressão Matricial Personalizada (rdprint)"),
           [this] { openPersonalisedLayouts(); });
    b.item(mnConfiguracao, "mnParametros", QStringLiteral("Parâmetros do Sistema"), [this] { openParameters(); });
    menuBar()->addMenu(mnConfiguracao);

    // Filled only after all four submenus exist; IniciaPorta enables them together and disables
    // them when the port is NoPort.
    bematechMenus = {chequeBematech, progBematech, printBematech, confBematech};
}

// Mirrors part of the main menu in the window's pop-up menu; its Bematech submenus are created
// disabled and are not in bematechMenus.
void TFrmPrincipalChq::buildPopupMenu()
{
    const MenuBuilder b{m_menuStyle.get()};
    // Empty title: the pop-up has no bar entry of its own.
    PopupMenu1 = b.menu(this, "PopupMenu1", QString());
    QMenu *programming = b.submenu(PopupMenu1, "ppProgramacao", QStringLiteral("Programação"));
    b.inert(programming, "ppProgramacaoBancos", QStringLiteral("Programação dos Bancos"));

    QMenu *printing = b.submenu(PopupMenu1, "ppImpressao", QStringLiteral("Impressão"));
    QMenu *printBematech = b.submenu(printing, "ppImpBematech", QStringLiteral("Impressora Bematech"), false);
    b.inert(printBematech, "ppTextoComum", QStringLiteral("Texto Comum"));
    b.inert(printBematech, "ppTextoFormatado", QStringLiteral("Texto Formatado"));
    b.inert(printing, "ppImprimirCheque", QStringLiteral("Imprimir cheque"));

    QMenu *settings = b.submenu(PopupMenu1, "ppConfiguracao", QStringLiteral("Configuração"));
    QMenu *confBematech = b.submenu(settings, "ppConfBematech", QStringLiteral("Impressora Bematech"), false);
    b.inert(confBematech, "ppConfiguraImpressora", QStringLiteral("Configura Impressora"));
    b.inert(confBematech, "ppConfiguraModelo", QStringLiteral("Configura Modelo Impressora"));
    b.item(confBematech, "ppReiniciaConfiguracao", QStringLiteral("Reinicia Configuração"),
           [this] { bematech().resetConfiguration(); });
    QMenu *ports = b.submenu(settings, "ppPortaComunicacao", QStringLiteral("Porta de Comunicação"));
    // Unlike the main menu's port items, these are not checkable, so no tick shows the port in
    // use.
    for (const char *port : PopupPorts) {
        const QString name = QLatin1String(port);
        QAction *a = b.item(ports, "", name, [this, name] { choosePort(name); });
        a->setObjectName(QStringLiteral("ppPorta") + name);
        popupPortItems << a;
    }
    b.item(settings, "ppFormulario", QStringLiteral("Formulário"), [this] { openContinuousForm(); });
    b.item(PopupMenu1, "ppSair", QStringLiteral("Sair"), [this] { leaveWithPortRelease(); });
}

// Looks for a submenu by object name first and returns its entry action, so callers can enable or
// hide submenus and plain items alike; findChild yields null when neither is found.
QAction *TFrmPrincipalChq::menuItem(const QString &name) const
{
    if (auto *menu = findChild<QMenu *>(name))
        return menu->menuAction();
    return findChild<QAction *>(name);
}

} // namespace kivo
