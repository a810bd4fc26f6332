/*
 * Swaps a whole template in and out through the given function: undo applies the design from
 * before and redo the design from after. QUndoStack calls redo when the command is pushed, so the
 * after design is applied at that moment too.
 */
#include "TemplateChangeCommand.h"

namespace kivo {

TemplateChangeCommand::TemplateChangeCommand(const QString &text, ReportTemplate before, ReportTemplate after,
                                             Apply apply)
    : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)), m_apply(std::move(apply))
{
}

void TemplateChangeCommand::undo()
{
    m_apply(m_before);
}

void TemplateChangeCommand::redo()
{
    m_apply(m_after);
}

} // namespace kivo
