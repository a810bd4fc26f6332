#pragma once

#include "ElementRef.h"
#include "report/ReportTemplate.h"

#include <QList>
#include <QObject>
#include <QUndoStack>
#include <functional>
#include <optional>

namespace kivo {

// The template open in the designer with its selection and its history of changes. Every
// change goes through here and becomes one step of the undo stack; mouse gestures (drags)
// show live and become one step when the mouse is released.
class DesignModel : public QObject {
    Q_OBJECT
public:
    explicit DesignModel(ReportTemplate design, QObject *parent = nullptr);

    const ReportTemplate &design() const { return m_design; }
    QUndoStack &undoStack() { return m_undo; }
    // Changed since it was opened or last saved.
    bool isModified() const { return !m_undo.isClean(); }
    void markSaved() { m_undo.setClean(); }

    const QList<ElementRef> &selection() const { return m_selection; }
    // The band whose properties are shown when no element is selected; -1 for the page.
    int selectedBand() const { return m_selectedBand; }
    void select(QList<ElementRef> refs);
    void toggle(ElementRef ref);
    void selectBand(int band);
    const ReportElement *element(ElementRef ref) const;
    std::vector<ReportElement> selectedElements() const;
    // The band new and pasted elements go to: the selected band, the band of the first
    // selected element, or the detail band (else the first band).
    int targetBand() const;

    void change(const QString &text, const std::function<void(ReportTemplate &)> &edit);
    void changeSelected(const QString &text, const std::function<void(ReportElement &)> &edit);
    void moveSelection(double dx, double dy);
    void resizeSelection(double dw, double dh);
    void addElement(ElementType type);
    void pasteElements(std::vector<ReportElement> elements);
    // Deletes the selected elements, or the selected band with its elements.
    void deleteSelection();
    void addBand(BandType type, const QString &groupField);
    void replaceDesign(const QString &text, ReportTemplate design);

    void beginGesture();
    void updateGesture(const std::function<void(ReportTemplate &)> &edit);
    void endGesture(const QString &text);

    // Millimetres kept to the thousandth, so repeated 0.1 mm steps add up exactly.
    static double roundMm(double mm);

signals:
    void designChanged();
    void selectionChanged();

private:
    void apply(const ReportTemplate &design);
    void dropStaleSelection();
    // The base name (without its trailing digits) followed by the lowest number not in use.
    static QString uniqueName(const ReportTemplate &design, const QString &base);

    ReportTemplate m_design;
    QUndoStack m_undo;
    QList<ElementRef> m_selection;
    int m_selectedBand = -1;
    std::optional<ReportTemplate> m_gestureStart;
};

} // namespace kivo
