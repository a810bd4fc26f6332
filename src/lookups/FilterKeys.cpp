/*
 * An event filter installed on every given field, so it sees key presses before the fields do.
 * Enter runs the search callback. When arrows are enabled, Up and Down move focus through the
 * fields in list order.
 */
#include "FilterKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace kivo {

FilterKeys::FilterKeys(QList<QWidget *> fields, std::function<void()> search, bool arrowsMove, QObject *parent)
    : QObject(parent), m_fields(std::move(fields)), m_search(std::move(search)), m_arrowsMove(arrowsMove)
{
    for (QWidget *field : m_fields)
        field->installEventFilter(this);
}

bool FilterKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_search();
        return true;
    }
    if (!m_arrowsMove || (key != Qt::Key_Down && key != Qt::Key_Up))
        return false;
    // Movement stops at the ends: Up on the first field or Down on the last does nothing, but the
    // key is still consumed.
    const qsizetype at = m_fields.indexOf(static_cast<QWidget *>(watched));
    const qsizetype to = key == Qt::Key_Down ? at + 1 : at - 1;
    if (at >= 0 && to >= 0 && to < m_fields.size())
        m_fields.at(to)->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace kivo
