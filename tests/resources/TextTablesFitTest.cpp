// Texts fit the pictures they are drawn on: a caption is no wider than its button, plate or
// box, and a wrapped text needs no more lines than its panel has room for. Each text is drawn
// as the game draws it in each language: a label from the game's label factory with the
// language's table loaded (so in the font that table selects, with the system font's
// per-character fallback), at the screen's size and outline, wrapped by the label itself.
// Picture widths come from the manifest, so the check follows the art. Captions that their
// screen shrinks to fit are checked on the built screen.
#include "resources/PackFiles.h"
#include "resources/TextTables.h"
#include "support/EngineTest.h"
#include "support/GameRunTest.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameModelScene.h"
#include "game/data/GameData.h"
#include "game/platform/AdData.h"
#include "game/platform/FreeGoldLayer.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"
#include "support/ShowsFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double kWindowWidth = 1136.0;

// A caption as drawn, outline included, must stay within fraction × the width of the picture
// (or of the window when picture is empty); a caption of several lines, its widest line.
struct CaptionFit {
    std::vector<std::string> names;
    const char* picture;
    double fraction;
    int fontSize;
    int outline;
};

// A wrapped text: wrapped at fraction × the picture's width, it must take at most maxLines.
// A text drawn in a box of boxHeight points shrinks to fit it instead, to no less than
// minSize.
struct WrapFit {
    std::vector<std::string> names;
    const char* picture;
    double fraction;
    int fontSize;
    int outline;
    int maxLines;
    float boxHeight = 0.0f;
    float minSize = 0.0f;
};

const std::vector<std::string> kItemNames{"prop1_name", "prop2_name", "prop3_name", "prop4_name",
                                          "prop5_name", "car0_name",  "car1_name",  "car2_name",
                                          "car3_name",  "car4_name",  "car5_name"};
const std::vector<std::string> kItemInfos{"prop1_info", "prop2_info", "prop3_info", "prop4_info",
                                          "prop5_info", "car0_info",  "car1_info",  "car2_info",
                                          "car3_info",  "car4_info",  "car5_info"};
const std::vector<std::string> kMapNames{"str_map_name_0", "str_map_name_1", "str_map_name_2",
                                         "str_map_name_3"};

// The mode captions, the free-gold caption and the level grid's title and store caption are
// shrunk by their screens to fit; the screens are checked below and in the level grid's test.
const std::vector<CaptionFit> kCaptions{
    // Standard buttons: main menu, help panel, pause column.
    {{"menuscene_gamestart", "menuscene_store", "str_back", "pause_musicon", "pause_musicoff",
      "pause_resume", "pause_restart", "pause_backmain"},
     "btn_nor.png",
     0.92,
     36,
     2},
    // The desktop's dialogs and advertisement overlay.
    {{"str_yes", "str_no"}, "btn_nor.png", 0.9, 36, 2},
    {{"ad_close"}, "btn_panel_nor.png", 0.9, 30, 2},
    {{"save_failed_tips"}, "", 0.9, 26, 0},
    {{"ad_title"}, "", 0.7, 34, 2},
    {{"ad_reward_tips"}, "", 0.7, 30, 2},
    {kMapNames, "unlock_panel.png", 0.95, 42, 2},
    {{"str_congratulation"}, "unlock_panel.png", 0.95, 40, 6},
    {{"str_target"}, "target_panel.png", 0.95, 48, 4},
    // Inside the board's gilt frame.
    {{"game_fail_suggest"}, "game_over_panel.png", 0.93, 32, 2},
    {{"str_great", "str_sorry"}, "game_over_panel.png", 1.0, 80, 8},
    // On the contest trophy's ribbon; the trophy is drawn at 1.25.
    {{"str_game_over"}, "game_pk_bijou.png", 1.19, 100, 12},
    // Tabs are drawn at 0.86 of their picture.
    {{"storetab_prop", "storetab_equip"}, "btn_tab_nor.png", 0.82, 36, 2},
    {{"str_ok", "str_cancel", "iteminfopanel_buy", "iteminfopanel_equip", "str_back"},
     "btn_panel_nor.png",
     0.95,
     36,
     2},
    {{"str_equipped"}, "item_tag_bg.png", 0.95, 24, 2},
    // Item panel captions are centred at 0.48 and 0.16 of the panel, 0.08 from the next label.
    {{"str_name", "str_price", "str_info"}, "info_panel.png", 0.16, 32, 2},
    // The item name runs from 0.56 of the panel to its edge; on a tile it is centred.
    {kItemNames, "info_panel.png", 0.42, 28, 0},
    {kItemNames, "btn_store_item_nor.png", 0.9, 26, 4},
    // The reset label is centred at 0.8 of the help panel, whose gilt frame's inner line runs
    // at 0.965 of it.
    {{"str_reset_help"}, "info_panel.png", 0.33, 38, 4},
    // The hint box holds one unwrapped line.
    {{"baffle_suggest", "purchase_success", "teach_reseted"}, "hint_bg.png", 0.95, 30, 2},
    {{"str_purchase_success"}, "purchase_str_bg.png", 0.95, 36, 4},
};

