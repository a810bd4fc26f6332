#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;

namespace kivo {

class Report;
class ReportTemplateTable;
class TdmRelatorios;

// The template manager "Gerênciador de Relatórios - KIVO 8.0": lists the templates of one
// report, previews the selected one, and adds, designs, deletes, renames, copies, exports,
// imports and chooses the default.
class TFRelatorio : public QDialog {
    Q_OBJECT
public:
    TFRelatorio(TdmRelatorios &module, const QString &formName, Report &report, QWidget *parent = nullptr);
    ~TFRelatorio() override;

    // The file dialogs, replaceable in tests: given the caption, filter and proposed name,
    // the chosen path or an empty text.
    std::function<QString(const QString &filter, const QString &proposed)> chooseSaveFile;
    std::function<QString(const QString &filter)> chooseOpenFile;

    QString FormName;
    Report &ReportComponent;   // `Report`: the report whose templates are managed
    Report &SourceReport;      // the design a new template starts from

    void Listar();
    void btnIncluirClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void mnRenomearClick();
    void mnCopiarClick();
    void mnSalvarArquivoClick();
    void mnCarregarArquivoClick();
    void btnPadraoClick();
    void btnOriginalClick();
    void btnOKClick();
    void Abilita();
    void Desabilita();

    // Proposed file name of an exported template: the name without , . : / * - ´ " ( ) [ ] { } |
    static QString exportFileName(const QString &templateName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // RB_RELATORIOS' columns the manager reads and writes.
    static inline const QString nomeColumn = QStringLiteral("NOME");
    static inline const QString layoutColumn = QStringLiteral("LAYOUT");
    static inline const QString padraoColumn = QStringLiteral("PADRAO");
    static inline const QString codigoColumn = QStringLiteral("CODIGO");

    // The controls, the list and the preview (TFRelatorio.cpp); the commands are in
    // TFRelatorioCommands.cpp and the template files in TFRelatorioFiles.cpp.
    void buildControls();
    void selectLine(QTreeWidgetItem *item);
    QString selectedName() const;
    // CODIGO of the selected line: the commands act on that row, whatever its name.
    std::optional<int> selectedKey() const;
    bool locateSelected();
    // After a deletion: no line selected, an empty preview, and the screen's report back on
    // the design its prints would now use (the default template, else the built-in one).
    void clearSelection();
    // Locates the selected template; a supplied one may only be copied, and gets the refusal.
    bool locateChangeable(const QString &refusal);
    // Appends a template of the pair, saves it and lists again.
    void storeNew(const QString &name, const QByteArray &layout);
    // Marks that template (none without a key) as the pair's only default and saves.
    bool saveDefault(std::optional<int> key);
    void renderPreview(QPrinter *printer);
    void setZoom(double factor);

    TdmRelatorios &m_module;
    std::unique_ptr<ReportTemplateTable> m_table;

    QPushButton *btnIncluir;
    QPushButton *btnAlterar;
    QPushButton *btnExcluir;
    QToolButton *btnOpcoes;
    QMenu *mnOpcoes;
    QAction *mnRenomear;
    QAction *mnCopiar;
    QAction *mnSalvarArquivo;
    QAction *mnCarregarArquivo;
    QPushButton *btnPadrao;
    QPushButton *btnOriginal;
    QTreeWidget *lvRelatorios;
    QPrintPreviewWidget *ppViewer;
    QLabel *lblStatus;
    QPushButton *btnCancelarVisualizacao;
    QPushButton *btnZoomMais;
    QPushButton *btnZoomMenos;
    QPushButton *btnOK;
    QPushButton *btnSair;
    std::unique_ptr<QPrinter> m_printer;
    bool m_previewEmpty = false;
};

} // namespace kivo
