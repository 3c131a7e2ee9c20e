// Costs of laying out and drawing long wrapped texts, each against its budget:
//   BM_WrappedLabel/kind: a label of 4096 bytes wrapped at 400 points in the system font, as a
//     panel shows a text, laid out and drawn once; kind 0 is Latin words, 1 Chinese, 2 one
//     word with no break opportunity. The line breaker measures each piece and each line about
//     once, so the cost grows with the length of the text, not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Label.h"
#include "support/HeadlessEngine.h"

namespace {

constexpr std::size_t kBytes = 4096;
constexpr float kFontSize = 28.0f;
constexpr float kWrap = 400.0f;

std::string longText(int kind) {
    const char* unit = kind == 0 ? "gold gems " : kind == 1 ? "金块宝石，" : "x";
    std::string text;
    while (text.size() < kBytes) {
        text += unit;
    }
    return text;
}

void BM_WrappedLabel(benchmark::State& state) {
    testsupport::HeadlessEngine engine;
    const std::string text = longText(static_cast<int>(state.range(0)));
    int lines = 0;
    for (auto _ : state) {
        engine::Label* label = engine::Label::createWithSystemFont("", "", kFontSize);
        label->setMaxLineWidth(kWrap);
        label->setString(text);
        lines = label->getLineCount();
        engine::AutoreleasePool::getInstance()->drain();
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_WrappedLabel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
