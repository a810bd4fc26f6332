#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QWidget;

namespace kivo {

// The keys of a search's filter fields: Enter runs the search; with arrows on, Down moves
// to the next field and Up to the previous one.
class FilterKeys : public QObject {
    Q_OBJECT
public:
    FilterKeys(QList<QWidget *> fields, std::function<void()> search, bool arrowsMove, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> m_fields;
    std::function<void()> m_search;
    bool m_arrowsMove;
};

} // namespace kivo
