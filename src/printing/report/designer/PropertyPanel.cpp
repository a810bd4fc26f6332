/*
 * Shows one of three property pages in a stack, chosen from the model's selection, and refreshes
 * that page whenever the design or the selection changes. Refusals from the element and band pages
 * go out through the panel's own refused signal. Sample data goes to all three pages.
 */
#include "PropertyPanel.h"

#include "BandProperties.h"
#include "DesignModel.h"
#include "ElementProperties.h"
#include "PageProperties.h"

namespace kivo {

PropertyPanel::PropertyPanel(DesignModel &model, QWidget *parent)
    : QStackedWidget(parent), elementPage(new ElementProperties(model, this)), bandPage(new BandProperties(model, this)),
      pagePage(new PageProperties(model, this)), m_model(model)
{
    setObjectName(QStringLiteral("PropertyPanel"));
    addWidget(elementPage);
    addWidget(bandPage);
    addWidget(pagePage);
    connect(elementPage, &ElementProperties::refused, this, &PropertyPanel::refused);
    connect(bandPage, &BandProperties::refused, this, &PropertyPanel::refused);
    // Both model signals lead to refresh, so an undo that changes the design also updates the page
    // on show.
    connect(&model, &DesignModel::designChanged, this, &PropertyPanel::refresh);
    connect(&model, &DesignModel::selectionChanged, this, &PropertyPanel::refresh);
    refresh();
}

void PropertyPanel::setSampleData(const ReportData &data)
{
    elementPage->setSampleData(data);
    bandPage->setSampleData(data);
    pagePage->setSampleData(data);
}

// Selected elements win over a selected band, and a band wins over the page; a negative
// selectedBand means no band. Only the page on show is refreshed.
void PropertyPanel::refresh()
{
    if (!m_model.selection().isEmpty()) {
        setCurrentWidget(elementPage);
        elementPage->refresh();
    } else if (m_model.selectedBand() >= 0) {
        setCurrentWidget(bandPage);
        bandPage->refresh();
    } else {
        setCurrentWidget(pagePage);
        pagePage->refresh();
    }
}

} // namespace kivo
