#pragma once

#include "report/ReportData.h"
#include "report/ReportElement.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace kivo {

class DesignModel;

// The properties of the selected elements. The controls show the first one; an edit
// applies to every selected element and is one undo step.
class ElementProperties : public QWidget {
    Q_OBJECT
public:
    ElementProperties(DesignModel &model, QWidget *parent = nullptr);

    void setSampleData(const ReportData &data);
    void refresh();

    QLabel *lblTipo;
    QLineEdit *edNome;
    QDoubleSpinBox *edLeft;
    QDoubleSpinBox *edTop;
    QDoubleSpinBox *edWidth;
    QDoubleSpinBox *edHeight;
    QLineEdit *edTexto;
    QComboBox *cbPipeline;
    QComboBox *cbCampo;
    QComboBox *cbVariavel;
    QComboBox *cbFonte;
    QDoubleSpinBox *edTamanhoFonte;
    QCheckBox *ckNegrito;
    QCheckBox *ckItalico;
    QCheckBox *ckSublinhado;
    QComboBox *cbAlinhamento;
    QComboBox *cbRotacao;
    QCheckBox *ckTransparente;
    QCheckBox *ckAutoAjuste;
    QCheckBox *ckQuebraLinha;
    QCheckBox *ckTextoInteiro;
    QComboBox *cbFormato;
    QCheckBox *ckVisivel;

signals:
    // An edit that cannot be taken; the text says why.
    void refused(const QString &message);

private:
    void renameSelected();
    void build();
    void connectEdits();
    void edit(const QString &text, const std::function<void(ReportElement &)> &change);
    void fillFields(const ReportElement &e);
    void enableFor(const ReportElement &e);

    DesignModel &m_model;
    ReportData m_sample;
};

} // namespace kivo
