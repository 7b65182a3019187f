/*
 * Times two jobs with Google Benchmark: decoding one big encoded player state, and loading every
 * table from the asset folder. The bytes to decode are made once, ahead of the timed loop, so the
 * cost of encoding stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include "engine/assets.h"
#include "protocol/platform.h"
#include "tables/table_set.h"

namespace cardhall {
namespace {

// A hoarder's state, nearly as large as a frame can carry, with mail in both languages.
Bytes LargePlayerState() {
    constexpr size_t kSize = 60 * 1024;
    cs_pt_player_state state;
    state.items.resize(200);
    state.task_list.resize(10);
    state.game_bonuses.resize(50, {.desc = "Jackpot at Teen Patti"});
    // Encodes the whole state again after each mail, so the result passes 60 * 1024 = 61440 bytes
    // by less than one mail.
    while (Encode(state).size() < kSize) {
        state.mails.push_back(
            {.title = R"({"en":"You have reached a new level","ind":"आप नए लेवल पर पहुँच गए"})",
             .content =
                 R"({"en":"Well played! Here is a gift for you.","ind":"बहुत बढ़िया! यह तोहफ़ा आपके लिए है।"})",
             .reward = {.res_list = {{.type = 1, .num = 5000}}, .item_list = {{.id = 3, .num = 1}}}});
    }
    return Encode(state);
}

// Budget: 0.2 ms.
void DecodePlayerState(benchmark::State& run) {
    const Bytes wire = LargePlayerState();
    for (auto _ : run) {
        // A fresh state each round keeps a decode from reusing the last one's memory; making and
        // freeing it is timed too.
        cs_pt_player_state state;
        benchmark::DoNotOptimize(Decode(wire, state));
    }
    run.SetBytesProcessed(run.iterations() * std::ssize(wire));
}
BENCHMARK(DecodePlayerState)->Unit(benchmark::kMillisecond);

// Budget: 5 ms.
void LoadAllTables(benchmark::State& run) {
    for (auto _ : run) {
        TableSet tables(TablesIn(AssetRoot() / "Tables"));
        benchmark::DoNotOptimize(&tables);
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cardhall
