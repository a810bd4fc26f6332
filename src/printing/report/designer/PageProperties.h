#pragma once

#include "report/ReportData.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace kivo {

class DesignModel;

// The paper of the report (name, size, orientation, margins, bin) and the pipeline whose
// rows drive its detail band; shown when nothing is selected.
class PageProperties : public QWidget {
    Q_OBJECT
public:
    PageProperties(DesignModel &model, QWidget *parent = nullptr);

    void setSampleData(const ReportData &data);
    void refresh();

    QComboBox *cbPapel;
    QDoubleSpinBox *edLarguraPagina;
    QDoubleSpinBox *edAlturaPagina;
    QComboBox *cbOrientacao;
    QDoubleSpinBox *edMargemEsquerda;
    QDoubleSpinBox *edMargemSuperior;
    QDoubleSpinBox *edMargemDireita;
    QDoubleSpinBox *edMargemInferior;
    QLineEdit *edBandeja;
    QComboBox *cbPipelinePrincipal;

private:
    void connectEdits();
    void choosePaper(const QString &name);

    DesignModel &m_model;
};

} // namespace kivo
