// ZkGameUtils: game-wide helpers that join several subsystems; here the payment of the
// rewarded advertisement. Holds no state.
#pragma once

#include <cstddef>
#include <string>

class ZkGameUtils {
public:
    static constexpr int REWARD_GOLD = 100;
    // The longest toast text the reward makes, in bytes.
    static constexpr std::size_t REWARD_TEXT_MAX_BYTES = 63;

    // The Java side's answer after a rewarded advertisement: when it was watched to the end
    // the player gets REWARD_GOLD (saved at the next save point) and a toast saying so;
    // otherwise a toast that nothing was earned.
    static void rewardHandler(bool earned);

    // The text table's reward pattern with the amount put in. The pattern is data, so it is
    // used only when its one conversion is a single %d ("%%" allowed); anything else is shown
    // as it stands. Either way the result is cut to REWARD_TEXT_MAX_BYTES, never inside a
    // UTF-8 character.
    static std::string formatRewardText(const std::string& pattern, int amount);
};
