/*
 * Builds the designer window around one DesignModel: the canvas and the property panel both edit
 * it, and the toolbar actions call its operations or the undo stack it owns. Besides the model,
 * the dialog keeps the JSON of the design it opened and the last design saved with Salvar, and
 * changed compares the two. reject decides what happens to unsaved work. edit runs the whole cycle
 * for a Report and writes the saved design back only when it differs from the one opened.
 */
#include "ReportDesignerDialog.h"

#include "DesignCanvas.h"
#include "DesignLayout.h"
#include "DesignModel.h"
#include "DesignRuler.h"
#include "DesignSampleData.h"
#include "ElementClipboard.h"
#include "PropertyPanel.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "report/Report.h"
#include "report/ReportTemplateError.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace kivo {

namespace {

const QString caption = QStringLiteral("ReportBuilder");
const QString fileFilter = QStringLiteral("Korvane Relatorio (*.RTM)");

} // namespace

// Members are set in declaration order, so the model copies design and m_original serialises it
// before m_saved takes it by move; a move any earlier would leave them built from a moved-from
// template.
ReportDesignerDialog::ReportDesignerDialog(ReportTemplate design, ReportData sample, AppContext &context,
                                           QWidget *parent)
    : QDialog(parent), m_context(context), m_model(std::make_unique<DesignModel>(design)), m_sample(std::move(sample)),
      m_original(design.toJson()), m_saved(std::move(design))
{
    setObjectName(QStringLiteral("ReportDesignerDialog"));
    setWindowTitle(caption);
    setModal(true);
    setWindowState(Qt::WindowMaximized);
    // Defaults that show the real file dialogs; QFileDialog returns an empty text when the user
    // cancels.
    chooseOpenFile = [this](const QString &filter) {
        return QFileDialog::getOpenFileName(this, caption, QString(), filter);
    };
    chooseSaveFile = [this](const QString &filter, const QString &proposed) {
        return QFileDialog::getSaveFileName(this, caption, proposed, filter);
    };
    canvas = new DesignCanvas(*m_model, this);
    // Uses the member copy of the sample, since the parameter has been moved from, and passes the
    // clock's current time.
    canvas->setSampleData(m_sample, context.clock->now());
    pnPropriedades = new PropertyPanel(*m_model, this);
    pnPropriedades->setSampleData(m_sample);
    connect(pnPropriedades, &PropertyPanel::refused, this, &ReportDesignerDialog::refuse);
    // The toolbar reads the canvas for the grid check state, and the layout places the toolbar and
    // the panel, so these calls come after both widgets exist.
    buildToolBar();
    buildLayout();
    canvas->setFocus();
}

ReportDesignerDialog::~ReportDesignerDialog() = default;

QAction *ReportDesignerDialog::addAction(const char *objectName, const QString &text, const QKeySequence &shortcut,
                                         const std::function<void()> &slot)
{
    // Each plain action is owned by the dialog, connected to its slot and added to the toolbar in
    // call order, so the order of the calls below sets the toolbar's order.
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, slot);
    tbFerramentas->addAction(action);
    return action;
}

