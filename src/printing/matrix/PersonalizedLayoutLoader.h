#pragma once

#include "PersonalizedLayout.h"

#include <optional>

namespace kivo {

namespace fb {
class Transaction;
}

// Reads the personalised layout of a bank, with the bank's name from BANCOS.
std::optional<PersonalizedLayout> loadPersonalizedLayout(fb::Transaction &transaction, const QString &bank);

} // namespace kivo
