/*
 * Builds an account search dialog: text filters, a type check list filled from the distinct TIPO
 * values, a situation choice, and a grid of accounts painted red when closed. The first show opens
 * AccountSearch's initial list. Each search reads every control into AccountSearch::Filters and
 * reopens the grid with the resulting query, limited to the fixed entity when there is one. OK
 * asks before accepting a closed account, and leaving the link group or code field warns when no
 * link matches.
 */
#include "TFrmpesqconta.h"

#include "AccountSearch.h"
#include "DialogParts.h"
#include "FilterField.h"
#include "FilterKeys.h"
#include "LookupGrid.h"
#include "TypeCheckList.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "module/TDM.h"

#include <QButtonGroup>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kivo {

namespace {
const QColor closedColor(255, 0, 0);
const QString attention = QStringLiteral("Atenção");

bool isClosed(const QVariantMap &row)
{
    // A row counts as closed when DATA_ENCERRA gives non-empty text; a null value or an empty map
    // counts as open.
    return !row.value(QStringLiteral("DATA_ENCERRA")).toString().isEmpty();
}
} // namespace

TFrmpesqconta::TFrmpesqconta(AppContext &context, TDM &dm, QWidget *parent)
    : QDialog(parent), m_context(context), m_dm(dm)
{
    buildControls();
    // The list is filled after buildControls, which creates it.
    ENS->fill(m_dm, QStringLiteral("SELECT DISTINCT TIPO FROM DESCON"));
}

TFrmpesqconta::~TFrmpesqconta()
{
    grid->close();
}

