// The screens the main window opens: the issuing screen and the bank register as its child
// window, the others as modal dialogs created for one use.
#include "TFrmPrincipalChq.h"

#include "TConfForm.h"
#include "TFRMBancos.h"
#include "TFrmPERS.h"
#include "TFrmTaloes.h"
#include "TImpCheque.h"
#include "TfrmChequeRel.h"
#include "TfrmParam.h"
#include "leaves/TFrmControleFolhas.h"

namespace kivo {

void TFrmPrincipalChq::openIssuingScreen()
{
    openChild([this] {
        auto *screen = new TImpCheque(m_context, m_dm, ChequeSettingsFile);
        screen->setReportModule(&m_reports);
        return screen;
    });
}

void TFrmPrincipalChq::openBankRegister()
{
    openChild([this] { return new TFRMBancos(m_context, m_dm); });
}

void TFrmPrincipalChq::openChequeBooks()
{
    TFrmTaloes::open(m_context, m_dm, this);
}

void TFrmPrincipalChq::openPrintedCheques()
{
    TfrmChequeRel(m_context, m_dm, m_reports, this).exec();
}

void TFrmPrincipalChq::openLeafReport()
{
    TFrmControleFolhas::open(m_context, m_dm, this);
}

void TFrmPrincipalChq::openPersonalisedLayouts()
{
    TFrmPERS(m_context, m_dm, this).exec();
}

void TFrmPrincipalChq::openParameters()
{
    TfrmParam(m_dm, this).exec();
}

void TFrmPrincipalChq::openContinuousForm()
{
    TConfForm(ChequeSettingsFile, this).exec();
}

} // namespace kivo
