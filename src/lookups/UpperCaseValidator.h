#pragma once

#include <QValidator>

namespace kivo {

// Shows and keeps what is typed in capitals, as the upper-case fields of the searches do.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override;
};

} // namespace kivo
