// The panels of a level run, built in each of the six languages as the game builds them: the
// tour's bubbles, the start panels, the pause panel and the results panel. No label runs
// outside its plate, and each panel's contact sheet "sheet-<panel>.png" is written to the test
// output folder (two columns: en fr / ja ko / ru zh), for a person to look over.
#include "game/HudFixture.h"
#include "support/LabelInk.h"
#include "support/PanelSheet.h"
#include "support/ShowsFrame.h"

#include "engine/core/Director.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "game/hud/GameHelpLayer.h"
#include "game/ui/ZkTextManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::Panel;
using testsupport::Plate;

// The tour's texts keep this far from the window's edges.
constexpr float kWindowMargin = 16.0f;
// And this far from their plates' edges.
constexpr float kPlateRim = 8.0f;
// Each curled end of the contest trophy's ribbon takes this share of the picture's width.
constexpr float kRibbonEnds = 0.11f;
// Level 4 of the first map wants 926 gold.
constexpr unsigned int kLevel = 3;
constexpr unsigned int kWon = 1018;
constexpr unsigned int kLost = 925;

class RunPanelSheets : public hudtest::HudFixture {
protected:
    void TearDown() override {
        leave();
        HudFixture::TearDown();
        engine::DeviceLanguage::clearOverride();
    }

    void leave() {
        GameScene::releaseInstance();
        engine.runScene(engine::Scene::create());
        ZkTextManager::releaseInstance();
        GameData::releaseInstance();
        // A fresh game state would show the tour on the next run; only its own sheets ask.
        data()->showTeach = false;
    }

    void sheetOf(const std::vector<Panel>& panels) {
        testsupport::writePanelSheets(engine, panels, [this] { leave(); });
    }

    // The tour of the first run at step s, the hand shown.
    void showTourStep(int s) {
        data()->showTeach = true;
        enterRunningScene();
        auto* tour = panelOf<GameHelpLayer>();
        ASSERT_NE(tour, nullptr);
        for (int touch = 0; touch < s; ++touch) {
            engine.tap(568.0f, 320.0f);
        }
        ASSERT_EQ(tour->getStep(), s);
        for (int frame = 0; frame < 30 && !tour->getHand()->isVisible(); ++frame) {
            engine.stepFrames(1);
        }
    }

    // The step's text and the line under it stay inside the window, apart from each other and
    // from the item or animal the step shows.
    static int checkTour(const std::string& what) {
        auto* tour = panelOf<GameHelpLayer>();
        if (tour == nullptr) {
            ADD_FAILURE() << what << ": no tour";
            return 0;
        }
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        const engine::Rect screen(0.0f, 0.0f, window.width, window.height);
        const engine::Label* text = tour->getTextLabel();
        const engine::Label* line = tour->getContinueLabel();
        testsupport::expectInkInside(what, text, screen, kWindowMargin);
        testsupport::expectInkInside(what, line, screen, kWindowMargin);
        const engine::Rect textInk = testsupport::inkInWindow(text);
        const engine::Rect lineInk = testsupport::inkInWindow(line);
        // Each on a dark plate of its own, clear of the plate's edges.
        for (const engine::Label* label : {text, line}) {
            const engine::Rect ink = testsupport::inkInWindow(label);
            const engine::Node* plate = nullptr;
            for (engine::Node* child : tour->getChildren()) {
                const engine::Rect box = testsupport::inWindow(
                    child, engine::Rect(engine::Vec2::ZERO, child->getContentSize()));
                if (dynamic_cast<engine::LayerColor*>(child) != nullptr &&
                    box.containsPoint(engine::Vec2(ink.getMidX(), ink.getMidY()))) {
                    plate = child;
                }
            }
            if (plate == nullptr) {
                ADD_FAILURE() << what << ": no plate under \"" << label->getString() << "\"";
                continue;
            }
            testsupport::expectInkInside(
                what + " on its plate", label,
                testsupport::inWindow(plate,
                                      engine::Rect(engine::Vec2::ZERO, plate->getContentSize())),
                kPlateRim);
        }
        EXPECT_LT(lineInk.getMaxY(), textInk.getMinY()) << what << ": the line under the text";
        if (const engine::Node* goods = tour->getChildByTag(tag_goods)) {
            const engine::Rect shown = testsupport::inWindow(
                goods, engine::Rect(engine::Vec2::ZERO, goods->getContentSize()));
            EXPECT_FALSE(shown.intersectsRect(textInk)) << what << ": the text over the catch";
            EXPECT_FALSE(shown.intersectsRect(lineInk)) << what << ": the line over the catch";
        }
        return 2;
    }

