/*
 * Holds the template being designed and its selection. Every lasting edit goes through change,
 * which copies the template, applies the edit and pushes a TemplateChangeCommand onto m_undo only
 * when the JSON differs. The command's callback is apply, which sets the design and drops
 * selections that no longer exist. select clears the selected band when elements are chosen, and
 * selectBand clears the elements. Drags use beginGesture, updateGesture and endGesture: the design
 * is edited live from a saved snapshot, then restored and committed as one step.
 */
#include "DesignModel.h"

#include "TemplateChangeCommand.h"

#include <algorithm>
#include <cmath>

namespace kivo {

namespace {

ReportElement newElement(ElementType type)
{
    // The default box is 30 by 5 mm at (2,1) within the band, and some types override its size or
    // content.
    ReportElement e;
    e.type = type;
    e.left = 2;
    e.top = 1;
    e.width = 30;
    e.height = 5;
    switch (type) {
    case ElementType::Label: e.text = QStringLiteral("Texto"); break;
    case ElementType::Memo: e.height = 15; e.wordWrap = true; break;
    case ElementType::Line: e.width = 50; e.height = 1; break;
    case ElementType::Image: e.width = 20; e.height = 20; break;
    case ElementType::SystemVariable: e.variable = QStringLiteral("Date"); break;
    case ElementType::DataField:
    case ElementType::Sum: break;
    }
    return e;
}

QString baseName(ElementType type)
{
    // The stem for new element names; uniqueName adds the number.
    switch (type) {
    case ElementType::Label: return QStringLiteral("Texto");
    case ElementType::DataField: return QStringLiteral("Campo");
    case ElementType::Memo: return QStringLiteral("Memo");
    case ElementType::Line: return QStringLiteral("Linha");
    case ElementType::Image: return QStringLiteral("Imagem");
    case ElementType::SystemVariable: return QStringLiteral("Variavel");
    case ElementType::Sum: return QStringLiteral("Soma");
    }
    return QStringLiteral("Elemento");
}

} // namespace

DesignModel::DesignModel(ReportTemplate design, QObject *parent) : QObject(parent), m_design(std::move(design))
{
    // The starting design counts as unmodified.
    m_undo.setClean();
}

double DesignModel::roundMm(double mm)
{
    // Rounds to a thousandth of a millimetre, so 3.14159 becomes 3.142 and 0.0004 becomes 0.
    return std::round(mm * 1000.0) / 1000.0;
}

void DesignModel::select(QList<ElementRef> refs)
{
    // References to elements that do not exist are dropped.
    refs.erase(std::remove_if(refs.begin(), refs.end(), [this](ElementRef r) { return !element(r); }), refs.end());
    m_selection = std::move(refs);
    // An element selection clears the band selection; an empty one leaves the band selection as it
    // was.
    m_selectedBand = m_selection.isEmpty() ? m_selectedBand : -1;
    emit selectionChanged();
}

void DesignModel::toggle(ElementRef ref)
{
    QList<ElementRef> refs = m_selection;
    if (refs.contains(ref))
        refs.removeAll(ref);
    else
        refs.append(ref);
    select(refs);
}

void DesignModel::selectBand(int band)
{
    m_selection.clear();
    // An index out of range, such as -1 from DesignLayout::bandAt, selects no band.
    m_selectedBand = band >= 0 && band < int(m_design.bands.size()) ? band : -1;
    emit selectionChanged();
}

const ReportElement *DesignModel::element(ElementRef ref) const
{
    if (ref.band < 0 || ref.band >= int(m_design.bands.size()))
        return nullptr;
    const auto &elements = m_design.bands[ref.band].elements;
    return ref.element >= 0 && ref.element < int(elements.size()) ? &elements[ref.element] : nullptr;
}

std::vector<ReportElement> DesignModel::selectedElements() const
{
    std::vector<ReportElement> out;
    for (ElementRef ref : m_selection)
        out.push_back(*element(ref));
    return out;
}

int DesignModel::targetBand() const
{
    // New or pasted elements go to the selected band, else the first selected element's band, else
    // the first Detail band, else band 0. The result is -1 only when there are no bands.
    if (m_selectedBand >= 0)
        return m_selectedBand;
    if (!m_selection.isEmpty())
        return m_selection.first().band;
    for (int i = 0; i < int(m_design.bands.size()); ++i)
        if (m_design.bands[i].type == BandType::Detail)
            return i;
    return m_design.bands.empty() ? -1 : 0;
}

void DesignModel::change(const QString &text, const std::function<void(ReportTemplate &)> &edit)
{
    ReportTemplate after = m_design;
    edit(after);
    // Because the serialized JSON is compared, an edit that changes nothing leaves the undo stack
    // untouched.
    if (after.toJson() == m_design.toJson())
        return;
    m_undo.push(new TemplateChangeCommand(text, m_design, std::move(after),
                                          [this](const ReportTemplate &t) { apply(t); }));
}

void DesignModel::changeSelected(const QString &text, const std::function<void(ReportElement &)> &edit)
{
    // The references are copied before the edit runs.
    const QList<ElementRef> refs = m_selection;
    change(text, [&](ReportTemplate &t) {
        for (ElementRef ref : refs)
            edit(t.bands[ref.band].elements[ref.element]);
    });
}

void DesignModel::moveSelection(double dx, double dy)
{
    changeSelected(tr("Mover"), [&](ReportElement &e) {
        e.left = roundMm(e.left + dx);
        e.top = roundMm(e.top + dy);
    });
}

void DesignModel::resizeSelection(double dw, double dh)
{
    changeSelected(tr("Redimensionar"), [&](ReportElement &e) {
        // Shrinking stops at zero, so a width of 0.05 with dw of -0.1 becomes 0, not -0.05.
        e.width = roundMm(std::max(0.0, e.width + dw));
        e.height = roundMm(std::max(0.0, e.height + dh));
    });
}

void DesignModel::addElement(ElementType type)
{
    const int band = targetBand();
    if (band < 0)
        return;
    ReportElement e = newElement(type);
    e.name = uniqueName(m_design, baseName(type));
    // The element is appended, so its index is the band's element count before the change.
    const int index = int(m_design.bands[band].elements.size());
    change(tr("Incluir elemento"), [&](ReportTemplate &t) { t.bands[band].elements.push_back(e); });
    select({{band, index}});
}

void DesignModel::pasteElements(std::vector<ReportElement> elements)
{
    const int band = targetBand();
    if (band < 0 || elements.empty())
        return;
    const int first = int(m_design.bands[band].elements.size());
    change(tr("Colar"), [&](ReportTemplate &t) {
        for (auto &e : elements) {
            // Pasted a little lower and to the right, so the copy is seen apart from its original.
            e.left = roundMm(e.left + 2);
            e.top = roundMm(e.top + 2);
            // A name is kept unless it is empty or already used in t. t already holds the earlier
            // pasted copies, so the copies also avoid each other's names.
            if (e.name.isEmpty() || t.element(e.name))
                e.name = uniqueName(t, e.name.isEmpty() ? baseName(e.type) : e.name);
            t.bands[band].elements.push_back(e);
        }
    });
    QList<ElementRef> pasted;
    // The pasted references come from the band as it stands after the change.
    for (int i = first; i < int(m_design.bands[band].elements.size()); ++i)
        pasted.append({band, i});
    select(pasted);
}

void DesignModel::deleteSelection()
{
    if (!m_selection.isEmpty()) {
        QList<ElementRef> refs = m_selection;
        // From the last index down, so earlier indexes stay valid while erasing.
        std::sort(refs.begin(), refs.end(), [](ElementRef a, ElementRef b) { return b < a; });
        // The selection is cleared before the edit, so no reference is left pointing at a shifted
        // or removed element.
        m_selection.clear();
        change(tr("Excluir"), [&](ReportTemplate &t) {
            for (ElementRef ref : refs)
                t.bands[ref.band].elements.erase(t.bands[ref.band].elements.begin() + ref.element);
        });
    } else if (m_selectedBand >= 0) {
        const int band = m_selectedBand;
        m_selectedBand = -1;
        change(tr("Excluir faixa"), [&](ReportTemplate &t) { t.bands.erase(t.bands.begin() + band); });
    }
    emit selectionChanged();
}

void DesignModel::addBand(BandType type, const QString &groupField)
{
    const int index = int(m_design.bands.size());
    change(tr("Incluir faixa"), [&](ReportTemplate &t) {
        ReportBand &band = t.addBand(type, 10);
        band.groupField = groupField;
    });
    // selectBand checks the index against the bands now present and falls back to -1 when it is
    // out of range.
    selectBand(index);
}

void DesignModel::replaceDesign(const QString &text, ReportTemplate design)
{
    m_selection.clear();
    m_selectedBand = -1;
    change(text, [&](ReportTemplate &t) { t = std::move(design); });
    emit selectionChanged();
}

void DesignModel::beginGesture()
{
    // The snapshot every updateGesture starts from.
    m_gestureStart = m_design;
}

void DesignModel::updateGesture(const std::function<void(ReportTemplate &)> &edit)
{
    // With no gesture in progress, the edit is ignored.
    if (!m_gestureStart)
        return;
    // Each update restarts from the snapshot, so the edit carries the whole offset since the
    // press, not the step since the last move.
    ReportTemplate t = *m_gestureStart;
    edit(t);
    m_design = std::move(t);
    emit designChanged();
}

void DesignModel::endGesture(const QString &text)
{
    if (!m_gestureStart)
        return;
    // The live result is taken out and the snapshot put back, so change compares the gesture's
    // start with its end. A drag that ends where it began therefore pushes no step.
    ReportTemplate after = std::move(m_design);
    m_design = std::move(*m_gestureStart);
    m_gestureStart.reset();
    change(text, [&](ReportTemplate &t) { t = std::move(after); });
    // This is emitted even when no step is pushed, because the design has still gone back to the
    // snapshot and views must redraw.
    emit designChanged();
}

void DesignModel::apply(const ReportTemplate &design)
{
    m_design = design;
    dropStaleSelection();
    emit designChanged();
}

void DesignModel::dropStaleSelection()
{
    const qsizetype before = m_selection.size();
    m_selection.erase(std::remove_if(m_selection.begin(), m_selection.end(),
                                     [this](ElementRef r) { return !element(r); }),
                      m_selection.end());
    // After a band is removed, a selected index past the end is cleared.
    if (m_selectedBand >= int(m_design.bands.size()))
        m_selectedBand = -1;
    if (m_selection.size() != before)
        emit selectionChanged();
}

QString DesignModel::uniqueName(const ReportTemplate &design, const QString &base)
{
    QString stem = base;
    // Trailing digits are stripped and numbering restarts at 1. For example, base Campo3 tries
    // Campo1, Campo2 and so on, and returns the first name no element has.
    while (!stem.isEmpty() && stem.back().isDigit())
        stem.chop(1);
    for (int n = 1;; ++n) {
        const QString name = stem + QString::number(n);
        if (!design.element(name))
            return name;
    }
}

} // namespace kivo
