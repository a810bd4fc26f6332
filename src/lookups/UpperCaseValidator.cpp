/*
 * Rewrites any input to capitals in place and accepts it, whatever it holds.
 */
#include "UpperCaseValidator.h"

namespace kivo {

QValidator::State UpperCaseValidator::validate(QString &input, int &) const
{
    input = input.toUpper();
    return Acceptable;
}

} // namespace kivo
