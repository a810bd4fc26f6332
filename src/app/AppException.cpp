/*
 * Turns an exception that reaches the handler of last resort into a message for the user. factsOf
 * sorts the exception by its type into a kind, a message and any server codes. The call operator
 * then reads the installation's support site and contact, builds the text with appExceptionText,
 * and asks the prompt only when a text comes back.
 */
#include "AppException.h"

#include "DatabaseError.h"
#include "context/Prompt.h"
#include "settings/InstallSettings.h"

namespace kivo {

AppException::AppException(Prompt &prompt, const Environment &environment)
    : m_prompt(prompt), m_environment(environment)
{
}

ErrorFacts AppException::factsOf(std::exception_ptr error)
{
    using Kind = ErrorFacts::Kind;
    // Catch clauses are tried in order, so an exception matching an earlier clause never reaches a
    // later one. Anything that is not a std::exception yields the Other kind with an empty
    // message.
    try {
        std::rethrow_exception(error);
    } catch (const DatabaseError &e) {
        return {Kind::Database, e.message(), e.errorCodes()};
    } catch (const DatasetError &e) {
        return {Kind::Dataset, e.message(), {}};
    } catch (const ConversionError &e) {
        return {Kind::Conversion, e.message(), {}};
    } catch (const Error &e) {
        return {Kind::Other, e.message(), {}};
    } catch (const std::exception &e) {
        return {Kind::Other, QString::fromUtf8(e.what()), {}};
    } catch (...) {
        return {Kind::Other, {}, {}};
    }
}

void AppException::operator()(QObject *, std::exception_ptr error) const
{
    try {
        // Settings are read again for each error, so support details changed while the program
        // runs are the ones shown.
        const InstallSettings settings = InstallSettings::read(m_environment);
        if (const auto message = appExceptionText(factsOf(error), {settings.supportSite, settings.supportContact}))
            m_prompt.ask(*message);
    } catch (...) {
        // The handler of last resort has nowhere to report its own failure.
    }
}

} // namespace kivo
