// LevelButton: one level of the level grid. An open level shows its number, and once passed a
// pass sign and one to three stars by its best result; a locked level shows a lock and refuses
// touches. The paged view offers it the taps: it shows its pressed frame while held, and a tap
// that completes calls its callback with the button.
#pragma once

#include <functional>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace engine {
class Ref;
class Sprite;
class SpriteFrame;
class Touch;
} // namespace engine

class LevelButton : public engine::Node {
public:
    using Callback = std::function<void(engine::Ref*)>;

    // The best results from which the pass sign and each star show.
    static constexpr int PASS_RESULT = 21;
    static constexpr int TWO_STAR_RESULT = 61;
    static constexpr int THREE_STAR_RESULT = 90;

    CREATE_FUNC(LevelButton)
    ~LevelButton() override;

    void setLevelButton(int level, int map);
    template <class T> void setTouchedCallback(T* target, void (T::*member)(engine::Ref*)) {
        callback = [target, member](engine::Ref* button) { (target->*member)(button); };
    }
    bool onTouchBeganHandler(engine::Touch* touch);
    bool onTouchEndHandler(bool fire);
    int getCurLevelIndex() const { return levelIndex; }

    bool getIsPressed() const { return isPressed; }
    bool getIsEnabled() const { return isEnabled; }
    engine::Sprite* getButtonSprite() const { return buttonSprite; }

protected:
    LevelButton() = default;

private:
    void addPassedLook(int bestResult, const engine::Size& size, const engine::Size& digits);

    Callback callback;
    bool isPressed = false;
    bool isEnabled = true;
    engine::Rect touchRect;
    engine::Sprite* buttonSprite = nullptr;
    engine::SpriteFrame* pressedFrame = nullptr;
    engine::SpriteFrame* normalFrame = nullptr;
    int levelIndex = 0;
};
