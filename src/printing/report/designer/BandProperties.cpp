/*
 * Edits the selected band of the shared DesignModel: a caption naming its type, its height, the
 * group field chosen from the sample data's main-pipeline fields, and whether each group starts a
 * new page. Each editor writes back through DesignModel::change, which records an undoable step
 * and skips edits that leave the template as it was. refresh reads the model back into the
 * editors. Nothing here connects to the model's signals, so refresh has to be called whenever the
 * selection or the design changes. An empty group field is not written; the refused signal reports
 * it instead.
 */
#include "BandProperties.h"

#include "DesignLayout.h"
#include "DesignModel.h"
#include "DesignSampleData.h"
#include "DesignerControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace kivo {

namespace {
// Group headers and group footers are the only band types whose group field can be edited.
bool isGroup(BandType type)
{
    return type == BandType::GroupHeader || type == BandType::GroupFooter;
}
} // namespace

BandProperties::BandProperties(DesignModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("BandProperties"));
    lblFaixa = new QLabel(this);
    lblFaixa->setObjectName(QStringLiteral("lblFaixa"));
    edAlturaFaixa = DesignerControls::millimetres("edAlturaFaixa", 0, this);
    cbCampoGrupo = DesignerControls::choice("cbCampoGrupo", false, this);
    ckNovaPagina = DesignerControls::flag("ckNovaPagina", QStringLiteral("Cada grupo em nova página"), this);
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Faixa"), lblFaixa);
    form->addRow(QStringLiteral("Altura"), edAlturaFaixa);
    form->addRow(QStringLiteral("Campo do grupo"), cbCampoGrupo);
    form->addRow(QString(), ckNovaPagina);

    // Each lambda reads the selected band when the edit happens, so one set of connections serves
    // whichever band is selected. The height is rounded to a thousandth of a millimetre, so
    // 12.34567 is stored as 12.346.
    connect(edAlturaFaixa, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        const int band = m_model.selectedBand();
        m_model.change(tr("Altura da faixa"), [&](ReportTemplate &t) { t.bands[band].height = DesignModel::roundMm(v); });
    });
    // activated fires only on a user's choice, so the index that refresh sets never writes back to
    // the model.
    connect(cbCampoGrupo, &QComboBox::activated, this, [this] {
        const QString field = cbCampoGrupo->currentText();
        if (field.isEmpty()) {
            // A group band without its field could not be read back.
            refresh();
            emit refused(QStringLiteral("Informe o campo do grupo."));
            return;
        }
        const int band = m_model.selectedBand();
        m_model.change(tr("Campo do grupo"), [&](ReportTemplate &t) { t.bands[band].groupField = field; });
    });
    // A toggle that leaves newPageOnGroup at its stored value adds no undo step, because change
    // drops edits whose JSON is unchanged.
    connect(ckNovaPagina, &QCheckBox::toggled, this, [this](bool on) {
        const int band = m_model.selectedBand();
        m_model.change(tr("Nova página"), [&](ReportTemplate &t) { t.bands[band].newPageOnGroup = on; });
    });
}

void BandProperties::setSampleData(const ReportData &data)
{
    // The sample is kept so each later refresh can list its fields; refreshing here updates the
    // combo at once.
    m_sample = data;
    refresh();
}

void BandProperties::refresh()
{
    // With no band selected (index -1), the editors keep their last values.
    const int index = m_model.selectedBand();
    if (index < 0)
        return;
    const ReportBand &band = m_model.design().bands[index];
    lblFaixa->setText(DesignLayout::bandCaption(band.type));
    DesignerControls::show(edAlturaFaixa, band.height);
    {
        // The blocker stops clear, addItems and setCurrentIndex from emitting signals while the
        // list is rebuilt.
        const QSignalBlocker block(cbCampoGrupo);
        cbCampoGrupo->clear();
        QStringList fields = DesignSampleData::fields(m_sample, m_model.design().mainPipeline);
        // A stored field that the sample lacks is put first so it still shows. For example, sample
        // fields Cliente and Valor with stored Loja give the list Loja, Cliente, Valor.
        if (!band.groupField.isEmpty() && !fields.contains(band.groupField))
            fields.prepend(band.groupField);
        // The leading empty item stands for no field, and an empty groupField selects it.
        cbCampoGrupo->addItem(QString());
        cbCampoGrupo->addItems(fields);
        cbCampoGrupo->setCurrentIndex(cbCampoGrupo->findText(band.groupField));
    }
    DesignerControls::show(ckNovaPagina, band.newPageOnGroup);
    // Other band types still show their values but cannot edit them, and only group headers take
    // the new-page flag.
    cbCampoGrupo->setEnabled(isGroup(band.type));
    ckNovaPagina->setEnabled(band.type == BandType::GroupHeader);
}

} // namespace kivo
