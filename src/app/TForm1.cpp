/*
 * Fills a tree with one top item per package returned by loadedPackages(). Each package gets a
 * Contains branch of its units and a Requires branch of its libraries. Optional description lines
 * follow, all drawn in a monospaced face, green on black.
 */
#include "TForm1.h"

#include "PackageCatalog.h"

#include <QVBoxLayout>

namespace kivo {

TForm1::TForm1(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Package Information"));
    // The dialog is not deleted when closed, so its owner can show it again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(640, 480);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    TreeView1->setFont(courier);
    TreeView1->setStyleSheet(QStringLiteral("QTreeWidget { color: #00FF00; background: black; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TreeView1);

    for (const PackageModule &module : loadedPackages()) {
        auto *top = new QTreeWidgetItem(TreeView1, {module.fileName});
        auto *contains = new QTreeWidgetItem(top, {QStringLiteral("Contains")});
        for (const QString &unit : module.units)
            new QTreeWidgetItem(contains, {unit});
        auto *requires_ = new QTreeWidgetItem(top, {QStringLiteral("Requires")});
        for (const QString &library : module.requires_)
            new QTreeWidgetItem(requires_, {library});
        // The Run Only line is added only for packages that have a description; a package without
        // one gets neither line.
        if (!module.description.isEmpty()) {
            new QTreeWidgetItem(top, {QStringLiteral("Description: ") + module.description});
            if (module.runOnly)
                new QTreeWidgetItem(top, {QStringLiteral("Run Only")});
        }
    }
}

} // namespace kivo
