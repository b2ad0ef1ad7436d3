/// The framework's JSON library on manifests of growing size, beside nlohmann-json.
#include "framework/json/zan_json.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Zandrel::Orvo::ZanJson;

std::string Manifest(std::int64_t bundles) {
    std::string text = R"({"Version":3,"AssetBundles":{)";
    for (std::int64_t i = 0; i < bundles; ++i) {
        text += fmt::format(
            R"({1}"audio/voice{0}":{{"Assets":["assets/audio/voice/{0}.ogg","\u4f69\u6d1b/乐园"],)"
            R"("Dependencies":[],"VersionCode":{0},"Size":4096{0},"Share":0.{0}5,"IsNative":true,)"
            R"("Md5":"900150983CD24FB0D6963F7D28E17F72","Note":null}})",
            i, i > 0 ? "," : "");
    }
    return text + "}}";
}

/// Times `work` on what `prepare` makes of the text.
template <class Prepare, class Work>
void Measure(benchmark::State& state, Prepare prepare, Work work) {
    const std::string text = Manifest(state.range());
    // Preparation stays outside the timed loop. With std::identity this refers to `text` itself,
    // without a copy; a value that `prepare` returns lives as long as the reference.
    const auto& input = prepare(text);
    for (auto _ : state) benchmark::DoNotOptimize(work(input));
    // Counts the bytes of the manifest text, also when `work` writes JSON instead of reading it.
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
    state.SetComplexityN(state.range());
}

void ZanJsonParse(benchmark::State& state) {
    Measure(state, std::identity(), ZanJson::Deserialize);
}

void ZanJsonWrite(benchmark::State& state) {
    Measure(state, ZanJson::Deserialize, [](const auto& json) { return ZanJson::Serialize(json); });
}

void NlohmannParse(benchmark::State& state) {
    Measure(state, std::identity(), [](const auto& text) { return nlohmann::json::parse(text); });
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
}

BENCHMARK(ZanJsonParse)->Apply(Sizes);
BENCHMARK(NlohmannParse)->Apply(Sizes);
BENCHMARK(ZanJsonWrite)->Apply(Sizes);

} // namespace
