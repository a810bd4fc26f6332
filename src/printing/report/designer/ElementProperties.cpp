/*
 * Shows and edits the properties of the selected elements in a form of named controls. build
 * creates the controls, and connectEdits then wires each one to an edit through
 * DesignModel::changeSelected, so every user edit is a single undo step applied to all selected
 * elements. refresh copies the first selected element into the controls with their signals
 * blocked, so showing values never makes an edit, and enables only the controls the element's type
 * uses. setSampleData supplies the pipelines and fields that the data and field choices offer.
 */
#include "ElementProperties.h"

#include "DesignModel.h"
#include "DesignSampleData.h"
#include "DesignerControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kivo {

namespace {

using C = DesignerControls;

QString typeCaption(ElementType type)
{
    switch (type) {
    case ElementType::Label: return QStringLiteral("Texto fixo");
    case ElementType::DataField: return QStringLiteral("Campo de dados");
    case ElementType::Memo: return QStringLiteral("Memo");
    case ElementType::Line: return QStringLiteral("Linha");
    case ElementType::Image: return QStringLiteral("Imagem");
    case ElementType::SystemVariable: return QStringLiteral("Variável do sistema");
    case ElementType::Sum: return QStringLiteral("Soma");
    }
    // Types not listed get no caption.
    return {};
}

bool readsData(ElementType t)
{
    // Image counts as reading data, so its data and field choices are enabled too.
    return t == ElementType::DataField || t == ElementType::Memo || t == ElementType::Sum || t == ElementType::Image;
}

bool formatted(ElementType t)
{
    return t == ElementType::DataField || t == ElementType::Sum || t == ElementType::SystemVariable;
}

} // namespace

ElementProperties::ElementProperties(DesignModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("ElementProperties"));
    // The edits are connected only after build, because they need the controls to exist.
    build();
    connectEdits();
}