    // The contest's title on the straight face of the trophy's ribbon, clear of its curled ends.
    static int checkRibbon(const std::string& what) {
        std::vector<engine::Node*> nodes{engine::Director::getInstance()->getRunningScene()};
        const engine::Node* trophy = nullptr;
        std::vector<engine::Label*> labels;
        testsupport::collectLabels(nodes.front(), labels);
        while (!nodes.empty() && trophy == nullptr) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            nodes.insert(nodes.end(), node->getChildren().begin(), node->getChildren().end());
            if (testsupport::showsFrame(node, "game_pk_bijou.png")) {
                trophy = node;
            }
        }
        if (trophy == nullptr) {
            ADD_FAILURE() << what << ": no trophy";
            return 0;
        }
        const engine::Rect box = testsupport::inWindow(
            trophy, engine::Rect(engine::Vec2::ZERO, trophy->getContentSize()));
        const engine::Rect face(box.getMinX() + kRibbonEnds * box.size.width, 0.0f,
                                box.size.width * (1.0f - 2.0f * kRibbonEnds), 640.0f);
        int checked = 0;
        for (engine::Label* label : labels) {
            if (label->getString() ==
                ZkTextManager::getInstance()->getStringByName("str_game_over")) {
                testsupport::expectInkInside(what + " on the ribbon", label, face, 0.0f);
                ++checked;
            }
        }
        return checked;
    }

    void endRun(unsigned int first, unsigned int second, int mode) {
        enterRunningScene(0, kLevel, mode);
        data()->runMoney[1] = ZkEncryptData(second);
        endRunWith(first);
        engine.step(hudtest::kSlideSeconds);
    }
};

// Every step of the tour, one sheet each: the longest texts differ by language.
TEST_F(RunPanelSheets, TheToursBubbles) {
    std::vector<Panel> panels;
    for (int s = 0; s < max_step; ++s) {
        panels.push_back({"tour-step" + std::to_string(s),
                          {},
                          [this, s] { showTourStep(s); },
                          [](const std::string& what) { return checkTour(what); }});
    }
    sheetOf(panels);
}

TEST_F(RunPanelSheets, StartPauseAndResults) {
    sheetOf({
        {"start-target",
         {{"target_panel.png", 12.0f}},
         [this] {
             enterScene(0, kLevel);
             engine.step(1.5f);
         }},
        // The contest's banner is a picture; its sheet shows the art over the field.
        {"start-contest",
         {},
         [this] {
             enterScene(0, kLevel, GAME_MODE_DOUBLE_PK);
             engine.step(1.5f);
         }},
        {"pause",
         {{"btn_nor.png", 36.0f}},
         [this] {
             enterRunningScene(0, kLevel);
             engine.tap(1136.0f - 20.0f, 20.0f);
             engine.step(hudtest::kSlideSeconds);
         }},
        {"results-won",
         {{"game_over_panel.png", 28.0f}},
         [this] { endRun(kWon, 0, GAME_MODE_SINGLE); }},
        {"results-lost",
         {{"game_over_panel.png", 28.0f}},
         [this] { endRun(kLost, 0, GAME_MODE_SINGLE); }},
        {"results-contest",
         {},
         [this] { endRun(500, 300, GAME_MODE_DOUBLE_PK); },
         [](const std::string& what) { return checkRibbon(what); }},
    });
}

} // namespace
