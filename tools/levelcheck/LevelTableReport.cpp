/*
 * Formats finished level results as text without changing them. The title, the table and the
 * summary are built independently, so they can be called in any order. The table and the summary
 * keep the order of the results given.
 */
#include "tools/levelcheck/LevelTableReport.h"

#include <algorithm>
#include <cstdio>

#include "game/data/GameData.h"

namespace {

const char* const kModeNames[] = {"single player", "co-operative", "contest"};
constexpr std::size_t kRowCapacity = 160;

} // namespace

std::string LevelTableReport::title(int machine, int mode) {
    // An out-of-range mode is shown as the nearest valid one, so the index stays within the names
    // as long as there is one for each game mode.
    const int shown = std::clamp(mode, 0, GameData::GAME_MODE_COUNT - 1);
    return "Machine " + std::to_string(machine) + ", " + kModeNames[shown] + ", no props";
}

std::string LevelTableReport::table(const std::vector<LevelResult>& results) {
    std::string text = "| level | target | field | money | reached | shots | time (s) |\n"
                       "|---|---:|---:|---:|---|---:|---:|\n";
    for (const LevelResult& result : results) {
        std::string money = std::to_string(result.money);
        if (result.setup.mode == GAME_MODE_DOUBLE_PK) {
            money += " + " + std::to_string(result.secondMoney);
        }
        char row[kRowCapacity];
        // A row reads like "| 2:5 | 1000 | 3400 | 1250 | yes | 9 | 41.3, cleared |". snprintf
        // never writes past the buffer; a longer row would be cut and lose its newline.
        std::snprintf(row, sizeof row, "| %d:%d | %d | %d | %s | %s | %d | %.1f%s |\n",
                      result.setup.map, result.setup.level, result.target, result.fieldValue,
                      money.c_str(), result.reached ? "yes" : "**no**", result.stats.shots,
                      static_cast<double>(result.seconds), result.cleared ? ", cleared" : "");
        text += row;
    }
    return text;
}

// Gives, for example, "Reached 8 of 10 levels. Missed: 1:3, 2:7."; the second sentence is left out
// when nothing was missed.
std::string LevelTableReport::summary(const std::vector<LevelResult>& results) {
    const auto reached = std::count_if(results.begin(), results.end(),
                                       [](const LevelResult& result) { return result.reached; });
    std::string text =
        "Reached " + std::to_string(reached) + " of " + std::to_string(results.size()) + " levels.";
    std::string missed;
    for (const LevelResult& result : results) {
        if (!result.reached) {
            missed += (missed.empty() ? " Missed: " : ", ") + std::to_string(result.setup.map) +
                      ":" + std::to_string(result.setup.level);
        }
    }
    return text + (missed.empty() ? "" : missed + ".");
}