void ElementProperties::build()
{
    lblTipo = new QLabel(this);
    lblTipo->setObjectName(QStringLiteral("lblTipo"));
    edNome = new QLineEdit(this);
    edNome->setObjectName(QStringLiteral("edNome"));
    // Position can go down to -1000 mm, so an element can sit outside its band; sizes start at 0.
    edLeft = C::millimetres("edLeft", -1000, this);
    edTop = C::millimetres("edTop", -1000, this);
    edWidth = C::millimetres("edWidth", 0, this);
    edHeight = C::millimetres("edHeight", 0, this);
    edTexto = new QLineEdit(this);
    edTexto->setObjectName(QStringLiteral("edTexto"));
    cbPipeline = C::choice("cbPipeline", false, this);
    cbCampo = C::choice("cbCampo", false, this);
    cbVariavel = C::choice("cbVariavel", false, this);
    // The chosen text is stored unchanged as the element's variable.
    cbVariavel->addItems({"PageNo", "PageCount", "PageNoDesc", "Date", "Time", "DateTime"});
    // The box is editable, so a font family not in the list can be typed.
    cbFonte = C::choice("cbFonte", true, this);
    cbFonte->addItems({"Courier New", "Arial", "Times New Roman", "Roman 20cpi"});
    edTamanhoFonte = new QDoubleSpinBox(this);
    edTamanhoFonte->setObjectName(QStringLiteral("edTamanhoFonte"));
    edTamanhoFonte->setRange(1, 200);
    edTamanhoFonte->setDecimals(1);
    // This box is built directly rather than with millimetres, since it holds a point size.
    // Tracking is off here too, so a size edit commits once typing ends.
    edTamanhoFonte->setKeyboardTracking(false);
    ckNegrito = C::flag("ckNegrito", QStringLiteral("Negrito"), this);
    ckItalico = C::flag("ckItalico", QStringLiteral("Itálico"), this);
    ckSublinhado = C::flag("ckSublinhado", QStringLiteral("Sublinhado"), this);
    cbAlinhamento = C::choice("cbAlinhamento", false, this);
    // Item order is cast straight to ElementAlignment in the alignment edit and in refresh, so it
    // must follow the enum's order.
    cbAlinhamento->addItems({QStringLiteral("Esquerda"), QStringLiteral("Centro"), QStringLiteral("Direita")});
    cbRotacao = C::choice("cbRotacao", false, this);
    // These are read back with toInt, so the items must be plain numbers.
    cbRotacao->addItems({QStringLiteral("0"), QStringLiteral("90")});
    ckTransparente = C::flag("ckTransparente", QStringLiteral("Transparente"), this);
    ckAutoAjuste = C::flag("ckAutoAjuste", QStringLiteral("Ajustar ao texto"), this);
    ckQuebraLinha = C::flag("ckQuebraLinha", QStringLiteral("Quebrar linhas"), this);
    ckTextoInteiro = C::flag("ckTextoInteiro", QStringLiteral("Nunca cortar o texto"), this);
    ckTextoInteiro->setToolTip(QStringLiteral("Um texto maior que a caixa ocupa o espaço livre da linha e, se "
                                              "ainda não couber, é impresso com letra menor."));
    cbFormato = C::choice("cbFormato", true, this);
    // The first, empty item clears the format; the box is editable so any other format can be
    // typed.
    cbFormato->addItems({QString(), "#,0.00;-#,0.00", "dd/mm/yyyy", "dd/mm/yyyy hh:nn"});
    ckVisivel = C::flag("ckVisivel", QStringLiteral("Visível"), this);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Tipo"), lblTipo);
    form->addRow(QStringLiteral("Nome"), edNome);
    form->addRow(QStringLiteral("Esquerda"), edLeft);
    form->addRow(QStringLiteral("Topo"), edTop);
    form->addRow(QStringLiteral("Largura"), edWidth);
    form->addRow(QStringLiteral("Altura"), edHeight);
    form->addRow(QStringLiteral("Texto"), edTexto);
    form->addRow(QStringLiteral("Dados"), cbPipeline);
    form->addRow(QStringLiteral("Campo"), cbCampo);
    form->addRow(QStringLiteral("Variável"), cbVariavel);
    form->addRow(QStringLiteral("Fonte"), cbFonte);
    form->addRow(QStringLiteral("Tamanho"), edTamanhoFonte);
    form->addRow(QString(), ckNegrito);
    form->addRow(QString(), ckItalico);
    form->addRow(QString(), ckSublinhado);
    form->addRow(QStringLiteral("Alinhamento"), cbAlinhamento);
    form->addRow(QStringLiteral("Rotação"), cbRotacao);
    form->addRow(QString(), ckTransparente);
    form->addRow(QString(), ckAutoAjuste);
    form->addRow(QString(), ckQuebraLinha);
    form->addRow(QString(), ckTextoInteiro);
    form->addRow(QStringLiteral("Formato"), cbFormato);
    form->addRow(QString(), ckVisivel);
}

void ElementProperties::edit(const QString &text, const std::function<void(ReportElement &)> &change)
{
    m_model.changeSelected(text, change);
}

