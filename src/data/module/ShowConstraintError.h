#pragma once

#include <QString>

namespace kivo {

class Environment;
class Prompt;

// Explains a database error met while applying cached changes: constraint violations and
// the suite's maintenance lock, which it reads over a short-lived connection of its own.
// Never fails its caller; always returns true.
bool ShowConstraintError(Prompt &prompt, const Environment &environment, const QString &message);

} // namespace kivo
