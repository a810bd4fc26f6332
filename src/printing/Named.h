#pragma once

#include <QLatin1String>

namespace kivo {

// Gives a control (or menu item) its name as object name, so tests and the user's eyes
// find it by the name the screen's code uses.
template <typename Object> Object *named(Object *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

} // namespace kivo
