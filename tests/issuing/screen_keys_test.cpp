#include "IssuingFixture.h"

#include "LookupGrid.h"
#include "TfrmlocalizaEmpenho.h"
#include "RadioGroup.h"

#include <QScopeGuard>

namespace kivo::test {
namespace {

// Keys and focus on the issuing screen, typed on its real controls.
class ScreenKeys : public IssuingFixture {
protected:
    void chooseParcel(TfrmlocalizaEmpenho &dialog, const QString &parcel)
    {
        dialog.grid->first();
        for (int i = 0; i < dialog.grid->visibleRowCount(); ++i) {
            if (dialog.grid->currentValue(QStringLiteral("NUMSUB")).toString() == parcel)
                break;
            dialog.grid->next();
        }
        dialog.accept();
    }
};

TEST_F(ScreenKeys, TabLeavesTheNumberFieldsThatRefuseLetters)
{
    TImpCheque &s = open();
    for (QLineEdit *field : {s.edValorCH, s.edCheque}) {
        type(field, "12a.,5x");
        EXPECT_EQ(field->text(), "12,5") << field->objectName().toStdString();
        QTest::keyClick(field, Qt::Key_Tab);
        settle();
        EXPECT_NE(QApplication::focusWidget(), field) << field->objectName().toStdString();
    }
    EXPECT_EQ(s.edValorCH->text(), "12,50"); // formatted when left
}

TEST_F(ScreenKeys, TypingInTheChequeNumberReplacesTheSelectedNumber)
{
    TImpCheque &s = open();
    s.edCheque->setText("850001");
    // Select-all, then typing.
    type(s.edCheque, "");
    s.edCheque->deselect();
    QTest::keyClick(s.edCheque, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(s.edCheque, "123");
    EXPECT_EQ(s.edCheque->text(), "123");
    // Entered by the program (after a lookup, after a print), the number is selected too.
    s.edBanco->setFocus(Qt::MouseFocusReason);
    settle();
    s.edCheque->setFocus(Qt::OtherFocusReason);
    settle();
    QTest::keyClicks(s.edCheque, "77");
    EXPECT_EQ(s.edCheque->text(), "77");
}

TEST_F(ScreenKeys, BackInTheCommitmentAfterAChequeNothingIsReadAgainUntilANumberIsTyped)
{
    TImpCheque &s = open();
    whenDialog<TfrmlocalizaEmpenho>([this](TfrmlocalizaEmpenho &d) { chooseParcel(d, "2"); });
    typeAndLeave(s.edEmpenho, "102", s.de);
    settle();
    ASSERT_TRUE(dialogSeen);
    ASSERT_EQ(s.edEmpenhoSub->text(), "2");
    ASSERT_EQ(s.edValorCH->text(), "2.000,00");
    leaveTo(s.edBanco); // the lookup guard is lowered here

    // The print puts the focus back in the commitment; then Enter, then a click elsewhere.
    dialogSeen = false;
    whenDialog<TfrmlocalizaEmpenho>([this](TfrmlocalizaEmpenho &d) { chooseParcel(d, "1"); });
    s.edEmpenho->setFocus(Qt::OtherFocusReason);
    settle();
    QTest::keyClick(s.edEmpenho, Qt::Key_Return);
    settle();
    s.edEmpenho->setFocus(Qt::OtherFocusReason);
    settle();
    s.edFavorecido->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(s.edEmpenhoSub->text(), "2");
    EXPECT_EQ(s.edValorCH->text(), "2.000,00");
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(ScreenKeys, CommitmentNotFoundIsSaidOncePerTypedNumber)
{
    TImpCheque &s = open();
    typeAndLeave(s.edEmpenho, "999", s.de);
    settle();
    ASSERT_EQ(prompt.texts(), QStringList({"Empenho não Encontrado"}));
    EXPECT_EQ(focusName(), "edEmpenho");
    // Leaving the same number again, by Tab and by a click, says nothing more.
    QTest::keyClick(s.edEmpenho, Qt::Key_Tab);
    settle();
    s.edEmpenho->setFocus(Qt::MouseFocusReason);
    settle();
    leaveTo(s.edFavorecido);
    EXPECT_EQ(prompt.texts().size(), 1);
    // A number typed again is read again.
    typeAndLeave(s.edEmpenho, "998", s.de);
    settle();
    EXPECT_EQ(prompt.texts(), QStringList({"Empenho não Encontrado", "Empenho não Encontrado"}));
}

TEST_F(ScreenKeys, EveryPrinterChoiceLeavesEveryOptionReadableOnALowScreen)
{
    TImpCheque &s = open();
    // Held as a child window is, in a frame that gives it the room there is, however small.
    QWidget frame;
    s.setParent(&frame);
    frame.show();
    s.show();
    const auto release = qScopeGuard([&s] { s.setParent(nullptr); });
    // What the main window leaves its child at 1366x768 and 1280x800 (the header, the
    // shortcut panel, the menu and the status bar take their share), and on a smaller screen,
    // where the options scroll.
    for (const QSize area : {QSize(1366 - 120, 768 - 130), QSize(1280 - 120, 800 - 130), QSize(1024 - 120, 600 - 130)}) {
        frame.resize(area);
        s.setGeometry(QRect(QPoint(0, 0), area));
        for (QRadioButton *printer : s.GroupBox3->findChildren<QRadioButton *>()) {
            click(printer);
            if (printer == s.RBPerto_Chek)
                click(s.optPertoCOM); // the serial port group in use too
            settle();
            for (QWidget *option : s.GroupBox4->findChildren<QWidget *>() + s.ppFrequencia->findChildren<QWidget *>()
                                       + QList<QWidget *>{s.GroupBox4, s.ppFrequencia}) {
                const bool control = qobject_cast<QAbstractButton *>(option) || qobject_cast<QGroupBox *>(option)
                                     || qobject_cast<QComboBox *>(option) || qobject_cast<QSpinBox *>(option)
                                     || qobject_cast<QLabel *>(option);
                if (!control || !option->isVisible())
                    continue;
                const QSize least = option->minimumSizeHint();
                EXPECT_GE(option->height(), least.height())
                    << printer->text().toStdString() << " " << option->objectName().toStdString() << " at "
                    << area.width() << "x" << area.height();
                EXPECT_GE(option->width(), least.width())
                    << printer->text().toStdString() << " " << option->objectName().toStdString();
            }
        }
    }
}

} // namespace
} // namespace kivo::test
