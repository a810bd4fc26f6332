#include "TFListBancos.h"

namespace kivo {

TFListBancos::TFListBancos(AppContext &context, TDM &dm, QWidget *parent)
    : QDialog(parent), m_context(context), m_dm(dm)
{
}

TFListBancos::~TFListBancos() = default;

QString TFListBancos::banco() const { return {}; }
QString TFListBancos::nome() const { return {}; }

} // namespace kivo
