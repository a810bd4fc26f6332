/*
 * Tests LeafReportRequest::read on the leaf report's fields: the account must be chosen first,
 * then a chosen book wins over any period. Otherwise both period dates are checked, and the end
 * must not come before the start. A result gives either the field at fault with its message, or a
 * scope of book id and optional from and to dates.
 */
#include "QStringPrinter.h"
#include "leaves/LeafReportRequest.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

using Field = LeafReportRequest::Field;

TEST(LeafReportRequest, ReadsTheAccountThenABookOrAPeriod)
{
    struct Case {
        const char *label;
        bool account;
        std::optional<int> book;
        const char *from;
        const char *to;
        Field invalid;
        const char *message;
        LeafStates::Scope scope;
    };
    // The date mask with nothing typed; it leaves that end of the period open, as an empty string
    // does.
    const char *blank = "  /  /    ";
    // A book ignores even an impossible date in the period. A date typed in part is quoted in the
    // message with its spaces dropped, as "'12//'". An end before the start marks the To field.
    const Case cases[] = {
        {"no account", false, 3, blank, blank, Field::Account, "Escolha a conta do relatório.", {}},
        {"a book, whatever the period holds", true, 3, "31/02/2024", blank, Field::None, "", {3, {}, {}}},
        {"the whole account", true, {}, blank, blank, Field::None, "", {}},
        {"a period", true, {}, "01/02/2024", "29/02/2024", Field::None, "", {{}, QDate(2024, 2, 1), QDate(2024, 2, 29)}},
        {"an open start", true, {}, "", "10/03/2024", Field::None, "", {{}, {}, QDate(2024, 3, 10)}},
        {"an open end", true, {}, "10/03/2024", blank, Field::None, "", {{}, QDate(2024, 3, 10), {}}},
        {"a day that does not exist", true, {}, "31/02/2024", blank, Field::From, "'31/02/2024' não é uma data válida.", {}},
        {"a date typed in part", true, {}, "01/02/2024", "12/  /    ", Field::To, "'12//' não é uma data válida.", {}},
        {"ends the wrong way round", true, {}, "01/03/2024", "29/02/2024", Field::To,
         "A data final do período é anterior à data inicial.", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const LeafReportRequest::Result result =
            LeafReportRequest::read(c.account, c.book, QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        EXPECT_EQ(result.invalid, c.invalid);
        EXPECT_EQ(result.message, QString::fromUtf8(c.message));
        // The scope is compared only on success, since a failed read's scope is not checked.
        if (result.ok()) {
            EXPECT_EQ(result.scope.bookId, c.scope.bookId);
            EXPECT_EQ(result.scope.from, c.scope.from);
            EXPECT_EQ(result.scope.to, c.scope.to);
        }
    }
}

} // namespace
} // namespace kivo