const std::vector<WrapFit> kWrapped{
    {{"help_str"}, "info_panel.png", 0.8, 32, 0, 6},
    // Along the help panel's top, inside its gilt frame.
    {{"help_keys"}, "info_panel.png", 0.88, 20, 0, 2, 56.0f, 12.0f},
    {{"exit_tips"}, "dialog_bg.png", 0.8, 32, 0, 3},
    {{"about_text", "about_text_web"}, "info_panel.png", 0.8, 32, 0, 6},
    {{"unlock_map"}, "unlock_panel.png", 0.7, 32, 0, 2, 84.0f, 24.0f},
    // Between the buttons and the gilt rim.
    {{"str_lack_gold", "str_watch_ad_tips"}, "dialog_bg.png", 0.8, 32, 2, 4, 154.0f, 26.0f},
    {kItemInfos, "info_panel.png", 0.68, 28, 0, 4},
    {{"game_help_item_0", "game_help_item_1", "game_help_item_2", "game_help_item_3",
      "game_help_item_4", "game_help_item_5", "game_help_item_6", "game_help_item_7",
      "game_help_item_8", "game_help_item_9", "game_help_item_10", "game_help_item_11",
      "game_help_item_12", "game_help_item_13", "game_help_item_14", "game_help_item_15"},
     "",
     0.7,
     28,
     0,
     3},
    // How to go on, under every step of the tour, on one line.
    {{"game_help_continue"}, "", 0.7, 24, 0, 1},
};

// Characters no line may start with (closing punctuation, small kana, the prolonged sound
// mark) and none may end with (opening punctuation).
const std::vector<std::string> kClosing{
    "。", "、", "，", "．", "！", "？", "：", "；", "」",     "』",    "）", "】",
    "〉", "》", "・", "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ",     "っ",    "ゃ", "ゅ",
    "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ",     "ョ",    ".",  ",",
    ":",  ";",  "!",  "?",  ")",  "]",  "»",  "%",  "\u202f", "\u00a0"};
const std::vector<std::string> kOpening{"「", "『", "（", "【", "〈", "《", "(", "[", "«"};

bool startsWithClosing(const std::string& line) {
    return std::any_of(kClosing.begin(), kClosing.end(),
                       [&](const std::string& c) { return line.rfind(c, 0) == 0; });
}

bool endsWithOpening(const std::string& line) {
    return std::any_of(kOpening.begin(), kOpening.end(), [&](const std::string& c) {
        return line.size() >= c.size() && line.compare(line.size() - c.size(), c.size(), c) == 0;
    });
}

// The first line that ends inside a word of text (not at a space, a line feed or after a
// dash), or "" when every break falls where words meet.
std::string brokenWord(const std::string& text, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) {
            ++at;
        }
        const std::string& line = lines[i];
        if (text.compare(at, line.size(), line) != 0) {
            return "(lines are not the text) " + line;
        }
        at += line.size();
        const bool lastLine = i + 1 == lines.size();
        const bool atSpace = at >= text.size() || text[at] == ' ' || text[at] == '\n';
        const bool afterDash = !line.empty() && (line.back() == '-' || line.ends_with("—") ||
                                                 line.ends_with("–") || line.ends_with("/"));
        if (!lastLine && !atSpace && !afterDash) {
            return line;
        }
    }
    return "";
}

double widthOfPicture(const std::string& picture) {
    if (picture.empty()) {
        return kWindowWidth;
    }
    for (const packfiles::Entry& entry : packfiles::readManifest()) {
        if (entry.name == picture) {
            return entry.width;
        }
    }
    return 0.0;
}

class TextTablesFit : public testsupport::EngineTest {
protected:
    // The frames every screen shares: buttons, ornaments, stars.
    void SetUp() override { testsupport::loadCommonSheet(); }

    void TearDown() override {
        resetSingletons();
        EngineTest::TearDown();
    }

    // The device language for the next lookups; the table is read afresh.
    static void useLanguage(const std::string& code) {
        ASSERT_TRUE(engine::DeviceLanguage::setOverride(code)) << code;
        ZkTextManager::releaseInstance();
    }

