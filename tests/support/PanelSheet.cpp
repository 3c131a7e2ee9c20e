/*
 * Shows each panel in six languages, checks that its texts stay on their plates and saves one
 * contact sheet per panel. For every language the override is set, the panel is opened, its labels
 * are measured in window coordinates, the screen is added to the sheet, and leave() clears up for
 * the next round. Plates are found by the sprite frame a node shows, and the number of labels
 * checked is passed back so that a panel where nothing was measured fails instead of passing
 * unnoticed.
 */
#include "PanelSheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ContactSheet.h"
#include "HeadlessEngine.h"
#include "LabelInk.h"
#include "ShowsFrame.h"

#include "engine/core/Director.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/ui/ZkTextManager.h"

namespace testsupport {

namespace {

// Two by three gives one tile for each of the six languages in writePanelSheets(); another
// language needs a larger sheet, or add() returns false.
constexpr int kSheetColumns = 2;
constexpr int kSheetRows = 3;
constexpr int kShrink = 2;
constexpr float kSlack = 0.5f;

// A node can be visible itself and still not be drawn because an ancestor is hidden, so the whole
// chain of parents is walked.
bool shown(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

void allNodes(engine::Node* node, std::vector<engine::Node*>& nodes) {
    nodes.push_back(node);
    for (engine::Node* child : node->getChildren()) {
        allNodes(child, nodes);
    }
}

} // namespace

void collectLabels(engine::Node* node, std::vector<engine::Label*>& labels) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        labels.push_back(label);
    }
    for (engine::Node* child : node->getChildren()) {
        collectLabels(child, labels);
    }
}

void expectInkInside(const std::string& what, const engine::Label* label, const engine::Rect& box,
                     float rim) {
    const engine::Rect text = inkInWindow(label);
    const std::string quoted = what + ": \"" + label->getString() + "\"";
    // The slack loosens each edge by half a unit: with the box starting at x = 100 and a rim of
    // 10, ink may start at 109.5.
    EXPECT_GE(text.getMinX(), box.getMinX() + rim - kSlack) << quoted;
    EXPECT_LE(text.getMaxX(), box.getMaxX() - rim + kSlack) << quoted;
    EXPECT_GE(text.getMinY(), box.getMinY() + rim - kSlack) << quoted;
    EXPECT_LE(text.getMaxY(), box.getMaxY() - rim + kSlack) << quoted;
}

int checkPlates(const std::string& what, const std::vector<Plate>& plates) {
    int checked = 0;
    std::vector<engine::Node*> nodes;
    allNodes(engine::Director::getInstance()->getRunningScene(), nodes);
    for (engine::Node* node : nodes) {
        for (const Plate& plate : plates) {
            if (!shown(node) || !showsFrame(node, plate.frame)) {
                continue;
            }
            const engine::Rect box =
                inWindow(node, engine::Rect(engine::Vec2::ZERO, node->getContentSize()));
            // The rim is given in the node's own units and scaled as its width is: a rim of 8 on a
            // plate 200 wide, shown 100 wide, becomes 4.
            const float rim = plate.rim * box.size.width / node->getContentSize().width;
            std::vector<engine::Label*> labels;
            collectLabels(node, labels);
            if (plate.overlaid) {
                // Text laid over a plate may belong to another branch of the scene, so labels that
                // are not below the plate are taken in when the centre of their ink lies on it.
                for (engine::Node* other : nodes) {
                    auto* label = dynamic_cast<engine::Label*>(other);
                    const engine::Rect ink = label != nullptr ? inkInWindow(label) : engine::Rect();
                    if (label != nullptr &&
                        std::find(labels.begin(), labels.end(), label) == labels.end() &&
                        box.containsPoint(engine::Vec2(ink.getMidX(), ink.getMidY()))) {
                        labels.push_back(label);
                    }
                }
            }
            for (engine::Label* label : labels) {
                // Hidden and empty labels are not counted, so a plate holding nothing else adds 0
                // to the result.
                if (!shown(label) || label->getString().empty()) {
                    continue;
                }
                ++checked;
                expectInkInside(what + " on " + plate.frame, label, box, rim);
            }
        }
    }
    return checked;
}

void writePanelSheets(HeadlessEngine& engine, const std::vector<Panel>& panels,
                      const std::function<void()>& leave) {
    for (const Panel& panel : panels) {
        ContactSheet sheet(kSheetColumns, kSheetRows, 1136, 640, kShrink);
        for (const std::string language : {"en", "fr", "ja", "ko", "ru", "zh"}) {
            // A language that cannot be set ends the whole function, and the current panel's sheet
            // is not saved.
            ASSERT_TRUE(engine::DeviceLanguage::setOverride(language));
            // Released after the override, so that the texts are set up anew under the language
            // just chosen.
            ZkTextManager::releaseInstance();
            panel.show();
            const std::string what = panel.name + " (" + language + ")";
            // -1 stands for "no plates to check" and passes the test for 0 below. With an extra
            // check it is raised to 0 first, so that check must then count at least one text
            // itself.
            int checked = panel.plates.empty() ? -1 : checkPlates(what, panel.plates);
            if (panel.extraCheck) {
                checked = std::max(checked, 0) + panel.extraCheck(what);
            }
            EXPECT_NE(checked, 0) << what << " shows no text on its plates";
            EXPECT_TRUE(sheet.add(engine.render())) << what;
            leave();
        }
        EXPECT_TRUE(
            sheet.save(std::string(RAVELSTONE_TEST_OUTPUT_DIR) + "/sheet-" + panel.name + ".png"))
            << panel.name;
    }
}

} // namespace testsupport
