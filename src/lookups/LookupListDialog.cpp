/*
 * Builds a lookup dialog from a Definition: two text fields that filter a LookupGrid, a navigator
 * and OK/Cancel buttons. The definition's default query opens at construction. Each change in
 * either field replaces the grid's single row filter, so the field edited last decides what is
 * shown. Up and Down, pressed in the fields or on the dialog, move the grid's current row.
 */
#include "LookupListDialog.h"

#include "DialogParts.h"
#include "FilterField.h"
#include "LookupGrid.h"
#include "LookupNavigator.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivo {

LookupListDialog::LookupListDialog(AppContext &, TDM &dm, const Definition &definition, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_definition(definition)
{
    buildControls();
    // The grid must already be set up by buildControls, because opening the query is the first
    // list.
    setQuery(m_definition.defaultQuery);
}

LookupListDialog::~LookupListDialog()
{
    grid->close();
}

void LookupListDialog::buildControls()
{
    setWindowTitle(m_definition.caption);

    edtOp = new QLineEdit(this);
    edtOp->setObjectName(QStringLiteral("edtOp"));
    edtCheq = new QLineEdit(this);
    edtCheq->setObjectName(QStringLiteral("edtCheq"));
    edtCheq->setMaxLength(30);

    grid = new LookupGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    // The initial order and the definition's grid setup are applied before the first open, as
    // Definition::setUpGrid requires.
    grid->setInitialOrder(m_definition.initialOrder);
    if (m_definition.setUpGrid)
        m_definition.setUpGrid(*grid);
    navigator = new LookupNavigator(*grid, this);
    navigator->setObjectName(QStringLiteral("navigator"));
    btnOK = DialogParts::button(this, QStringLiteral("btnOK"), QStringLiteral("OK"));
    btnCancelar = DialogParts::button(this, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"));

    auto *filters = new QHBoxLayout;
    filters->addLayout(FilterField::captioned(this, m_definition.numberLabel, edtOp));
    filters->addLayout(FilterField::captioned(this, QStringLiteral("Cheque"), edtCheq));
    filters->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(grid, 1);
    layout->addLayout(DialogParts::buttonRow({navigator}, {btnOK, btnCancelar}));
    resize(560, 420);

    // Each field passes itself, so filterBy knows which column and match rule to use.
    connect(edtOp, &QLineEdit::textChanged, this, [this] { filterBy(edtOp); });
    connect(edtCheq, &QLineEdit::textChanged, this, [this] { filterBy(edtCheq); });
    DialogParts::closeWith(*this, *grid, *btnOK, *btnCancelar);
    // Arrow keys typed in the fields reach eventFilter before the line edits see them.
    for (QLineEdit *field : {edtOp, edtCheq})
        field->installEventFilter(this);
}

void LookupListDialog::setQuery(const LookupQuery &query)
{
    grid->open(m_dm, query);
}

QVariantMap LookupListDialog::selectedRow() const
{
    return grid->currentRow();
}

QVariant LookupListDialog::value(const QString &column) const
{
    return grid->currentValue(column);
}

void LookupListDialog::filterBy(QLineEdit *field)
{
    // Surrounding whitespace is ignored; an empty result removes the filter, whichever field it
    // came from.
    const QString typed = field->text().trimmed();
    if (typed.isEmpty()) {
        grid->setRowFilter({});
        return;
    }
    const QString column = field == edtCheq ? m_definition.chequeColumn : m_definition.numberColumn;
    // The cheque field always matches as a case-insensitive substring; the number field does so
    // too in Contains mode.
    if (field == edtCheq || m_definition.numberMatch == NumberMatch::Contains) {
        grid->setRowFilter([column, typed](const QVariantMap &row) {
            return row.value(column).toString().contains(typed, Qt::CaseInsensitive);
        });
        return;
    }
    bool isNumber = false;
    // In Equal mode the values compare as integers, so "007" finds 7. Typed text that is no
    // number, or a row value that doesn't convert, rejects the row, so non-numeric input empties
    // the list.
    const qlonglong number = typed.toLongLong(&isNumber);
    grid->setRowFilter([column, number, isNumber](const QVariantMap &row) {
        bool ok = false;
        return isNumber && row.value(column).toLongLong(&ok) == number && ok;
    });
}

bool LookupListDialog::moveByArrow(int key)
{
    // Only Up and Down are handled; any other key returns false so normal handling continues.
    if (key == Qt::Key_Up)
        grid->prior();
    else if (key == Qt::Key_Down)
        grid->next();
    else
        return false;
    return true;
}

// Up and Down move the list from anywhere outside it, the typed filters included.
bool LookupListDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Handled arrows are consumed, so the line edit does not move its cursor as well.
    if (event->type() == QEvent::KeyPress && moveByArrow(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

void LookupListDialog::keyPressEvent(QKeyEvent *event)
{
    // Keys the dialog doesn't handle keep their usual behaviour.
    if (!moveByArrow(event->key()))
        QDialog::keyPressEvent(event);
}

} // namespace kivo
