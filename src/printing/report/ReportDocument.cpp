#include "ReportDocument.h"

namespace kivo {

// Returns the first item with that name, or null when there is none.
const RenderedItem *RenderedPage::find(const QString &name) const
{
    for (const auto &item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

} // namespace kivo
