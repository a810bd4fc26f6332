/*
 * Implements the commitment search dialog. It builds ten filter fields, three kind check boxes, a
 * result grid and a totals row, all wired to one search routine. btnprocuraClick gathers the
 * fields into CommitmentSearch::Filters and gets two queries back: it opens the list query in the
 * grid and reads a count and two sums from the totals query. Callers may preset the date and the
 * commitment number before exec(). A preset number makes showEvent run the search at once. After a
 * successful search most fields are emptied, so the next search starts from the type and the kind
 * boxes only.
 */
#include "TfrmlocalizaEmpenho.h"

#include "CommitmentSearch.h"
#include "DialogParts.h"
#include "FilterField.h"
#include "FilterKeys.h"
#include "LookupGrid.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "module/TDM.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivo {

namespace {
// The row painter and the matching check boxes share these colours, so a row's colour tells the
// user which kind box lists it.
const QColor remaindersColor(255, 0, 0); // "Restos a Pagar"
const QColor otherExtrasColor(0, 0, 128); // "Outras Extras"

// Builds one kind check box. With no colour given, the default QColor is invalid and the box keeps
// the style's text colour, as for Orçamentária.
QCheckBox *kindBox(QWidget *parent, const char *name, const QString &caption, const QColor &color = {})
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    if (color.isValid())
        box->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(color.name()));
    return box;
}

// Formats a sum for the totals row. When the formatter gives empty text, the label shows 0,00
// instead of staying blank.
QString money(const QVariant &value)
{
    const QString text = LookupGridModel::formatValue(value, QStringLiteral("#,0.00"));
    return text.isEmpty() ? QStringLiteral("0,00") : text;
}
} // namespace

TfrmlocalizaEmpenho::TfrmlocalizaEmpenho(AppContext &context, TDM &dm, QWidget *parent)
    : QDialog(parent), m_context(context), m_dm(dm)
{
    buildControls();
}

TfrmlocalizaEmpenho::~TfrmlocalizaEmpenho()
{
    // This runs before QDialog's destructor deletes the child widgets, so the grid still exists
    // here.
    grid->close();
}

