/*
 * Edits the single parameter row of CADCLI through radio groups bound to its columns. The
 * constructor sets up the query, the groups and the buttons. The first show opens the query,
 * checks the radio matching each column's stored code and puts the row in edit mode. From then on
 * each click writes its button's code into the column. OK saves; Cancel, Esc and the title bar
 * cancel the pending edit before closing.
 */
#include "TfrmParam.h"

#include "module/TDM.h"

#include "DialogButtons.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kivo {

TfrmParam::TfrmParam(TDM &dm, QWidget *parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("frmParam"));
    setWindowTitle(QStringLiteral("Parametrôs do Sistema"));
    qrParam.setSql(QStringLiteral("SELECT CGC, CHEQUE_COPIA, CHEQUE_SALVA, CHEQUE_DADOS FROM CADCLI"));
    // Changes are written back to CADCLI with CGC as the key column, under the KeyOnly rule.
    qrParam.setUpdateTable(QStringLiteral("CADCLI"));
    qrParam.setKeyColumns({QStringLiteral("CGC")});
    qrParam.setUpdateRule(CachedTable::UpdateRule::KeyOnly);

    auto *header = new QLabel(QStringLiteral("  Parâmetros do Sistema  "), this);
    header->setObjectName(QStringLiteral("lblCabecalho"));
    header->setStyleSheet(QStringLiteral("background: #336273; color: white; font-weight: bold; padding: 6px;"));
    rgCopia = radioGroup(QStringLiteral("rgCopia"), QStringLiteral(" Cópia de Cheques "), QStringLiteral("CHEQUE_COPIA"),
                         {{"S", "Sempre Imprimir"}, {"P", "Perguntar se Imprime"}, {"N", "Nunca Imprimir"}});
    rgDados = radioGroup(QStringLiteral("rgDados"),
                         QStringLiteral(" Obrigrar o Preenchimento (Conta/Agência/Cheque)"),
                         QStringLiteral("CHEQUE_DADOS"), {{"S", "SIM"}, {"N", "NÃO"}});
    rgSalva = radioGroup(QStringLiteral("rgSalva"), QStringLiteral("Salvar Cheques na Lista de Cheques Impressos"),
                         QStringLiteral("CHEQUE_SALVA"),
                         {{"S", "Sempre Salva"}, {"P", "Perguntar se Salva"}, {"N", "Nunca Salvar"}});
    // The group is still built and registered, so loadChoices checks its stored code. Hidden, it
    // takes no clicks, and its column keeps the value that was read.
    rgSalva->hide();

    const DialogButtons buttons(this);
    btnOK = buttons.ok;
    btnOK->setDefault(true);
    btnCancelar = buttons.cancel;

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(rgCopia);
    layout->addWidget(rgDados);
    layout->addWidget(rgSalva);
    layout->addLayout(buttons.row);
    connect(btnOK, &QPushButton::clicked, this, &TfrmParam::btnOKClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmParam::btnCancelarClick);
}

// Each button carries its one-letter code in the "code" property and an object name made of the
// group name and that code, e.g. rgCopia_P. The group is recorded with its column so that
// loadChoices can fill it.
QGroupBox *TfrmParam::radioGroup(const QString &name, const QString &title, const QString &column,
                                 std::initializer_list<Choice> choices)
{
    auto *box = new QGroupBox(title, this);
    box->setObjectName(name);
    auto *group = new QButtonGroup(box);
    auto *layout = new QVBoxLayout(box);
    for (const Choice &choice : choices) {
        auto *button = new QRadioButton(QString::fromUtf8(choice.text), box);
        button->setObjectName(name + QLatin1Char('_') + QLatin1String(choice.code));
        button->setProperty("code", QLatin1String(choice.code));
        group->addButton(button);
        layout->addWidget(button);
    }
    connect(group, &QButtonGroup::buttonClicked, this, [this, column](QAbstractButton *button) {
        // Writes only while the row is in edit mode. On an empty table FormShow never calls edit,
        // so clicks then change nothing stored.
        if (qrParam.state() == CachedTable::State::Edit)
            qrParam.setValue(column, button->property("code"));
    });
    m_columns.append({column, group});
    return box;
}

void TfrmParam::loadChoices()
{
    // A column whose stored code matches no button leaves every button of its group unchecked.
    for (const auto &[column, group] : std::as_const(m_columns)) {
        const QString code = qrParam.value(column).toString();
        for (QAbstractButton *button : group->buttons())
            button->setChecked(button->property("code").toString() == code);
    }
}

void TfrmParam::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs on the first show only. A dialog hidden and shown again keeps its pending edit
    // instead of reopening the query.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmParam::FormShow()
{
    m_dm.open(qrParam);
    loadChoices();
    if (!qrParam.isEmpty())
        qrParam.edit();
}

void TfrmParam::btnOKClick()
{
    m_dm.save(qrParam);
    m_closing = true;
    accept();
}

void TfrmParam::btnCancelarClick()
{
    m_dm.cancel(qrParam);
    // Marked before closing so that a later reject() from Esc or the title bar does not cancel a
    // second time. QDialog::reject is called by name so it does not re-enter the override.
    m_closing = true;
    QDialog::reject();
}

// Routes Esc and the title bar's close into btnCancelarClick, which cancels the edit and then
// closes through the base reject.
void TfrmParam::reject()
{
    // Esc and the title bar cancel like the button.
    if (!m_closing)
        btnCancelarClick();
}

} // namespace kivo
