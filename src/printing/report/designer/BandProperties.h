#pragma once

#include "report/ReportData.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace kivo {

class DesignModel;

// The height of the selected band and, for a group band, the field whose change starts a
// new group (a field of the report's main pipeline).
class BandProperties : public QWidget {
    Q_OBJECT
public:
    BandProperties(DesignModel &model, QWidget *parent = nullptr);

    void setSampleData(const ReportData &data);
    void refresh();

    QLabel *lblFaixa;
    QDoubleSpinBox *edAlturaFaixa;
    QComboBox *cbCampoGrupo;
    QCheckBox *ckNovaPagina;

signals:
    void refused(const QString &message);

private:
    DesignModel &m_model;
    ReportData m_sample;
};

} // namespace kivo
