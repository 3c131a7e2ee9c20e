// The desktop's own dialogs over the game, built in each of the six languages: the exit
// question, the about box, the advertisement and the notices (the advertisement's toasts and a
// failed save's notice, in the game's language). No label runs outside its plate or box, and
// each one's contact sheet "sheet-<panel>.png" is written to the test output folder (two
// columns: en fr / ja ko / ru zh), for a person to look over.
#include "NoticeOverlay.h"
#include "RunLoop.h"

#include "host/AboutBox.h"
#include "host/Companion.h"
#include "support/CompanionState.h"
#include "support/EngineTest.h"
#include "support/GameRunTest.h"
#include "support/LabelInk.h"
#include "support/PanelSheet.h"

#include "engine/core/Director.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/ZkExitableLayer.h"
#include "game/data/GameData.h"
#include "game/platform/AdData.h"
#include "game/platform/PlatformHandler.h"
#include "game/platform/ZkGameUtils.h"
#include "game/ui/ZkTextManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using host::Companion;
using testsupport::Panel;
using testsupport::Plate;

constexpr double FRAME = 1.0 / 60.0;
constexpr double AD_LOAD_SECONDS = 3.0;
// Texts keep this far from the window's edges.
constexpr float kWindowMargin = 16.0f;
// The notices' boxes are padded by 14 points; the text keeps clear of their edges.
constexpr float kNoticeRim = 6.0f;

class HostPanelSheets : public testsupport::EngineTest {
protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        leave();
        reset();
        EngineTest::TearDown();
    }
    static void reset() { testsupport::resetCompanionState(); }

    void leave() {
        notices.reset();
        companion.reset();
        engine::JavaBridge::unregisterAllStaticMethods();
        engine::MainThreadQueue::getInstance()->clear();
        engine.runScene(engine::Scene::create());
        engine::Director::getInstance()->resume();
        AdData::releaseInstance();
        ZkTextManager::releaseInstance();
        GameData::releaseInstance();
    }

    // The map's picture under the dialogs, as a screen of the game would be.
    void runGameScreen() {
        testsupport::loadCommonSheet();
        engine::Scene* scene = engine::Scene::create();
        if (engine::Sprite* background = engine::Sprite::create("imgs/map_bg_0.png")) {
            background->setPosition(568, 320);
            scene->addChild(background);
        }
        engine.runScene(scene);
        companion = std::make_unique<Companion>(false);
        companion->start();
        frame = 0;
    }

    void play(double seconds) {
        const long until = frame + std::max(1L, std::lround(seconds / FRAME));
        for (; frame < until; ++frame) {
            companion->update(static_cast<double>(frame) * FRAME);
            if (notices) {
                std::vector<std::string> texts;
                for (const Companion::Notice& notice : companion->getNotices()) {
                    texts.push_back(notice.text);
                }
                texts.push_back(ZkTextManager::getInstance()->getStringByName(
                    desktop::RunLoop::TEXT_SAVE_FAILED));
                notices->show(texts);
            }
            engine.stepFrames(1);
        }
    }

    // Every label of node inside the window, and each button's caption on its button's face.
    static int checkOverlay(const std::string& what, engine::Node* node, float buttonRim) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        const engine::Rect screen(0.0f, 0.0f, window.width, window.height);
        std::vector<engine::Label*> labels;
        testsupport::collectLabels(node, labels);
        for (engine::Label* label : labels) {
            testsupport::expectInkInside(what, label, screen, kWindowMargin);
            if (auto* button = dynamic_cast<engine::MenuItemSprite*>(label->getParent())) {
                const engine::Rect face = testsupport::inWindow(
                    button, engine::Rect(engine::Vec2::ZERO, button->getContentSize()));
                const float scale = face.size.width / button->getContentSize().width;
                testsupport::expectInkInside(what + " on its button", label, face,
                                             buttonRim * scale);
            }
        }
        return static_cast<int>(labels.size());
    }

    // Each notice's text inside the dark box drawn behind it.
    int checkNotices(const std::string& what) const {
        std::vector<engine::Label*> labels;
        std::vector<engine::Rect> boxes;
        for (engine::Node* child : notices->getNode()->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                labels.push_back(label);
            } else if (dynamic_cast<engine::LayerColor*>(child) != nullptr) {
                boxes.push_back(testsupport::inWindow(
                    child, engine::Rect(engine::Vec2::ZERO, child->getContentSize())));
            }
        }
        EXPECT_EQ(labels.size(), boxes.size()) << what;
        EXPECT_EQ(labels.size(), 3u) << what << ": both toasts and the save's notice";
        for (std::size_t i = 0; i < labels.size() && i < boxes.size(); ++i) {
            testsupport::expectInkInside(what, labels[i], boxes[i], kNoticeRim);
            testsupport::expectInkInside(what, labels[i], engine::Rect(0.0f, 0.0f, 1136.0f, 640.0f),
                                         kWindowMargin);
        }
        return static_cast<int>(labels.size());
    }

    void sheetOf(const std::vector<Panel>& panels) {
        testsupport::writePanelSheets(engine, panels, [this] { leave(); });
    }

    std::unique_ptr<Companion> companion;
    std::unique_ptr<desktop::NoticeOverlay> notices;
    long frame = 0;
};

TEST_F(HostPanelSheets, DialogsAdvertisementAndNotices) {
    sheetOf({
        {"exit-question",
         {{"dialog_bg.png", 24.0f}, {"btn_panel_nor.png", 6.0f}},
         [this] {
             runGameScreen();
             PlatformHandler::showExitView();
             play(ZkExitableLayer::ZOOM_SECONDS + 0.1);
         }},
        {"about-box",
         {{"info_panel.png", 28.0f}, {"btn_panel_nor.png", 6.0f}},
         [this] {
             runGameScreen();
             PlatformHandler::showAbout();
             play(ZkExitableLayer::ZOOM_SECONDS + 0.1);
         }},
        {"advert",
         {},
         [this] {
             runGameScreen();
             play(AD_LOAD_SECONDS + FRAME);
             PlatformHandler::showRewardAd();
             play(1.0);
         },
         [this](const std::string& what) {
             EXPECT_TRUE(companion->getAdvert().isOpen()) << what;
             return checkOverlay(what, companion->getAdvert().getNode(), 6.0f);
         }},
        {"notices",
         {},
         [this] {
             runGameScreen();
             notices = std::make_unique<desktop::NoticeOverlay>();
             ZkGameUtils::rewardHandler(true);
             ZkGameUtils::rewardHandler(false);
             play(0.5);
         },
         [this](const std::string& what) { return checkNotices(what); }},
    });
}

} // namespace
