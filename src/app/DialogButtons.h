#pragma once

#include <QHBoxLayout>
#include <QPushButton>

namespace kivo {

// The "OK" and "Cancelar" pair at the foot of the small settings dialogs, to the right.
struct DialogButtons {
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QHBoxLayout *row = nullptr;

    explicit DialogButtons(QWidget *dialog)
        : ok(new QPushButton(QStringLiteral("OK"), dialog)),
          cancel(new QPushButton(QStringLiteral("Cancelar"), dialog)), row(new QHBoxLayout)
    {
        ok->setObjectName(QStringLiteral("btnOK"));
        cancel->setObjectName(QStringLiteral("btnCancelar"));
        row->addStretch();
        row->addWidget(ok);
        row->addWidget(cancel);
    }
};

} // namespace kivo
