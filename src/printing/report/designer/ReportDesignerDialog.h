#pragma once

#include "report/ReportData.h"
#include "report/ReportTemplate.h"

#include <QDialog>
#include <functional>

class QAction;
class QScrollArea;
class QToolBar;

namespace kivo {

struct AppContext;
class DesignCanvas;
class DesignModel;
class PropertyPanel;
class Report;

// The report designer "ReportBuilder": the template drawn to scale with its bands, its
// elements shown with sample data, edited with the mouse, the keyboard and the property
// panel, every change undoable. "Salvar" keeps the design for the caller; closing with
// changes not saved asks whether to keep them, unless the caller asks that itself.
class ReportDesignerDialog : public QDialog {
    Q_OBJECT
public:
    ReportDesignerDialog(ReportTemplate design, ReportData sample, AppContext &context, QWidget *parent = nullptr);
    ~ReportDesignerDialog() override;

    // Opens the designer on the report's design, maximised and modal, with the report's data
    // completed by the last cheque data files of the two folders; the saved design goes back
    // into the report. True when the design was changed.
    // With callerAsksToSave, closing keeps the changes not saved without asking: the caller
    // asks once whether to store them.
    static bool edit(Report &report, AppContext &context, const QString &programFolder, const QString &dataFolder,
                     QWidget *parent = nullptr, bool callerAsksToSave = false);
    // The opener handed to the template manager, which asks itself whether to save.
    static std::function<bool(Report &, QWidget *)> opener(AppContext &context,
                                                           std::function<QString(const QString &kind)> resolveInstallPath);

    void setCallerAsksToSave(bool asks) { m_callerAsksToSave = asks; }

    // True once a design different from the one opened was saved.
    bool changed() const;
    const ReportTemplate &savedDesign() const { return m_saved; }
    DesignModel &model() { return *m_model; }

    void save();
    void openFile();
    void saveFile();
    void copy();
    void paste();
    void addBand(BandType type);

    // The file dialogs, replaceable in tests: the chosen path or an empty text.
    std::function<QString(const QString &filter)> chooseOpenFile;
    std::function<QString(const QString &filter, const QString &proposed)> chooseSaveFile;

    DesignCanvas *canvas;
    PropertyPanel *pnPropriedades;
    QScrollArea *sbPagina;
    QToolBar *tbFerramentas;
    QAction *actSalvar;
    QAction *actAbrir;
    QAction *actSalvarArquivo;
    QAction *actDesfazer;
    QAction *actRefazer;
    QAction *actCopiar;
    QAction *actColar;
    QAction *actExcluir;
    QAction *actGrade;
    QAction *actZoomMais;
    QAction *actZoomMenos;
    QAction *actFechar;

public slots:
    void reject() override;

private:
    void buildToolBar();
    void buildLayout();
    QAction *addAction(const char *objectName, const QString &text, const QKeySequence &shortcut,
                       const std::function<void()> &slot);
    void refuse(const QString &message);

    AppContext &m_context;
    std::unique_ptr<DesignModel> m_model;
    ReportData m_sample;
    QByteArray m_original;
    ReportTemplate m_saved;
    bool m_callerAsksToSave = false;
};

} // namespace kivo
