// Rendering a colour map into the spectrogram's 4096-entry lookup table, as
// the views do whenever the map or the background colour changes.
#include "settings/ColorGradientModel.h"
#include "settings/ColorLookupTable.h"

#include <benchmark/benchmark.h>

static void renderBuiltInMap(benchmark::State& state)
{
    ColorGradientModel model(true);
    model.setInterpolation(int(state.range(0)));
    ColorLookupTable table(4096, 96);
    for (auto _ : state) {
        model.fillColorLookupTable(table, 0x060606, 0.42f);
        benchmark::DoNotOptimize(table.entries.data());
    }
}
BENCHMARK(renderBuiltInMap)->Arg(0)->Arg(1)->Arg(2);

static void renderGenerator(benchmark::State& state)
{
    ColorGradientModel model;
    model.useGenerator = true;
    model.gamma = 1.2;
    ColorLookupTable table(4096, 96);
    for (auto _ : state) {
        model.fillColorLookupTable(table, 0x060606, 0.42f);
        benchmark::DoNotOptimize(table.entries.data());
    }
}
BENCHMARK(renderGenerator);
