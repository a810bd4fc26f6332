#pragma once

#include "report/ReportTemplate.h"

#include <QUndoCommand>
#include <functional>

namespace kivo {

// One change of a template in the designer, kept as the whole design before and after, so
// that any change (a move, a property, a pasted band) undoes the same way.
class TemplateChangeCommand : public QUndoCommand {
public:
    using Apply = std::function<void(const ReportTemplate &)>;

    TemplateChangeCommand(const QString &text, ReportTemplate before, ReportTemplate after, Apply apply);

    void undo() override;
    void redo() override;

private:
    ReportTemplate m_before;
    ReportTemplate m_after;
    Apply m_apply;
};

} // namespace kivo
