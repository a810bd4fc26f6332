#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace kivo {

struct AppContext;
class FieldBinding;
class TDM;

// "Layout de Impressão do Cheque": edits the page layout (cdsLayoutChq) of the bank
// register's current bank, in millimetres, and previews a sample cheque at the values on
// screen. Opened modally by the bank register; closes cdsLayoutChq when it closes.
class Tfrmlayout : public QDialog {
    Q_OBJECT
public:
    Tfrmlayout(AppContext &context, TDM &dm, QWidget *parent = nullptr);
    ~Tfrmlayout() override;

    QLineEdit *edNOME;
    QLineEdit *edPAGEH;
    QLineEdit *edPAGEW;
    QLineEdit *edESPACAOEXTENSO;
    std::array<QLineEdit *, 7> edTOP{};
    std::array<QLineEdit *, 7> edLEFT{};
    QPushButton *btnLayout;
    QPushButton *btnVisualizar;
    QPushButton *btnTeste;
    QPushButton *btnOk;
    QPushButton *btnCancela;

    void FormShow();
    void btnLayoutClick();
    void btnVisualizarClick();
    void btnTesteClick();
    void btnOkClick();
    // "&Cancela" and Esc.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    QString bankCode() const;
    bool isEditing() const;
    // Saves an edited row; true when there was nothing to save or it was saved.
    bool saveLayout();

    AppContext &m_context;
    TDM &m_dm;
    FieldBinding *m_binding;
    bool m_shown = false;
};

} // namespace kivo