    static std::string textOf(const std::string& name) {
        return ZkTextManager::getInstance()->getStringByName(name);
    }

    // A label as the screens make it; the colours do not change its size.
    static engine::Label* labelOf(const std::string& text, int fontSize, int outline) {
        return ZkLabelUtils::createLabelWithSizeColorAndOutline(text, static_cast<float>(fontSize),
                                                                engine::Color4B::WHITE, outline,
                                                                engine::Color4B::BLACK);
    }

    static float widthOf(const std::string& text, int fontSize, int outline) {
        engine::Label* label = labelOf(text, fontSize, outline);
        return label != nullptr ? label->getContentSize().width : -1.0f;
    }

    static int linesOf(const std::string& text, int fontSize, int outline, float wrapWidth) {
        engine::Label* label = labelOf(text, fontSize, outline);
        if (label == nullptr) {
            return -1;
        }
        label->setMaxLineWidth(wrapWidth);
        return label->getLineCount();
    }

    // The width a caption takes on screen, with the scale of its own and its parents'.
    static float shownWidth(engine::Node* caption) {
        const engine::Size size = caption->getContentSize();
        return caption->convertToWorldSpace(engine::Vec2(size.width, 0.0f)).x -
               caption->convertToWorldSpace(engine::Vec2::ZERO).x;
    }

    static void resetSingletons() {
        ZkTextManager::releaseInstance();
        AdData::releaseInstance();
        GameData::releaseInstance();
        engine::DeviceLanguage::clearOverride();
    }
};

TEST_F(TextTablesFit, CaptionsFitTheirPictures) {
    for (const std::string& language : texttables::languages()) {
        useLanguage(language);
        for (const CaptionFit& fit : kCaptions) {
            const double room = widthOfPicture(fit.picture) * fit.fraction;
            ASSERT_GT(room, 0.0) << fit.picture << " is not in the manifest";
            for (const std::string& name : fit.names) {
                const std::string text = textOf(name);
                ASSERT_FALSE(text.empty()) << language << " " << name;
                EXPECT_LE(widthOf(text, fit.fontSize, fit.outline), room)
                    << language << " " << name << " \"" << text << "\" on " << fit.picture;
            }
        }
    }
}

// The main menu's bottom bar: the music toggle, then help, rate, more games and about, one
// pitch (1.2 button widths) apart, with centred captions that must not run into each other.
TEST_F(TextTablesFit, BottomBarCaptionsDoNotTouch) {
    constexpr double kPitch = 1.2;
    constexpr int kFontSize = 26;
    constexpr int kOutline = 2;
    constexpr int kGap = 8;
    const std::vector<std::vector<std::string>> row{{"str_sound_on", "str_sound_off"},
                                                    {"str_help"},
                                                    {"str_rate"},
                                                    {"str_more_games"},
                                                    {"str_about"}};
    const double pitch = static_cast<int>(kPitch * widthOfPicture("btn_help_nor.png"));
    ASSERT_GT(pitch, 0.0);
    for (const std::string& language : texttables::languages()) {
        useLanguage(language);
        auto widest = [&](const std::vector<std::string>& names) {
            float w = 0.0f;
            for (const std::string& name : names) {
                w = std::max(w, widthOf(textOf(name), kFontSize, kOutline));
            }
            return w;
        };
        for (size_t i = 0; i + 1 < row.size(); ++i) {
            EXPECT_LE((widest(row[i]) + widest(row[i + 1])) / 2.0 + kGap, pitch)
                << language << ": " << row[i].front() << " runs into " << row[i + 1].front();
        }
    }
}