void ReportDesignerDialog::buildToolBar()
{
    tbFerramentas = new QToolBar(this);
    tbFerramentas->setObjectName(QStringLiteral("tbFerramentas"));
    actSalvar = addAction("actSalvar", QStringLiteral("Salvar"), QKeySequence::Save, [this] { save(); });
    actAbrir = addAction("actAbrir", QStringLiteral("Carregar de Arquivo"), QKeySequence::Open, [this] { openFile(); });
    actSalvarArquivo = addAction("actSalvarArquivo", QStringLiteral("Salvar em Arquivo"), {}, [this] { saveFile(); });
    tbFerramentas->addSeparator();
    // Actions made by the undo stack enable themselves and name the command to undo or redo as the
    // stack changes, so they are added directly rather than through addAction.
    actDesfazer = m_model->undoStack().createUndoAction(this, QStringLiteral("Desfazer"));
    actDesfazer->setObjectName(QStringLiteral("actDesfazer"));
    actDesfazer->setShortcut(QKeySequence::Undo);
    actRefazer = m_model->undoStack().createRedoAction(this, QStringLiteral("Refazer"));
    actRefazer->setObjectName(QStringLiteral("actRefazer"));
    actRefazer->setShortcut(QKeySequence::Redo);
    tbFerramentas->addAction(actDesfazer);
    tbFerramentas->addAction(actRefazer);
    actCopiar = addAction("actCopiar", QStringLiteral("Copiar"), QKeySequence::Copy, [this] { copy(); });
    actColar = addAction("actColar", QStringLiteral("Colar"), QKeySequence::Paste, [this] { paste(); });
    actExcluir = addAction("actExcluir", QStringLiteral("Excluir"), {}, [this] { m_model->deleteSelection(); });
    tbFerramentas->addSeparator();

    const std::pair<ElementType, QString> elements[] = {
        {ElementType::Label, QStringLiteral("Texto")},         {ElementType::DataField, QStringLiteral("Campo")},
        {ElementType::Memo, QStringLiteral("Memo")},           {ElementType::Line, QStringLiteral("Linha")},
        {ElementType::Image, QStringLiteral("Imagem")},        {ElementType::SystemVariable, QStringLiteral("Variável")},
        {ElementType::Sum, QStringLiteral("Soma")},
    };
    auto *elementMenu = new QMenu(this);
    for (const auto &[type, text] : elements) {
        // The init capture is needed because a structured binding cannot be captured directly
        // before C++20.
        QAction *a = elementMenu->addAction(text, this, [this, type = type] { m_model->addElement(type); });
        a->setObjectName(QStringLiteral("actNovo_") + ReportElement::typeName(type));
    }
    auto *bandMenu = new QMenu(this);
    // Walks the band types by their integer values from Title to Summary, taking every enumerator
    // that lies between them.
    for (int t = int(BandType::Title); t <= int(BandType::Summary); ++t) {
        const auto type = static_cast<BandType>(t);
        QAction *a = bandMenu->addAction(DesignLayout::bandCaption(type), this, [this, type] { addBand(type); });
        a->setObjectName(QStringLiteral("actNovaFaixa_") + ReportBand::typeName(type));
    }
    for (const auto &[menu, text, name] : {std::tuple{elementMenu, QStringLiteral("Novo elemento"), "btnNovoElemento"},
                                           std::tuple{bandMenu, QStringLiteral("Nova faixa"), "btnNovaFaixa"}}) {
        auto *button = new QToolButton(tbFerramentas);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setMenu(menu);
        // InstantPopup opens the menu on any click, since the button has no action of its own.
        button->setPopupMode(QToolButton::InstantPopup);
        tbFerramentas->addWidget(button);
    }
    tbFerramentas->addSeparator();
    actGrade = addAction("actGrade", QStringLiteral("Grade"), {}, [this] { canvas->setSnapToGrid(actGrade->isChecked()); });
    actGrade->setCheckable(true);
    // Starts the check mark from the canvas so it matches the canvas's initial grid setting.
    actGrade->setChecked(canvas->snapToGrid());
    actZoomMais = addAction("actZoomMais", QStringLiteral("Zoom +"), QKeySequence::ZoomIn,
                            [this] { canvas->setZoomPercent(canvas->zoomPercent() + 25); });
    actZoomMenos = addAction("actZoomMenos", QStringLiteral("Zoom -"), QKeySequence::ZoomOut,
                             [this] { canvas->setZoomPercent(canvas->zoomPercent() - 25); });
    tbFerramentas->addSeparator();
    // Closing goes through reject, as do Esc and the window's close button in QDialog, so all
    // three treat unsaved changes the same way.
    actFechar = addAction("actFechar", QStringLiteral("Fechar"), {}, [this] { reject(); });
}

void ReportDesignerDialog::buildLayout()
{
    sbPagina = new QScrollArea(this);
    sbPagina->setObjectName(QStringLiteral("sbPagina"));
    sbPagina->setWidget(canvas);
    // Not resizable, so the canvas keeps its own size and the scroll bars move over it.
    sbPagina->setWidgetResizable(false);
    auto *top = new DesignRuler(Qt::Horizontal, *canvas, this);
    auto *left = new DesignRuler(Qt::Vertical, *canvas, this);
    // The rulers follow the scrolled canvas, so each move of either bar repaints both rulers.
    for (QScrollBar *bar : {sbPagina->horizontalScrollBar(), sbPagina->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, top, qOverload<>(&QWidget::update));
        connect(bar, &QScrollBar::valueChanged, left, qOverload<>(&QWidget::update));
    }
    auto *panelArea = new QScrollArea(this);
    panelArea->setWidget(pnPropriedades);
    panelArea->setWidgetResizable(true);
    // The panel is resized to the area's fixed width and scrolls vertically when it is taller.
    panelArea->setFixedWidth(320);

    // Toolbar across row 0; the top ruler above the page area and the left ruler beside it; the
    // property panel in column 2 spanning the ruler row and the page row.
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->addWidget(tbFerramentas, 0, 0, 1, 3);
    grid->addWidget(top, 1, 1);
    grid->addWidget(left, 2, 0);
    grid->addWidget(sbPagina, 2, 1);
    grid->addWidget(panelArea, 1, 2, 2, 1);
}

bool ReportDesignerDialog::changed() const
{
    // Compares serialised designs, so saving a design equal to the opened one, for instance after
    // undoing every change, still counts as unchanged.
    return m_saved.toJson() != m_original;
}

void ReportDesignerDialog::save()
{
    // Copies the model's design as the one handed back to the caller, then marks the model's
    // current state as saved, which reject checks through isModified.
    m_saved = m_model->design();
    m_model->markSaved();
}

