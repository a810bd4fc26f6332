/*
 * Edits the page of the design held by the DesignModel: paper, size, orientation, margins, bin and
 * main pipeline. The constructor builds the form, and connectEdits wires each control so that a
 * user edit becomes one named change of the model's template. refresh goes the other way and
 * copies the template back into the controls. Orientation is not stored: it is read from whether
 * the width exceeds the height, and it is changed by swapping the two. setSampleData rebuilds the
 * pipeline choices and then refreshes.
 */
#include "PageProperties.h"

#include "DesignModel.h"
#include "DesignSampleData.h"
#include "DesignerControls.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <array>
#include <utility>

namespace kivo {

namespace {

// A known paper size in millimetres, given upright; choosePaper swaps width and height when the
// page is landscape.
struct Paper {
    const char *name;
    double width; // portrait
    double height;
};
// The order here is the order of cbPapel's items; choosePaper matches these names without regard
// to case.
constexpr std::array<Paper, 3> papers{{{"A4", 210, 297}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6}}};

// Compared with the combo's text to read the chosen orientation, so the combo items and these
// constants must be the same strings.
const QString portrait = QStringLiteral("Retrato");
const QString landscape = QStringLiteral("Paisagem");

} // namespace

PageProperties::PageProperties(DesignModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("PageProperties"));
    using C = DesignerControls;
    // connectEdits uses this combo's line edit, and QComboBox gives a null line edit unless the
    // combo is editable.
    cbPapel = C::choice("cbPapel", true, this);
    for (const Paper &p : papers)
        cbPapel->addItem(QLatin1String(p.name));
    edLarguraPagina = C::millimetres("edLarguraPagina", 1, this);
    edAlturaPagina = C::millimetres("edAlturaPagina", 1, this);
    cbOrientacao = C::choice("cbOrientacao", false, this);
    cbOrientacao->addItems({portrait, landscape});
    edMargemEsquerda = C::millimetres("edMargemEsquerda", 0, this);
    edMargemSuperior = C::millimetres("edMargemSuperior", 0, this);
    edMargemDireita = C::millimetres("edMargemDireita", 0, this);
    edMargemInferior = C::millimetres("edMargemInferior", 0, this);
    edBandeja = new QLineEdit(this);
    edBandeja->setObjectName(QStringLiteral("edBandeja"));
    cbPipelinePrincipal = C::choice("cbPipelinePrincipal", false, this);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Papel"), cbPapel);
    form->addRow(QStringLiteral("Largura"), edLarguraPagina);
    form->addRow(QStringLiteral("Altura"), edAlturaPagina);
    form->addRow(QStringLiteral("Orientação"), cbOrientacao);
    form->addRow(QStringLiteral("Margem esquerda"), edMargemEsquerda);
    form->addRow(QStringLiteral("Margem superior"), edMargemSuperior);
    form->addRow(QStringLiteral("Margem direita"), edMargemDireita);
    form->addRow(QStringLiteral("Margem inferior"), edMargemInferior);
    form->addRow(QStringLiteral("Bandeja"), edBandeja);
    form->addRow(QStringLiteral("Dados"), cbPipelinePrincipal);
    // Connected last, once every control exists, because the handlers reach all of them.
    connectEdits();
}

