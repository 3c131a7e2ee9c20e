// MoneyAdd: the gold pop-up a player station shows on every paid catch: the gold sign with
// the amount in digits beside it, rising and fading, then removing itself after about 2.2 s.
// Its two children are made by setMoney; nothing else refers to it, so a parent removed
// earlier takes it along.
#pragma once

#include "engine/scene/Node.h"

class MoneyAdd : public engine::Node {
public:
    static constexpr const char* SIGN_FRAME = "game_over_gold_sign.png";
    static constexpr const char* DIGIT_STRIP = "nums/game_over_nums.png";

    CREATE_FUNC(MoneyAdd)

    // Builds the sign and the amount, and starts the rise; call once, then place and add it.
    void setMoney(int money);
    void showMoneyEndCallback();

protected:
    MoneyAdd() = default;
};
