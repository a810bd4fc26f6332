// Amounts written in words per second, and the composition of a cheque's texts.
#include "ChequeComposition.h"
#include "TEvExtenso.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExtensoConversions(benchmark::State &state)
{
    kivo::TEvExtenso extenso;
    double amount = 0.01;
    for (auto _ : state) {
        // Each pass multiplies by 1.37 and adds a cent (0.01, 0.0237, 0.042469, ...); past 999 999
        // 999 it wraps to 0.01, so the words cover amounts from cents to hundreds of millions.
        amount = amount > 999'999'999.0 ? 0.01 : amount * 1.37 + 0.01;
        extenso.setValue(amount);
        // Using the text's size keeps the conversion from being optimized away.
        benchmark::DoNotOptimize(extenso.text().size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExtensoConversions);

void BM_ComposeCheque(benchmark::State &state)
{
    kivo::ChequeData data;
    data.amountText = QStringLiteral("987.654.321,99");
    data.dateText = QStringLiteral("15/03/2024");
    data.commitmentNumber = QStringLiteral("102");
    data.chequeNumber = QStringLiteral("850001");
    for (auto _ : state)
        benchmark::DoNotOptimize(kivo::composeCheque(data).amountLine2.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComposeCheque);

} // namespace

BENCHMARK_MAIN();
