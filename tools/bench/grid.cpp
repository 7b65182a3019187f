#include <benchmark/benchmark.h>

#include "engine/layout.h"
#include "tools/drive/driver.h"
#include "ui/dynamic_grid.h"

namespace cardhall {
namespace {

constexpr float kRowHeight = 60;
constexpr int kRowsTravelled = 80;

// One step scrolls by a row, up and down near the end of the list.
// Budget: with 100,000 rows at most twice as long as with 100.
void ScrollGridByARow(benchmark::State& run) {
    const Blueprint layout = Blueprint::Parse("Grid", R"(
        <Scroll script="UIDynamicGrid" size="600 480">
          <Node name="Content" anchor="top-left" pivot="top-left"/>
          <Image name="Row" size="600 60" active="false"/>
        </Scroll>)");
    Driver client;
    const Ref<Node> node = client.stage().Root().Adopt(layout.Build());
    ScrollView& view = *node->Get<ScrollView>();

    int64_t fills = 0;
    const Ref<Node> row = node->Require("Row");
    node->Get<UIDynamicGrid>()->Init(static_cast<size_t>(run.range(0)), row,
                                     [&fills](int, Node&) { ++fills; });

    fills = 0;
    int step = 0;
    for (auto _ : run) {
        const int rowsFromEnd = 1 + std::abs(step++ % (2 * kRowsTravelled) - kRowsTravelled);
        view.SetOffset(view.Range() - kRowHeight * static_cast<float>(rowsFromEnd));
    }
    run.counters["fills_per_step"] = static_cast<double>(fills) / static_cast<double>(run.iterations());
}
BENCHMARK(ScrollGridByARow)->Arg(100)->Arg(100'000);

}  // namespace
}  // namespace cardhall
