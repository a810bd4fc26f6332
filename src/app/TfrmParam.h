#pragma once

#include "CachedTable.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

namespace kivo {

class TDM;

// The entity's cheque parameters kept in CADCLI: whether a copy follows every cheque,
// whether printed cheques are recorded, and whether account, agency and number are
// mandatory before printing.
class TfrmParam : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParam(TDM &dm, QWidget *parent = nullptr);

    QGroupBox *rgCopia = nullptr;
    QGroupBox *rgDados = nullptr;
    QGroupBox *rgSalva = nullptr; // kept hidden
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancelar = nullptr;

    // The screen's own query of the parameter row.
    CachedTable qrParam{QStringLiteral("qrParam")};

    void FormShow();
    void btnOKClick();
    void btnCancelarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    struct Choice {
        const char *code;
        const char *text;
    };
    QGroupBox *radioGroup(const QString &name, const QString &title, const QString &column,
                          std::initializer_list<Choice> choices);
    void loadChoices();

    TDM &m_dm;
    QList<std::pair<QString, QButtonGroup *>> m_columns;
    bool m_shown = false;
    bool m_closing = false;
};

} // namespace kivo
