// Error texts of the database server, the datasets and the conversions, as the handler
// rewrites them: any message, any status codes, any support contacts.
#include "AppExceptionText.h"
#include "FuzzInput.h"

#include <array>

using namespace kivo;

namespace {

// Codes with a text of their own, so that inputs reach them often.
constexpr std::array<qint64, 8> KnownCodes{335544321, 335544375, 335544404, 335544466,
                                           335544517, 335544665, 335544721, 335544741};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    ErrorFacts error;
    error.kind = static_cast<ErrorFacts::Kind>(input.byte() % 4);
    for (int i = input.byte() % 5; i > 0; --i) {
        const uint8_t pick = input.byte();
        error.codes.append(pick < 128 ? KnownCodes[pick % KnownCodes.size()] : input.value<qint64>());
    }
    SupportContacts support;
    support.site = input.text(40);
    support.contact = input.text(40);
    error.message = QString::fromUtf8(input.rest());
    appExceptionText(error, support);
    return 0;
}