void TFrmpesqconta::buildControls()
{
    setObjectName(QStringLiteral("Frmpesqconta"));
    setWindowTitle(QStringLiteral("Pesquisa de contas"));

    edempresa = FilterField::text(this, QStringLiteral("edempresa"), 11);
    EDITCONTA = FilterField::upperCase(this, QStringLiteral("EDITCONTA"), 16);
    editcontac = FilterField::upperCase(this, QStringLiteral("editcontac"), 16);
    editRECUR = FilterField::upperCase(this, QStringLiteral("editRECUR"), 20);
    editbanco = FilterField::text(this, QStringLiteral("editbanco"), 3);
    edVingrupo = FilterField::text(this, QStringLiteral("edVingrupo"), 3);
    edVinCodigo = FilterField::text(this, QStringLiteral("edVinCodigo"), 3);
    edbalco = FilterField::text(this, QStringLiteral("edbalco"), 6);
    ENS = new TypeCheckList(this);
    ENS->setObjectName(QStringLiteral("ENS"));
    ENS->setMaximumWidth(110);

    GrSituacao = new QGroupBox(QStringLiteral("Situação"), this);
    GrSituacao->setObjectName(QStringLiteral("GrSituacao"));
    situacaoButtons = new QButtonGroup(this);
    auto *situacaoLayout = new QVBoxLayout(GrSituacao);
    const QStringList situacoes = {QStringLiteral("Todas"), QStringLiteral("Abertas"), QStringLiteral("Encerradas")};
    // Button ids are the list positions 0, 1 and 2. btnProcurarClick casts checkedId to
    // AccountSearch::Situation, so this order must match that enum.
    for (int id = 0; id < situacoes.size(); ++id) {
        auto *option = new QRadioButton(situacoes[id], GrSituacao);
        option->setObjectName(QStringLiteral("rb") + situacoes[id]);
        situacaoButtons->addButton(option, id);
        situacaoLayout->addWidget(option);
    }
    // The group is exclusive, so one option always stays checked and checkedId does not return -1
    // in btnProcurarClick.
    situacaoButtons->button(Todas)->setChecked(true);

    auto *vinculo = new QGroupBox(QStringLiteral("Vinc Receita/Despesa"), this);
    auto *vinculoLayout = new QHBoxLayout(vinculo);
    vinculoLayout->addLayout(FilterField::captioned(vinculo, QStringLiteral("Grupo"), edVingrupo));
    vinculoLayout->addLayout(FilterField::captioned(vinculo, QStringLiteral("Codigo"), edVinCodigo));
    for (QLineEdit *field : {edVingrupo, edVinCodigo, editbanco})
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));

    auto *firstLine = new QHBoxLayout;
    firstLine->addLayout(FilterField::captioned(this, QStringLiteral("Entidade"), edempresa));
    firstLine->addLayout(FilterField::captioned(this, QStringLiteral("N Conta"), EDITCONTA));
    firstLine->addLayout(FilterField::captioned(this, QStringLiteral("Conta Compl."), editcontac));
    firstLine->addLayout(FilterField::captioned(this, QStringLiteral("Recurso"), editRECUR));
    auto *secondLine = new QHBoxLayout;
    secondLine->addLayout(FilterField::captioned(this, QStringLiteral("N Banco"), editbanco));
    secondLine->addLayout(FilterField::captioned(this, QStringLiteral("Cod Patrim."), edbalco));
    secondLine->addWidget(vinculo);
    secondLine->addStretch();
    auto *fields = new QVBoxLayout;
    fields->addLayout(firstLine);
    fields->addLayout(secondLine);
    fields->addStretch();

    btnProcurar = DialogParts::button(this, QStringLiteral("btnProcurar"), QStringLiteral("&Procurar"));
    ENS->setMaximumHeight(130);
    GrSituacao->setMaximumHeight(130);

    auto *filterRow = new QHBoxLayout;
    filterRow->addLayout(fields, 1);
    filterRow->addWidget(ENS, 0, Qt::AlignTop);
    filterRow->addWidget(GrSituacao, 0, Qt::AlignTop);
    filterRow->addWidget(btnProcurar, 0, Qt::AlignBottom);

    grid = new LookupGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setColumns({QStringLiteral("EMPRESA"), QStringLiteral("BANCO"), QStringLiteral("CONTA"),
                      QStringLiteral("CONTAC"), QStringLiteral("RECUR"), QStringLiteral("DEBIT"),
                      QStringLiteral("CREDI"), QStringLiteral("SALDO"), QStringLiteral("BALCO"),
                      QStringLiteral("TIPO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
                      QStringLiteral("FONGRUPO"), QStringLiteral("FONCODIGO")},
                     {QStringLiteral("ENTIDADE"), QStringLiteral("BANCO"), QStringLiteral("CONTA"),
                      QStringLiteral("CONTA COMPLETA"), QStringLiteral("RECUR"), QStringLiteral("DEBIT"),
                      QStringLiteral("CREDI"), QStringLiteral("SALDO"), QStringLiteral("BALCO"),
                      QStringLiteral("TIPO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
                      QStringLiteral("FONGRUPO"), QStringLiteral("FONCODIGO")});
    // The three amount columns use the "#,0.00" format, which LookupGridModel::formatValue turns
    // into Brazilian amounts.
    for (const char *amount : {"DEBIT", "CREDI", "SALDO"})
        grid->setDisplayFormat(QLatin1String(amount), QStringLiteral("#,0.00"));
    // Only closed rows get colours. Open rows leave every colour invalid, which keeps the striping
    // and the default selected colours. A closed row stays red even when selected; only its text
    // turns black.
    grid->setRowPainter([](const QVariantMap &row) {
        LookupGridModel::RowColors colors;
        if (isClosed(row)) {
            colors.text = Qt::white;
            colors.selectedText = Qt::black;
            colors.background = colors.selectedBackground = closedColor;
        }
        return colors;
    });

    auto *closedLegend = new QLabel(QStringLiteral("Contas Encerradas"), this);
    closedLegend->setObjectName(QStringLiteral("lblEncerradas"));
    // The legend takes its colour from closedColor, so it always matches the painted rows.
    closedLegend->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; padding-right: 16px; }").arg(closedColor.name()));
    auto *openLegend = new QLabel(QStringLiteral("Contas em Aberto"), this);
    openLegend->setObjectName(QStringLiteral("lblAbertas"));
    btnOk = DialogParts::button(this, QStringLiteral("btnOk"), QStringLiteral("&Ok"));
    btnCancelar = DialogParts::button(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FilterField::searchHint(this));
    layout->addLayout(filterRow);
    layout->addWidget(grid, 1);
    layout->addLayout(DialogParts::buttonRow({closedLegend, openLegend}, {btnOk, btnCancelar}));
    resize(1000, 560);

    // Hands FilterKeys the filter controls with btnProcurarClick as its action; the dialog is its
    // parent and owns it.
    new FilterKeys({edempresa, EDITCONTA, editcontac, editRECUR, editbanco, ENS, edVingrupo, edVinCodigo, edbalco},
                   [this] { btnProcurarClick(); }, false, this);
    // Only these two fields are watched, for the focus-out checks in eventFilter.
    edVingrupo->installEventFilter(this);
    edVinCodigo->installEventFilter(this);
    // Ticking or unticking a type runs the search at once.
    connect(ENS, &TypeCheckList::checkedChanged, this, &TFrmpesqconta::btnProcurarClick);
    connect(btnProcurar, &QPushButton::clicked, this, &TFrmpesqconta::btnProcurarClick);
    // Confirming in the grid goes through the same closed-account check as the OK button.
    connect(grid, &LookupGrid::confirmed, this, &TFrmpesqconta::btnOkClick);
    connect(btnOk, &QPushButton::clicked, this, &TFrmpesqconta::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> TFrmpesqconta::fixedEntity() const
{
    // With multiple entities the data module's entity code is fixed and converted to an int;
    // otherwise no entity is fixed and the entity field stays editable.
    return m_dm.MultiEntity ? std::optional<int>(m_dm.EntityCode.toInt()) : std::nullopt;
}

void TFrmpesqconta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show sets up the entity field and the initial list.
    if (grid->isOpen())
        return;
    if (fixedEntity()) {
        // Shows the fixed entity in the field and locks the field so it can't be changed.
        edempresa->setText(m_dm.EntityCode);
        edempresa->setEnabled(false);
    }
    grid->open(m_dm, AccountSearch::initialList(fixedEntity()));
}

void TFrmpesqconta::btnProcurarClick()
{
    AccountSearch::Filters filters;
    // Texts are passed as typed; AccountSearch builds the query from them.
    filters.entity = edempresa->text();
    filters.account = EDITCONTA->text();
    filters.fullAccount = editcontac->text();
    filters.resource = editRECUR->text();
    filters.bank = editbanco->text();
    filters.types = ENS->checkedItems();
    filters.linkGroup = edVingrupo->text();
    filters.linkCode = edVinCodigo->text();
    filters.balance = edbalco->text();
    // Relies on the button ids given in buildControls being the enum's values.
    filters.situation = static_cast<AccountSearch::Situation>(situacaoButtons->checkedId());
    grid->open(m_dm, AccountSearch::search(filters, fixedEntity()));
    grid->setFocus();
}

void TFrmpesqconta::btnOkClick()
{
    // With no current row the map is empty, counts as open, and the dialog accepts.
    const QVariantMap row = grid->currentRow();
    if (isClosed(row)) {
        const QString date = row.value(QStringLiteral("DATA_ENCERRA")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        const bool goOn = m_context.prompt->confirm(attention,
                                                    QStringLiteral("Conta Encerrada na data de ") + date
                                                        + QStringLiteral("!!!\rDeseja continuar assim mesmo?"),
                                                    PromptIcon::Question, No);
        // Declining leaves the dialog open on the same row.
        if (!goOn)
            return;
    }
    accept();
}

void TFrmpesqconta::edVingrupoExit()
{
    const QString group = edVingrupo->text();
    if (group.isEmpty())
        return;
    // The count query comes from AccountSearch; a zero count only warns and does not stop the
    // focus from leaving.
    const LookupQuery count = AccountSearch::linkGroupCount(group);
    // A null or non-numeric result converts to 0, so it warns as well.
    if (m_dm.queryValue(count.sql, count.params).toLongLong() == 0)
        m_context.prompt->show(attention, QStringLiteral("Não existem vinculos iniciando com ") + group);
}

void TFrmpesqconta::edVinCodigoExit()
{
    const QString code = edVinCodigo->text();
    if (code.isEmpty())
        return;
    // The group is read as it stands, empty or not, and counted together with the code.
    const QString group = edVingrupo->text();
    const LookupQuery count = AccountSearch::linkCodeCount(group, code);
    if (m_dm.queryValue(count.sql, count.params).toLongLong() == 0)
        m_context.prompt->show(attention, QStringLiteral("Não existem vinculos iniciando com grupo \"") + group
                                              + QStringLiteral("\" and subgrupo iniciando com \"") + code
                                              + QStringLiteral("\""));
}

bool TFrmpesqconta::eventFilter(QObject *watched, QEvent *event)
{
    // Only leaving for another control counts: not a message box or another window
    // taking the focus for a while.
    const auto leavesForAnotherControl = [event] {
        // The cast only runs after the FocusOut check, because && stops on a false first operand.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    };
    if (event->type() == QEvent::FocusOut && leavesForAnotherControl()) {
        if (watched == edVingrupo)
            edVingrupoExit();
        else if (watched == edVinCodigo)
            edVinCodigoExit();
    }
    // The event is never consumed, so the focus still moves on.
    return QDialog::eventFilter(watched, event);
}

QString TFrmpesqconta::conta() const
{
    return grid->currentValue(QStringLiteral("CONTA")).toString();
}

QString TFrmpesqconta::recur() const
{
    return grid->currentValue(QStringLiteral("RECUR")).toString();
}

} // namespace kivo