void ElementProperties::connectEdits()
{
    // One handler serves the four geometry boxes, picking the field through a pointer to member.
    // The value is stored through roundMm, kept to the thousandth.
    const auto onValue = [this](QDoubleSpinBox *box, double ReportElement::*member) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, member](double v) {
            // All four boxes share the undo text "Posição", sizes included.
            edit(tr("Posição"), [&](ReportElement &e) { e.*member = DesignModel::roundMm(v); });
        });
    };
    onValue(edLeft, &ReportElement::left);
    onValue(edTop, &ReportElement::top);
    onValue(edWidth, &ReportElement::width);
    onValue(edHeight, &ReportElement::height);
    const auto onFlag = [this](QCheckBox *box, const std::function<void(ReportElement &, bool)> &set) {
        // toggled also fires for setChecked, but refresh blocks the signals, so only the user's
        // clicks make edits.
        connect(box, &QCheckBox::toggled, this,
                [this, set](bool on) { edit(tr("Propriedade"), [&](ReportElement &e) { set(e, on); }); });
    };
    onFlag(ckNegrito, [](ReportElement &e, bool on) { e.font.bold = on; });
    onFlag(ckItalico, [](ReportElement &e, bool on) { e.font.italic = on; });
    onFlag(ckSublinhado, [](ReportElement &e, bool on) { e.font.underline = on; });
    onFlag(ckTransparente, [](ReportElement &e, bool on) { e.transparent = on; });
    onFlag(ckAutoAjuste, [](ReportElement &e, bool on) { e.autoSize = on; });
    onFlag(ckQuebraLinha, [](ReportElement &e, bool on) { e.wordWrap = on; });
    onFlag(ckTextoInteiro, [](ReportElement &e, bool on) { e.fitText = on; });
    onFlag(ckVisivel, [](ReportElement &e, bool on) { e.visible = on; });
    const auto onChoice = [this](QComboBox *box, const std::function<void(ReportElement &, const QString &)> &set) {
        const auto commit = [this, box, set] {
            const QString value = box->currentText();
            edit(tr("Propriedade"), [&](ReportElement &e) { set(e, value); });
        };
        // activated fires when the user picks an item, even the one already current, but not when
        // refresh sets the item.
        connect(box, &QComboBox::activated, this, commit);
        // Editable boxes also commit typed text when editing ends, by Enter or by leaving the
        // field.
        if (box->isEditable())
            connect(box->lineEdit(), &QLineEdit::editingFinished, this, commit);
    };
    onChoice(cbPipeline, [](ReportElement &e, const QString &v) { e.pipeline = v; });
    onChoice(cbCampo, [](ReportElement &e, const QString &v) { e.field = v; });
    onChoice(cbVariavel, [](ReportElement &e, const QString &v) { e.variable = v; });
    onChoice(cbFonte, [](ReportElement &e, const QString &v) {
        // A blank font name is ignored, so the family is never left empty; surrounding spaces are
        // dropped.
        if (!v.trimmed().isEmpty())
            e.font.family = v.trimmed();
    });
    onChoice(cbFormato, [](ReportElement &e, const QString &v) { e.displayFormat = v; });
    onChoice(cbRotacao, [](ReportElement &e, const QString &v) { e.rotation = v.toInt(); });
    // The index of the picked item becomes the alignment: 0 for Esquerda, 1 for Centro, 2 for
    // Direita.
    connect(cbAlinhamento, &QComboBox::activated, this, [this](int index) {
        edit(tr("Alinhamento"), [&](ReportElement &e) { e.alignment = static_cast<ElementAlignment>(index); });
    });
    // valueChanged here follows only finished typing or the arrows, because keyboard tracking is
    // off.
    connect(edTamanhoFonte, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { edit(tr("Fonte"), [&](ReportElement &e) { e.font.pointSize = v; }); });
    // The text commits when editing ends rather than on each keystroke.
    connect(edTexto, &QLineEdit::editingFinished, this, [this] {
        const QString text = edTexto->text();
        edit(tr("Texto"), [&](ReportElement &e) { e.text = text; });
    });
    connect(edNome, &QLineEdit::editingFinished, this, [this] { renameSelected(); });
}

void ElementProperties::renameSelected()
{
    // Spaces around the name are dropped before it is checked and stored.
    const QString name = edNome->text().trimmed();
    // Names are edited only when a single element is selected, matching enableFor.
    if (m_model.selection().size() != 1)
        return;
    const ElementRef ref = m_model.selection().first();
    const ReportElement *same = m_model.design().element(name);
    // A name that another element already holds is refused. Keeping an element's own name, or
    // clearing it, passes.
    if (!name.isEmpty() && same && same != m_model.element(ref)) {
        // refresh puts the element's current name back into the box before the message goes out.
        refresh();
        emit refused(QStringLiteral("Já existe um elemento com o nome \"%1\" no relatório.").arg(name));
        return;
    }
    edit(tr("Nome"), [&](ReportElement &e) { e.name = name; });
}