// Every wrapped text of the six tables, in the font and size the game draws it and wrapped
// at its box's width: no line wider than the box, no more lines than the panel holds (or, in
// a box of fixed height, not drawn smaller than legible), no line starting with closing
// punctuation or a small kana or ending with opening punctuation, and, in the languages that
// put spaces between words, every line break at a space, a line feed or after a dash.
TEST_F(TextTablesFit, WrappedTextsFitTheirPanels) {
    for (const std::string& language : texttables::languages()) {
        useLanguage(language);
        const bool spaced =
            language == "en" || language == "fr" || language == "ru" || language == "ko";
        for (const WrapFit& fit : kWrapped) {
            const double width = widthOfPicture(fit.picture) * fit.fraction;
            ASSERT_GT(width, 0.0) << fit.picture << " is not in the manifest";
            for (const std::string& name : fit.names) {
                const std::string text = textOf(name);
                ASSERT_FALSE(text.empty()) << language << " " << name;
                engine::Label* label = labelOf(text, fit.fontSize, fit.outline);
                ASSERT_NE(label, nullptr);
                const std::string what = language + " " + name;
                if (fit.boxHeight > 0.0f) {
                    label->setShrinkToFit(true);
                    label->setDimensions(static_cast<float>(width), fit.boxHeight);
                    EXPECT_GE(label->getDrawnFontSize(), fit.minSize) << what;
                } else {
                    label->setMaxLineWidth(static_cast<float>(width));
                    EXPECT_LE(label->getLineCount(), fit.maxLines) << what;
                    EXPECT_LE(label->getContentSize().width, width) << what;
                }
                const std::vector<std::string>& lines = label->getLines();
                for (const std::string& line : lines) {
                    EXPECT_LE(
                        widthOf(line, static_cast<int>(label->getDrawnFontSize()), fit.outline),
                        width)
                        << what << ": \"" << line << "\"";
                    EXPECT_FALSE(startsWithClosing(line)) << what << ": \"" << line << "\"";
                    EXPECT_FALSE(endsWithOpening(line)) << what << ": \"" << line << "\"";
                }
                if (spaced) {
                    EXPECT_EQ(brokenWord(text, lines), "") << what;
                }
            }
        }
    }
}

// The measure itself: a long English line breaks at spaces, a Chinese one between characters,
// and a wider font size or outline makes a wider caption.
TEST_F(TextTablesFit, LabelsWrapAndGrowAsDrawn) {
    useLanguage("en");
    EXPECT_EQ(linesOf("Gold", 32, 0, 400.0f), 1);
    EXPECT_GE(linesOf("Grab gold and gems before the time runs out", 32, 0, 200.0f), 3);
    EXPECT_GE(linesOf("抓取金块和宝石，在时间结束前赚够目标金币！", 32, 0, 200.0f), 3);
    EXPECT_GT(widthOf("Gold", 40, 0), widthOf("Gold", 32, 0));
    EXPECT_FLOAT_EQ(widthOf("Gold", 32, 4), widthOf("Gold", 32, 0) + 8.0f);
}

// The mode screen shrinks a caption wider than its plate's face; what it shows fits the plate.
TEST_F(TextTablesFit, ModeCaptionsAsShownFitTheirPlates) {
    constexpr double kFraction = 0.95;
    const double room = kFraction * widthOfPicture("mode_bg.png");
    for (const std::string& language : texttables::languages()) {
        useLanguage(language);
        auto* modes = GameModelScene::create();
        ASSERT_NE(modes, nullptr);
        engine.runScene(modes);
        int plates = 0;
        std::vector<engine::Node*> nodes{modes};
        while (!nodes.empty()) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            for (engine::Node* child : node->getChildren()) {
                nodes.push_back(child);
            }
            if (!testsupport::showsFrame(node, "mode_bg.png")) {
                continue;
            }
            ++plates;
            for (engine::Node* child : node->getChildren()) {
                if (auto* caption = dynamic_cast<engine::Label*>(child)) {
                    EXPECT_LE(shownWidth(caption), room)
                        << language << " \"" << caption->getString() << "\"";
                }
            }
        }
        EXPECT_EQ(plates, 3) << language;
        // Leaving the screen unloads its sheet, so the next one loads it afresh.
        engine.runScene(engine::Scene::create());
    }
}

// The free-gold caption hangs under its button near the window's right edge; the layer
// shrinks it so that what it shows stays in the window.
TEST_F(TextTablesFit, FreeGoldCaptionAsShownStaysInTheWindow) {
    for (const std::string& language : texttables::languages()) {
        useLanguage(language);
        engine::Scene* scene = engine::Scene::create();
        engine.runScene(scene);
        FreeGoldLayer* layer = FreeGoldLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        layer->setBtnPosition(FreeGoldLayer::buttonSpot());
        ASSERT_GT(layer->getFreeGoldMenu()->getChildrenCount(), 0u);
        engine::Node* button = layer->getFreeGoldMenu()->getChildren().at(0);
        int captions = 0;
        for (engine::Node* child : button->getChildren()) {
            if (auto* caption = dynamic_cast<engine::Label*>(child)) {
                ++captions;
                const engine::Size size = caption->getContentSize();
                EXPECT_GE(caption->convertToWorldSpace(engine::Vec2::ZERO).x, 0.0f) << language;
                EXPECT_LE(caption->convertToWorldSpace(engine::Vec2(size.width, 0.0f)).x,
                          kWindowWidth)
                    << language << " \"" << caption->getString() << "\"";
            }
        }
        EXPECT_EQ(captions, 1) << language;
    }
}

} // namespace
