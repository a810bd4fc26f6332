#pragma once

#include "CachedTable.h"

#include <QDialog>

class QPushButton;

namespace kivo {

class TableGrid;
class TDM;

// "Localizar Layout Personalizado ...": lists the personalised matrix layouts; the caller
// reads the chosen bank through banco() after exec() returned Accepted.
class TFrmLocLayout : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLocLayout(TDM &dm, QWidget *parent = nullptr);
    ~TFrmLocLayout() override;

    QString banco() const;

    TableGrid *grdLayouts;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

private:
    CachedTable cdsLocaliza{QStringLiteral("cdsLocaliza")};
};

} // namespace kivo
