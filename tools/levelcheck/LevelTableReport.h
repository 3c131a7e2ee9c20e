// LevelTableReport: the level check's table as Markdown, one row per level played (level,
// target, value on the field, the bot's money, reached or not), and a summary line. In the
// contest mode the money column shows both purses and a level counts as reached when they
// add up to the target.
#pragma once

#include <string>
#include <vector>

#include "tools/levelcheck/LevelRunner.h"

class LevelTableReport {
public:
    static std::string title(int machine, int mode);
    static std::string table(const std::vector<LevelResult>& results);
    static std::string summary(const std::vector<LevelResult>& results);
};
