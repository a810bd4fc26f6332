#pragma once

#include <QDialog>
#include <QTreeWidget>

namespace kivo {

// "Package Information": the libraries the running program is made of, as a tree.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    QTreeWidget *TreeView1 = nullptr;
};

} // namespace kivo
