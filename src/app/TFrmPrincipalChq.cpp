// The main window's frame: the header, the shortcut panel, the status bar and the rule of
// its one child window. Its start, ports, menus and screens live in the MainWindow*.cpp files.
#include "TFrmPrincipalChq.h"

#include "BannerPicture.h"
#include "BematechPort.h"
#include "FlatMenuStyle.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kivo {

namespace {
// The header's fixed height, also the height the banner picture is requested at.
constexpr int HeaderHeight = 71;
} // namespace

// Builds the frame in order: the header on top, then the shortcut panel beside the MDI area, which
// takes all the remaining space. The status bar and menus follow. FormCreate runs last, after all
// these widgets exist.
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
    // The style sheet is scoped by object name, so its white labels and teal buttons apply only
    // inside the header.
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
    // The Exibir button starts hidden; setShortcutsVisible swaps it with the Ocultar button.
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
    // The only margin is 10 pixels on the right, so the banner touches the header's left edge.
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
    // The fixed width of 120 lets the big buttons, which expand horizontally, all take the panel's
    // full width.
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
    // Only the system panel gets its text here; the year, entity and version panels start empty.
    stbSistema = panel("stbSistema", 260, QStringLiteral("Emissão de Cheque - Korvane S/C Ltda. Software"));
    stbVersao = panel("stbVersao", 50);
}

// The panel and the Ocultar button share one visibility and the Exibir button has the opposite, so
// exactly one of the two buttons is shown.
void TFrmPrincipalChq::setShortcutsVisible(bool visible)
{
    pnlAtalhos->setVisible(visible);
    btnOcultarAtalhos->setVisible(visible);
    btnExibirAtalhos->setVisible(!visible);
}

// Sair first closes the open child screen. Only when no visible child remains does it close the
// main window, so two presses from a screen end the program.
void TFrmPrincipalChq::btnSairClick()
{
    if (activeChild()) {
        closeChild();
        return;
    }
    close();
}

// Returns the child's widget only while its sub-window is visible. The guarded pointer becomes
// null once the frame is destroyed.
QWidget *TFrmPrincipalChq::activeChild() const
{
    return m_child && m_child->isVisible() ? m_child->widget() : nullptr;
}

// Returns true when no child remains. A visible child that refuses to close, by ignoring its close
// event, makes this return false and stays open. A hidden child is deleted without being asked.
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
    // Only one child at a time: if the current one will not close, no new screen is made.
    if (!closeChild())
        return;
    // Painting stays off while the new screen is built and maximised. The scope guard turns it
    // back on even if makeChild throws.
    setUpdatesEnabled(false);
    const auto drawAgain = qScopeGuard([this] { setUpdatesEnabled(true); });
    QWidget *child = makeChild();
    // Both the widget and its frame delete themselves when closed. Deleting the frame is what
    // clears m_child between screens.
    child->setAttribute(Qt::WA_DeleteOnClose);
    m_child = mdiArea->addSubWindow(child);
    m_child->setAttribute(Qt::WA_DeleteOnClose);
    // The filter lets eventFilter close the frame when the widget hides itself.
    child->installEventFilter(this);
    // Maximised, the frame fills the whole MDI area to the right of the shortcut panel.
    m_child->showMaximized();
}

bool TFrmPrincipalChq::eventFilter(QObject *watched, QEvent *event)
{
    // A child that hides itself (Escape, its own close) closes its frame too, or an empty
    // frame would stay behind. A minimised frame hides its child without closing it.
    if (event->type() == QEvent::Hide && m_child && watched == m_child->widget()
        && m_child->widget()->isHidden() && !(m_child->windowState() & Qt::WindowMinimized))
        m_child->close();
    // Every event still goes on to the base filter; closing the frame is only a side effect.
    return QMainWindow::eventFilter(watched, event);
}

void TFrmPrincipalChq::closeEvent(QCloseEvent *event)
{
    // The window closes only when the open child agrees to close; otherwise the program keeps
    // running.
    if (closeChild())
        event->accept();
    else
        event->ignore();
}

void TFrmPrincipalChq::contextMenuEvent(QContextMenuEvent *event)
{
    // A right-click that reaches the main window without being handled by a child shows the popup
    // menu at the cursor.
    PopupMenu1->popup(event->globalPos());
}

} // namespace kivo
