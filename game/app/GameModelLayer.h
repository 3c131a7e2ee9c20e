// GameModelLayer: the mode selection screen: three framed buttons (one player, two players
// sharing a purse, two players in contest), each under a caption plate, on the common
// background with twinkling corner ornaments, and a back button in the top-left corner. A
// mode button stores the mode and leads to the map carousel; back and the back key lead to
// the main menu. The back key's listener lives while the layer is on stage.
#pragma once

#include "engine/base/Macros.h"
#include "engine/core/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Menu;
class Ref;
} // namespace engine

class GameModelLayer : public engine::Layer {
public:
    CREATE_FUNC(GameModelLayer)

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void singleModelCallback(engine::Ref* sender);
    void doubleCorpModelCallback(engine::Ref* sender);
    void doublePKModelCallback(engine::Ref* sender);
    void btnBackCallback(engine::Ref* sender);
    void gotoMapScene();
    void onKeyReleasedHandler(engine::KeyCode code, engine::Event* event);

    engine::Menu* getModeMenu() const { return modeMenu; }

protected:
    GameModelLayer() = default;

private:
    void chooseMode(int mode);

    engine::Menu* modeMenu = nullptr;
};
