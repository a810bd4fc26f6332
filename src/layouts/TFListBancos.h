#pragma once

#include <QDialog>
#include <QString>

namespace kivo {

struct AppContext;
class TDM;

// "Layout de Cheque": picks one of the banks that have a page layout. The caller reads the
// chosen row through banco() and nome() after exec() returned Accepted.
class TFListBancos : public QDialog {
    Q_OBJECT
public:
    TFListBancos(AppContext &context, TDM &dm, QWidget *parent = nullptr);
    ~TFListBancos() override;

    // The current row of the list; empty when the list has no rows.
    QString banco() const;
    QString nome() const;

private:
    AppContext &m_context;
    TDM &m_dm;
};

} // namespace kivo
