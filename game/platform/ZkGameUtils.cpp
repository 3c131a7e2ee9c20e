/*
 * Pays out a watched advertisement and words the toast about it. rewardHandler changes the money
 * first, then formatRewardText fills in the pattern by hand, so a faulty text table cannot upset a
 * printf call.
 */
#include "game/platform/ZkGameUtils.h"

#include "game/data/GameData.h"
#include "game/platform/PlatformHandler.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr const char* TEXT_REWARD_EARNED = "view_ad_reward";
constexpr const char* TEXT_REWARD_FAILED = "reward_failed";

constexpr char CONVERSION_MARK = '%';
constexpr char DECIMAL_CONVERSION = 'd';
constexpr unsigned char UTF8_CONTINUATION_MASK = 0xC0;
constexpr unsigned char UTF8_CONTINUATION_BITS = 0x80;

// Expands the pattern into `out` as printf would; false when it holds anything but exactly
// one %d besides escaped percent signs.
bool expandSingleDecimal(const std::string& pattern, int amount, std::string& out) {
    // Counted so that a pattern with no %d, or with two, is refused at the end. With 100, "+%d
    // (50%%)" becomes "+100 (50%)".
    int conversions = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != CONVERSION_MARK) {
            out += pattern[i];
            continue;
        }
        // A lone percent sign at the end has no conversion letter to read.
        if (i + 1 == pattern.size()) {
            return false;
        }
        const char conversion = pattern[++i];
        if (conversion == CONVERSION_MARK) {
            out += CONVERSION_MARK;
        } else if (conversion == DECIMAL_CONVERSION) {
            out += std::to_string(amount);
            ++conversions;
        } else {
            return false;
        }
    }
    return conversions == 1;
}

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & UTF8_CONTINUATION_MASK) == UTF8_CONTINUATION_BITS;
}

std::string cutAtCharacterBoundary(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = maxBytes;
    // text[end] is the first byte to be dropped. If it continues a character, the cut moves back
    // to that character's lead byte. With a limit of 63 and a three-byte character starting at
    // byte 62, end goes from 63 to 62 and the whole character is left out.
    while (end > 0 && isContinuationByte(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace

std::string ZkGameUtils::formatRewardText(const std::string& pattern, int amount) {
    std::string expanded;
    if (!expandSingleDecimal(pattern, amount, expanded)) {
        // A refused pattern may have left half-expanded text behind, so it is replaced and not
        // appended to.
        expanded = pattern;
    }
    return cutAtCharacterBoundary(expanded, REWARD_TEXT_MAX_BYTES);
}

void ZkGameUtils::rewardHandler(bool earned) {
    ZkTextManager* texts = ZkTextManager::getInstance();
    if (!earned) {
        PlatformHandler::showToast(texts->getStringByName(TEXT_REWARD_FAILED));
        return;
    }
    GameData* data = GameData::getInstance();
    data->addMoney(REWARD_GOLD);
    // Comes after addMoney, so whatever reacts to the change reads the new total.
    data->dataChanged();
    PlatformHandler::showToast(
        formatRewardText(texts->getStringByName(TEXT_REWARD_EARNED), REWARD_GOLD));
}
