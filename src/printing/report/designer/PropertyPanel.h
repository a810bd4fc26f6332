#pragma once

#include "report/ReportData.h"

#include <QStackedWidget>

namespace kivo {

class BandProperties;
class DesignModel;
class ElementProperties;
class PageProperties;

// The properties of what is selected: the elements, else the band, else the page.
class PropertyPanel : public QStackedWidget {
    Q_OBJECT
public:
    PropertyPanel(DesignModel &model, QWidget *parent = nullptr);

    void setSampleData(const ReportData &data);

    ElementProperties *elementPage;
    BandProperties *bandPage;
    PageProperties *pagePage;

signals:
    void refused(const QString &message);

private:
    void refresh();

    DesignModel &m_model;
};

} // namespace kivo