void PageProperties::connectEdits()
{
    // Wires one spin box to one length of the page. The accessor returns a reference into the
    // template handed to the model's change, so one handler writes the width, the height or a
    // margin, rounded by DesignModel::roundMm, under the undo text "Página".
    const auto onValue = [this](QDoubleSpinBox *box, const std::function<double &(ReportPage &)> &member) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, member](double v) {
            m_model.change(tr("Página"), [&](ReportTemplate &t) { member(t.page) = DesignModel::roundMm(v); });
        });
    };
    onValue(edLarguraPagina, [](ReportPage &p) -> double & { return p.width; });
    onValue(edAlturaPagina, [](ReportPage &p) -> double & { return p.height; });
    onValue(edMargemEsquerda, [](ReportPage &p) -> double & { return p.margins.left; });
    onValue(edMargemSuperior, [](ReportPage &p) -> double & { return p.margins.top; });
    onValue(edMargemDireita, [](ReportPage &p) -> double & { return p.margins.right; });
    onValue(edMargemInferior, [](ReportPage &p) -> double & { return p.margins.bottom; });
    connect(cbPapel, &QComboBox::activated, this, [this] { choosePaper(cbPapel->currentText()); });
    // A typed paper name is applied when editing ends; a picked item arrives through activated,
    // which Qt emits only for a user's choice and not when refresh sets the text.
    connect(cbPapel->lineEdit(), &QLineEdit::editingFinished, this, [this] { choosePaper(cbPapel->currentText()); });
    connect(cbOrientacao, &QComboBox::activated, this, [this] {
        const bool wide = cbOrientacao->currentText() == landscape;
        m_model.change(tr("Orientação"), [&](ReportTemplate &t) {
            // Swaps only when the stored shape differs from the choice: on 210 x 297, choosing
            // landscape gives 297 x 210 and choosing portrait leaves it. A square page counts as
            // portrait.
            if ((t.page.width > t.page.height) != wide)
                std::swap(t.page.width, t.page.height);
        });
    });
    connect(edBandeja, &QLineEdit::editingFinished, this, [this] {
        const QString bin = edBandeja->text();
        m_model.change(tr("Bandeja"), [&](ReportTemplate &t) { t.page.bin = bin; });
    });
    connect(cbPipelinePrincipal, &QComboBox::activated, this, [this] {
        const QString pipeline = cbPipelinePrincipal->currentText();
        m_model.change(tr("Dados"), [&](ReportTemplate &t) { t.mainPipeline = pipeline; });
    });
}

void PageProperties::choosePaper(const QString &name)
{
    // A blank name changes nothing in the model, and refresh puts the stored paper name back into
    // the combo.
    if (name.trimmed().isEmpty()) {
        refresh();
        return;
    }
    m_model.change(tr("Papel"), [&](ReportTemplate &t) {
        // The name is kept even when it matches no known paper, and in that case the size stays as
        // it was.
        t.page.paperName = name.trimmed();
        for (const Paper &p : papers) {
            if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) != 0)
                continue;
            // A named paper keeps the orientation the page had.
            const bool wide = t.page.width > t.page.height;
            // Example: a landscape page of 297 x 210 that chooses Letter becomes 279.4 x 215.9 and
            // stays landscape.
            t.page.width = wide ? p.height : p.width;
            t.page.height = wide ? p.width : p.height;
        }
    });
}

void PageProperties::setSampleData(const ReportData &data)
{
    // Blocks the combo's signals while its items are replaced; refresh then selects the stored
    // pipeline again.
    const QSignalBlocker block(cbPipelinePrincipal);
    cbPipelinePrincipal->clear();
    cbPipelinePrincipal->addItems(DesignSampleData::pipelines(data));
    refresh();
}

void PageProperties::refresh()
{
    const ReportTemplate &t = m_model.design();
    using C = DesignerControls;
    C::show(cbPapel, t.page.paperName);
    C::show(edLarguraPagina, t.page.width);
    C::show(edAlturaPagina, t.page.height);
    C::show(cbOrientacao, t.page.width > t.page.height ? landscape : portrait);
    C::show(edMargemEsquerda, t.page.margins.left);
    C::show(edMargemSuperior, t.page.margins.top);
    C::show(edMargemDireita, t.page.margins.right);
    C::show(edMargemInferior, t.page.margins.bottom);
    edBandeja->setText(t.page.bin);
    // A stored pipeline that the sample data lacks, an empty name included, is added as an item
    // with signals blocked, so the combo can still show the stored name.
    if (cbPipelinePrincipal->findText(t.mainPipeline) < 0) {
        const QSignalBlocker block(cbPipelinePrincipal);
        cbPipelinePrincipal->addItem(t.mainPipeline);
    }
    C::show(cbPipelinePrincipal, t.mainPipeline);
}

} // namespace kivo