void ElementProperties::setSampleData(const ReportData &data)
{
    m_sample = data;
    const QSignalBlocker block(cbPipeline);
    cbPipeline->clear();
    cbPipeline->addItem(QString()); // the report's main pipeline
    cbPipeline->addItems(DesignSampleData::pipelines(data));
    // refresh then selects the shown element's pipeline in the rebuilt list.
    refresh();
}

void ElementProperties::fillFields(const ReportElement &e)
{
    const QSignalBlocker block(cbCampo);
    cbCampo->clear();
    // An element without its own pipeline reads the design's main pipeline, so that pipeline's
    // fields are offered.
    const QString pipeline = e.pipeline.isEmpty() ? m_model.design().mainPipeline : e.pipeline;
    QStringList fields = DesignSampleData::fields(m_sample, pipeline);
    // A field the data does not know is kept at the top of the list so it still shows. For
    // example, a field CPF that is not found gives "", CPF, then the known fields.
    if (!e.field.isEmpty() && !fields.contains(e.field))
        fields.prepend(e.field);
    cbCampo->addItem(QString());
    cbCampo->addItems(fields);
    // An empty field finds the blank first item.
    cbCampo->setCurrentIndex(cbCampo->findText(e.field));
}

void ElementProperties::enableFor(const ReportElement &e)
{
    const bool text = e.isText();
    // Only fixed text and memo elements take typed text.
    edTexto->setEnabled(e.type == ElementType::Label || e.type == ElementType::Memo);
    cbPipeline->setEnabled(readsData(e.type));
    cbCampo->setEnabled(readsData(e.type));
    cbVariavel->setEnabled(e.type == ElementType::SystemVariable);
    cbFormato->setEnabled(formatted(e.type));
    // The font and layout controls apply only to text elements; the visible flag is never disabled
    // here.
    for (QWidget *w : std::initializer_list<QWidget *>{cbFonte, edTamanhoFonte, ckNegrito, ckItalico, ckSublinhado,
                                                       cbAlinhamento, cbRotacao, ckTransparente, ckAutoAjuste,
                                                       ckQuebraLinha, ckTextoInteiro})
        w->setEnabled(text);
    // A name belongs to one element, so it is editable only when a single element is selected.
    edNome->setEnabled(m_model.selection().size() == 1);
}

void ElementProperties::refresh()
{
    // With nothing selected, the controls keep what they last showed.
    if (m_model.selection().isEmpty())
        return;
    const ReportElement &e = *m_model.element(m_model.selection().first());
    // With several elements selected, the caption gives their count instead of a type, for example
    // "3 elementos selecionados".
    lblTipo->setText(m_model.selection().size() == 1
                         ? typeCaption(e.type)
                         : QStringLiteral("%1 elementos selecionados").arg(m_model.selection().size()));
    edNome->setText(e.name);
    C::show(edLeft, e.left);
    C::show(edTop, e.top);
    C::show(edWidth, e.width);
    C::show(edHeight, e.height);
    edTexto->setText(e.text);
    C::show(cbPipeline, e.pipeline);
    // The field list is rebuilt for this element's pipeline on each refresh.
    fillFields(e);
    C::show(cbVariavel, e.variable);
    C::show(cbFonte, e.font.family);
    C::show(edTamanhoFonte, e.font.pointSize);
    C::show(ckNegrito, e.font.bold);
    C::show(ckItalico, e.font.italic);
    C::show(ckSublinhado, e.font.underline);
    {
        // Alignment is shown by index rather than by text, so its signals are blocked here by
        // hand.
        const QSignalBlocker block(cbAlinhamento);
        cbAlinhamento->setCurrentIndex(static_cast<int>(e.alignment));
    }
    // A rotation that is not among the items leaves the previous item shown, since the box is not
    // editable.
    C::show(cbRotacao, QString::number(e.rotation));
    C::show(ckTransparente, e.transparent);
    C::show(ckAutoAjuste, e.autoSize);
    C::show(ckQuebraLinha, e.wordWrap);
    C::show(ckTextoInteiro, e.fitText);
    C::show(cbFormato, e.displayFormat);
    C::show(ckVisivel, e.visible);
    enableFor(e);
}

} // namespace kivo