void ReportDesignerDialog::reject()
{
    // When the caller asks about saving itself, unsaved changes are kept here without a question
    // so that the caller's question can still store them.
    if (m_model->isModified() && m_callerAsksToSave) {
        save();
    } else if (m_model->isModified()) {
        // Yes saves, No closes without saving, and Cancel keeps the designer open; Yes is the
        // default button.
        const PromptButton answer =
            m_context.prompt->ask({caption, QStringLiteral("O relatório foi alterado. Deseja salvar as alterações?"),
                                   PromptIcon::Question, Yes | No | Cancel, Yes});
        if (answer == Cancel)
            return;
        if (answer == Yes)
            save();
    }
    QDialog::reject();
}

void ReportDesignerDialog::refuse(const QString &message)
{
    m_context.prompt->show(QStringLiteral("Atenção"), message, PromptIcon::Warning);
}

void ReportDesignerDialog::openFile()
{
    const QString path = chooseOpenFile(fileFilter);
    if (path.isEmpty())
        return;
    try {
        // Loading replaces the whole design as one undoable change; fromFile throws before
        // replaceDesign runs, so a file that fails to load is reported and leaves the design as it
        // was.
        m_model->replaceDesign(tr("Carregar de Arquivo"), ReportTemplate::fromFile(path));
    } catch (const ReportTemplateError &error) {
        refuse(error.message());
    }
}

void ReportDesignerDialog::saveFile()
{
    // Proposes the design's name, or Relatorio when it has none, with the .RTM extension added.
    const QString name = m_model->design().name.isEmpty() ? QStringLiteral("Relatorio") : m_model->design().name;
    const QString path = chooseSaveFile(fileFilter, name + QStringLiteral(".RTM"));
    if (path.isEmpty())
        return;
    try {
        // Writing a file leaves m_saved untouched, so it does not count as Salvar for the caller;
        // any Error is shown to the user.
        m_model->design().saveToFile(path);
    } catch (const Error &error) {
        refuse(error.message());
    }
}

void ReportDesignerDialog::copy()
{
    ElementClipboard::copy(m_model->selectedElements());
}

void ReportDesignerDialog::paste()
{
    try {
        // A ReportTemplateError from reading or pasting the clipboard is shown to the user.
        m_model->pasteElements(ElementClipboard::paste());
    } catch (const ReportTemplateError &error) {
        refuse(error.message());
    }
}

void ReportDesignerDialog::addBand(BandType type)
{
    const ReportTemplate &design = m_model->design();
    // Only group headers and footers may repeat; any other band type that the design already has
    // is refused.
    if (type != BandType::GroupHeader && type != BandType::GroupFooter) {
        if (design.band(type))
            return refuse(QStringLiteral("O relatório já tem a faixa \"%1\".").arg(DesignLayout::bandCaption(type)));
        return m_model->addBand(type, {});
    }
    const QStringList fields = DesignSampleData::fields(m_sample, design.mainPipeline);
    // Proposes the first field of the main pipeline's sample data, or an empty text when there is
    // none; a cancelled prompt gives no value, and nothing is added.
    const std::optional<QString> field =
        m_context.prompt->input(caption, QStringLiteral("Campo do grupo"), fields.value(0));
    if (!field)
        return;
    // A blank field is refused, and the field is stored trimmed.
    if (field->trimmed().isEmpty())
        return refuse(QStringLiteral("Informe o campo do grupo."));
    m_model->addBand(type, field->trimmed());
}

bool ReportDesignerDialog::edit(Report &report, AppContext &context, const QString &programFolder,
                                const QString &dataFolder, QWidget *parent, bool callerAsksToSave)
{
    QStringList problems;
    // Problems with the sample data are collected and shown together as one warning, and the
    // designer still opens with whatever could be read.
    ReportData sample = DesignSampleData::load(report.data(), programFolder, dataFolder, problems);
    if (!problems.isEmpty())
        context.prompt->show(QStringLiteral("Atenção"),
                             QStringLiteral("Os dados de exemplo não puderam ser lidos:\n") + problems.join(QLatin1Char('\n')),
                             PromptIcon::Warning);
    ReportDesignerDialog dialog(report.design(), std::move(sample), context, parent);
    dialog.setCallerAsksToSave(callerAsksToSave);
    dialog.exec();
    // An unchanged design leaves the report untouched.
    if (!dialog.changed())
        return false;
    report.setDesign(dialog.savedDesign());
    return true;
}

std::function<bool(Report &, QWidget *)> ReportDesignerDialog::opener(
    AppContext &context, std::function<QString(const QString &kind)> resolveInstallPath)
{
    // The returned function holds context by reference, so context must outlive it. The resolver
    // is asked for the "D" path, and without a resolver the data folder is empty. callerAsksToSave
    // is always true here.
    return [&context, resolveInstallPath = std::move(resolveInstallPath)](Report &report, QWidget *parent) {
        const QString dataFolder = resolveInstallPath ? resolveInstallPath(QStringLiteral("D")) : QString();
        return edit(report, context, context.environment->programFolder(), dataFolder, parent, true);
    };
}

} // namespace kivo