void TfrmlocalizaEmpenho::buildControls()
{
    setObjectName(QStringLiteral("frmlocalizaEmpenho"));
    setWindowTitle(QStringLiteral("Localizar..."));

    edemp = FilterField::digits(this, QStringLiteral("edemp"), 5);
    edSub = FilterField::digits(this, QStringLiteral("edSub"), 5);
    editprocesso = FilterField::digits(this, QStringLiteral("editprocesso"), 5);
    edData = FilterField::masked(this, QStringLiteral("edData"), QStringLiteral("99/99/9999"));
    edFicha = FilterField::digits(this, QStringLiteral("edFicha"), 3);
    edlocal = FilterField::digits(this, QStringLiteral("edlocal"), 6);
    EdFuncional = FilterField::masked(this, QStringLiteral("EdFuncional"), QStringLiteral("99.999.9999.9999.9999"));
    EdCategoria = FilterField::masked(this, QStringLiteral("EdCategoria"), QStringLiteral("9.9.99.99.99"));
    // Room for several words of a supplier's name; a longer text is no filter, and the
    // patterns it would make could not be bound.
    EdNome = FilterField::upperCase(this, QStringLiteral("EdNome"), 250);
    edTPEM = FilterField::upperCase(this, QStringLiteral("edTPEM"), 3);
    // Caps the three-letter type field at the ficha field's width, so it stays short on the second
    // line.
    edTPEM->setMaximumWidth(edFicha->maximumWidth());
    CheckORC = kindBox(this, "CheckORC", QStringLiteral("Orçamentária"));
    CHECKRESTOS = kindBox(this, "CHECKRESTOS", QStringLiteral("Restos a Pagar"), remaindersColor);
    ChecKEXTRA = kindBox(this, "ChecKEXTRA", QStringLiteral("Outras Extras"), otherExtrasColor);
    btnprocura = DialogParts::button(this, QStringLiteral("btnprocura"), QStringLiteral("Procurar"));

    // Numbers and dates on the first line, classifications and names on the second.
    const QList<QPair<QString, QLineEdit *>> fields = {
        {QStringLiteral("N Emp"), edemp},          {QStringLiteral("N Sub"), edSub},
        {QStringLiteral("Processo"), editprocesso}, {QStringLiteral("Data Empenho"), edData},
        {QStringLiteral("Ficha"), edFicha},         {QStringLiteral("Local"), edlocal},
        {QStringLiteral("Funcional"), EdFuncional}, {QStringLiteral("Categoria Econ"), EdCategoria},
        {QStringLiteral("Fornecedor"), EdNome},     {QStringLiteral("Tipo"), edTPEM},
    };
    auto *firstLine = new QHBoxLayout;
    auto *secondLine = new QHBoxLayout;
    // The first six fields (number, parcel, process, date, ficha, local) fill the first line and
    // the other four the second. Only the supplier name gets stretch factor 1, so it takes its
    // line's spare width.
    for (int i = 0; i < fields.size(); ++i)
        (i < 6 ? firstLine : secondLine)->addLayout(FilterField::captioned(this, fields[i].first, fields[i].second),
                                                    fields[i].second == EdNome ? 1 : 0);
    // Only the first line needs a trailing stretch; on the second, EdNome already takes the spare
    // room.
    firstLine->addStretch();

    auto *kinds = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{CheckORC, CHECKRESTOS, ChecKEXTRA})
        kinds->addWidget(w);
    kinds->addStretch();
    kinds->addWidget(btnprocura);

    grid = new LookupGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    // The first list names the query columns to show and the second their headers, pair by pair,
    // for example NUMLIQ under LIQUIDAÇÃO and EMPRESA under ENTIDADE.
    grid->setColumns({QStringLiteral("NEMPG"), QStringLiteral("NUMLIQ"), QStringLiteral("NUMSUB"),
                      QStringLiteral("NUMSUBA"), QStringLiteral("TPEM"), QStringLiteral("EMPRESA"),
                      QStringLiteral("PROC"), QStringLiteral("FICHA"), QStringLiteral("DATAE"),
                      QStringLiteral("NOME"), QStringLiteral("VADEM"), QStringLiteral("VAPAG"),
                      QStringLiteral("DTPAG"), QStringLiteral("ANULA"), QStringLiteral("DESCO"),
                      QStringLiteral("CODLO"), QStringLiteral("CFPRO"), QStringLiteral("CATEC"),
                      QStringLiteral("VENCI")},
                     {QStringLiteral("EMPENHO"), QStringLiteral("LIQUIDAÇÃO"), QStringLiteral("PARCELA"),
                      QStringLiteral("PARC.ANUL"), QStringLiteral("TPEM"), QStringLiteral("ENTIDADE"),
                      QStringLiteral("PROC"), QStringLiteral("FICHA"), QStringLiteral("DATAE"),
                      QStringLiteral("NOME"), QStringLiteral("VALOR"), QStringLiteral("PAGO"),
                      QStringLiteral("DTPAG"), QStringLiteral("ANULA"), QStringLiteral("DESCO"),
                      QStringLiteral("CODLO"), QStringLiteral("CFPRO"), QStringLiteral("CATEC"),
                      QStringLiteral("VENCI")});
    // The four amount columns use the same money format as the totals row.
    for (const char *amount : {"VADEM", "VAPAG", "ANULA", "DESCO"})
        grid->setDisplayFormat(QLatin1String(amount), QStringLiteral("#,0.00"));
    // Extra-budgetary rows keep the colour of their kind, selected or not.
    grid->setRowPainter([](const QVariantMap &row) {
        // EXTRA and BALCO are read from the row map although neither is a listed column, so the
        // colours depend on the list query returning them. For example, EXTRA 'S' with BALCO
        // starting 3211 gets remaindersColor, EXTRA 'S' with any other BALCO gets
        // otherExtrasColor, and EXTRA 'N' keeps the default colours.
        LookupGridModel::RowColors colors;
        if (row.value(QStringLiteral("EXTRA")).toString() == QLatin1String("S")) {
            const bool remainder = row.value(QStringLiteral("BALCO")).toString().startsWith(QLatin1String("3211"));
            colors.text = colors.selectedText = remainder ? remaindersColor : otherExtrasColor;
        }
        return colors;
    });

    lblEncontrados = new QLabel(this);
    lblEncontrados->setObjectName(QStringLiteral("lblEncontrados"));
    lblValorEmpenhado = new QLabel(this);
    lblValorEmpenhado->setObjectName(QStringLiteral("lblValorEmpenhado"));
    lblValorPago = new QLabel(this);
    lblValorPago->setObjectName(QStringLiteral("lblValorPago"));
    auto *totals = new QHBoxLayout;
    const QList<QPair<QString, QLabel *>> totalLabels = {{QStringLiteral("Encontrados"), lblEncontrados},
                                                         {QStringLiteral("Valor Empenhado:"), lblValorEmpenhado},
                                                         {QStringLiteral("Valor Pago:"), lblValorPago}};
    // Each total is a caption followed by a bold value label at least 90 pixels wide, with 16
    // pixels before the next pair.
    for (const auto &[caption, value] : totalLabels) {
        totals->addWidget(new QLabel(caption, this));
        value->setMinimumWidth(90);
        value->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        totals->addWidget(value);
        totals->addSpacing(16);
    }
    totals->addStretch();
    btnSeleciona = DialogParts::button(this, QStringLiteral("btnSeleciona"), QStringLiteral("Seleciona"));
    btnCancela = DialogParts::button(this, QStringLiteral("btnCancela"), QStringLiteral("Cancela"));
    totals->addWidget(btnSeleciona);
    totals->addWidget(btnCancela);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FilterField::searchHint(this));
    layout->addLayout(firstLine);
    layout->addLayout(secondLine);
    layout->addLayout(kinds);
    layout->addWidget(grid, 1);
    layout->addLayout(totals);
    resize(1000, 560);

    // Collects all ten filter fields, edTPEM included, for FilterKeys, even though a search leaves
    // the type field filled.
    QList<QWidget *> keyed;
    for (const auto &field : fields)
        keyed << field.second;
    new FilterKeys(keyed, [this] { btnprocuraClick(); }, true, this);
    // Ticking or unticking a kind reruns the search at once with whatever the fields hold. After
    // an earlier search has emptied them, the search runs with the type and the kinds alone.
    for (QCheckBox *box : {CheckORC, CHECKRESTOS, ChecKEXTRA})
        connect(box, &QCheckBox::clicked, this, &TfrmlocalizaEmpenho::btnprocuraClick);
    connect(btnprocura, &QPushButton::clicked, this, &TfrmlocalizaEmpenho::btnprocuraClick);
    DialogParts::closeWith(*this, *grid, *btnSeleciona, *btnCancela);
}

