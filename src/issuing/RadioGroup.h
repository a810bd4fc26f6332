#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace kivo {

// A titled group of option buttons, one of which (or none) is chosen, laid out in columns.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &title, const QStringList &items, int columns = 1, QWidget *parent = nullptr);

    int itemIndex() const; // -1 when none is chosen
    // Chooses an item (-1: none) without emitting clicked().
    void setItemIndex(int index);
    QRadioButton *button(int index) const { return m_buttons.value(index); }
    int count() const { return int(m_buttons.size()); }

signals:
    // The user chose an item.
    void clicked(int index);

private:
    QList<QRadioButton *> m_buttons;
};

} // namespace kivo
