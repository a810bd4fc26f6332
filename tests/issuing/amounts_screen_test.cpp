#include "PrintFixture.h"

#include "LookupGrid.h"
#include "TfrmlocalizaEmpenho.h"

namespace kivo::test {
namespace {

// A document loaded through the issuing screen as a user does, then printed on the
// simulated Bematech. The documents' values, deductions and annulments are all non-zero
// and apart from each other and from their sums, so a term that is dropped, doubled,
// swapped or negated anywhere on the way shows on the screen, at the device or in the
// register.
struct AmountCase {
    const char *name;
    std::function<void(class AmountsOnTheScreen &, TImpCheque &)> load;
    QStringList labels; // lblVadem, lblDesco, lblAnula, lblLiqui
    const char *cheque; // edValorCH, and the amount the device prints
    double recorded;    // VALOR of the register row
};

void PrintTo(const AmountCase &c, std::ostream *out) { *out << c.name; }

class AmountsOnTheScreen : public PrintFixture, public ::testing::WithParamInterface<AmountCase> {
public:
    void loadCommitment(TImpCheque &s, const QString &number) { typeAndLeave(s.edEmpenho, number, s.de); }

    // Commitment 1202 has parcels: typing it opens the lookup, where the parcel is chosen.
    void loadParcel(TImpCheque &s, int parcel)
    {
        whenDialog<TfrmlocalizaEmpenho>([parcel](TfrmlocalizaEmpenho &d) {
            d.grid->first();
            while (d.grid->currentValue(QStringLiteral("NUMSUB")).toInt() != parcel)
                d.grid->next();
            d.accept();
        });
        typeAndLeave(s.edEmpenho, QStringLiteral("1202"), s.de);
        settle();
        EXPECT_TRUE(dialogSeen);
        // The parcel field, clicked and left, reads the parcel again.
        s.edEmpenhoSub->setFocus(Qt::MouseFocusReason);
        settle();
        leaveTo(s.edBanco);
    }

    void loadOrderLineOfCheque(TImpCheque &s, const QString &cheque)
    {
        click(s.ordemcheck);
        s.edChequeO->setText(cheque);
        pressEnter(s.edChequeO);
    }

    void loadRefund(TImpCheque &s, const QString &entry)
    {
        click(s.recCheque);
        typeAndLeave(s.edReceita, entry, s.de);
    }

    // What a document leaves empty and the print needs.
    static void completeTheCheque(TImpCheque &s)
    {
        const QList<QPair<QLineEdit *, QString>> defaults = {{s.edBanco, QStringLiteral("001")},
                                                             {s.edAgencia, QStringLiteral("0123-4")},
                                                             {s.edConta, QStringLiteral("1234-5")},
                                                             {s.edCheque, QStringLiteral("880001")}};
        for (const auto &[field, value] : defaults)
            if (field->text().trimmed().isEmpty())
                field->setText(value);
    }

    QStringList labels(const TImpCheque &s) const
    {
        return {s.lblVadem->text(), s.lblDesco->text(), s.lblAnula->text(), s.lblLiqui->text()};
    }
};

const AmountCase amountCases[] = {
    {"CommitmentWithoutParcels",
     [](AmountsOnTheScreen &t, TImpCheque &s) { t.loadCommitment(s, QStringLiteral("1201")); },
     {"5.000,00", "310,25", "47,50", "4.642,25"}, "4.642,25", 4642.25},
    {"ParcelWithNullDeductions", [](AmountsOnTheScreen &t, TImpCheque &s) { t.loadParcel(s, 1); },
     {"1.200,00", "0,00", "0,00", "1.200,00"}, "1.200,00", 1200.00},
    {"ParcelWithItsOwnDeductions", [](AmountsOnTheScreen &t, TImpCheque &s) { t.loadParcel(s, 2); },
     {"1.800,00", "130,40", "21,35", "1.648,25"}, "1.648,25", 1648.25},
    // The order's gross value on the labels; the cheque pays its own line only.
    {"OrderLine",
     [](AmountsOnTheScreen &t, TImpCheque &s) { t.loadOrderLineOfCheque(s, QStringLiteral("871252")); },
     {"2.645,12", "210,30", "89,15", "2.345,67"}, "1.500,00", 1500.00},
    // A refund is a negative revenue entry, paid positive; it has no value labels.
    {"Refund", [](AmountsOnTheScreen &t, TImpCheque &s) { t.loadRefund(s, QStringLiteral("1201")); },
     {"", "", "", ""}, "187,35", 187.35},
};

TEST_P(AmountsOnTheScreen, TheLoadedAmountsReachTheDeviceAndTheRegister)
{
    const AmountCase &c = GetParam();
    TImpCheque &s = openWithCommands();
    c.load(*this, s);
    EXPECT_EQ(labels(s), c.labels);
    EXPECT_EQ(s.edValorCH->text(), QLatin1String(c.cheque));

    completeTheCheque(s);
    choosePrinter("ckBematech");
    pressPrint(s);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(transcript().value(0).contains(QStringLiteral(", \"%1\", ").arg(QLatin1String(c.cheque))))
        << transcript().value(0).toStdString();
    const auto rows = recorded();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), c.recorded);
}

INSTANTIATE_TEST_SUITE_P(Documents, AmountsOnTheScreen, ::testing::ValuesIn(amountCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kivo::test