void TfrmlocalizaEmpenho::setDateFilter(const QString &date)
{
    // Set as given, unlike the commitment number, which is trimmed.
    edData->setText(date);
}

void TfrmlocalizaEmpenho::setCommitmentFilter(const QString &number)
{
    // Trimmed here; showEvent trims again before deciding whether to search.
    edemp->setText(number.trimmed());
}

QVariantMap TfrmlocalizaEmpenho::selectedRow() const
{
    // Both readers answer for whatever grid row is current at the time of the call.
    return grid->currentRow();
}

QVariant TfrmlocalizaEmpenho::value(const QString &column) const
{
    return grid->currentValue(column);
}

QList<QLineEdit *> TfrmlocalizaEmpenho::clearedFields() const
{
    // edTPEM and the three kind boxes are left out, so the type and the kinds carry over from one
    // search to the next.
    return {edemp, edSub, editprocesso, edData, edFicha, edlocal, EdFuncional, EdCategoria, EdNome};
}

void TfrmlocalizaEmpenho::btnprocuraClick()
{
    // Masked fields (date, functional, category) are read with displayText, the text as shown with
    // its separators; plain fields are read with text.
    CommitmentSearch::Filters filters;
    filters.number = edemp->text();
    filters.parcel = edSub->text();
    filters.process = editprocesso->text();
    filters.date = edData->displayText();
    filters.ficha = edFicha->text();
    filters.local = edlocal->text();
    filters.functional = EdFuncional->displayText();
    filters.category = EdCategoria->displayText();
    filters.supplier = EdNome->text();
    filters.type = edTPEM->text();
    filters.budgetary = CheckORC->isChecked();
    filters.remainders = CHECKRESTOS->isChecked();
    filters.otherExtras = ChecKEXTRA->isChecked();
    // The entity code is passed only when the database is multi-entity; otherwise the search gets
    // nullopt.
    const CommitmentSearch search(filters, m_dm.MultiEntity ? std::optional<int>(m_dm.EntityCode.toInt())
                                                             : std::nullopt);
    // An unusable filter stops here with a warning. The grid, the totals and the typed fields keep
    // their previous state, so the user can correct the text.
    if (!search.error().isEmpty()) {
        m_context.prompt->show(QStringLiteral("Atenção"), search.error(), PromptIcon::Warning);
        return;
    }
    grid->open(m_dm, search.list());
    const auto totals = m_dm.queryRows(search.totals().sql, search.totals().params);
    // The totals query is read as one row of count, committed sum and paid sum. An empty result
    // leaves sums empty, so the count shows 0 and both sums go through money with an invalid
    // value.
    const QVariantList sums = totals.empty() ? QVariantList() : totals.front();
    lblEncontrados->setText(QString::number(sums.value(0).toLongLong()));
    lblValorEmpenhado->setText(money(sums.value(1)));
    lblValorPago->setText(money(sums.value(2)));
    // Fields are emptied only after a successful search, so a rejected filter stays in place for
    // editing.
    for (QLineEdit *field : clearedFields())
        field->clear();
    grid->setFocus();
}

void TfrmlocalizaEmpenho::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A number preset by setCommitmentFilter searches as soon as the dialog appears. That search
    // then clears edemp, so a later show does not repeat it unless the number is set again.
    if (!edemp->text().trimmed().isEmpty())
        btnprocuraClick();
}

} // namespace kivo
