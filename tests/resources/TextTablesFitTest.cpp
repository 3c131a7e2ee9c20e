// Texts fit the pictures they are drawn on: a caption is no wider than its button, plate or
// box, and a wrapped text needs no more lines than its panel has room for. Widths are
// measured with the pack's font at the label's size plus its outline on both sides, and
// picture widths come from the manifest, so the check follows the art. Wrapping breaks at
// spaces, and anywhere between Chinese and Japanese characters, as labels do.
#include "resources/FontFile.h"
#include "resources/PackFiles.h"
#include "resources/TextTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kWindowWidth = 1136.0;

// A caption on one line: its width (plus outline) must stay within fraction × the width of
// the picture (or of the window when picture is empty).
struct CaptionFit {
    std::vector<std::string> names;
    const char* picture;
    double fraction;
    int fontSize;
    int outline;
};

// A wrapped text: wrapped at fraction × the picture's width, it must take at most maxLines.
struct WrapFit {
    std::vector<std::string> names;
    const char* picture;
    double fraction;
    int fontSize;
    int maxLines;
};

const std::vector<std::string> kItemNames{"prop1_name", "prop2_name", "prop3_name", "prop4_name",
                                          "prop5_name", "car0_name",  "car1_name",  "car2_name",
                                          "car3_name",  "car4_name",  "car5_name"};
const std::vector<std::string> kItemInfos{"prop1_info", "prop2_info", "prop3_info", "prop4_info",
                                          "prop5_info", "car0_info",  "car1_info",  "car2_info",
                                          "car3_info",  "car4_info",  "car5_info"};
const std::vector<std::string> kMapNames{"str_map_name_0", "str_map_name_1", "str_map_name_2",
                                         "str_map_name_3"};

const std::vector<CaptionFit> kCaptions{
    // Standard buttons: main menu, help panel, pause column.
    {{"menuscene_gamestart", "menuscene_store", "str_back", "pause_musicon", "pause_musicoff",
      "pause_resume", "pause_restart", "pause_backmain"},
     "btn_nor.png",
     0.92,
     36,
     2},
    {{"str_single_mode", "str_double_mode", "str_battle_mode"}, "mode_bg.png", 0.95, 34, 4},
    // Hangs under the free-gold button near the right screen edge.
    {{"btn_ad_reward"}, "btn_free_gold_nor.png", 1.68, 32, 2},
    // The desktop's dialogs and advertisement overlay.
    {{"str_yes", "str_no"}, "btn_nor.png", 0.9, 36, 2},
    {{"ad_close"}, "btn_panel_nor.png", 0.9, 30, 2},
    {{"ad_title"}, "", 0.7, 34, 2},
    {{"ad_reward_tips"}, "", 0.7, 30, 2},
    {{"str_store"}, "btn_store_nor.png", 0.95, 40, 4},
    {kMapNames, "map_name_bg.png", 0.95, 40, 4},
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
    // The reset label is centred at 0.8 of the help panel.
    {{"str_reset_help"}, "info_panel.png", 0.4, 38, 4},
    // The hint box holds one unwrapped line.
    {{"baffle_suggest", "purchase_success", "teach_reseted"}, "hint_bg.png", 0.95, 30, 2},
    {{"str_purchase_success"}, "purchase_str_bg.png", 0.95, 36, 4},
};

const std::vector<WrapFit> kWrapped{
    {{"help_str"}, "info_panel.png", 0.8, 32, 6},
    {{"help_keys"}, "", 0.94, 20, 2},
    {{"exit_tips"}, "dialog_bg.png", 0.8, 32, 3},
    {{"about_text"}, "info_panel.png", 0.8, 32, 6},
    {{"unlock_map"}, "unlock_panel.png", 0.6, 32, 2},
    {{"str_lack_gold", "str_watch_ad_tips"}, "dialog_bg.png", 0.8, 32, 4},
    {kItemInfos, "info_panel.png", 0.68, 28, 4},
    {{"game_help_item_0", "game_help_item_1", "game_help_item_2", "game_help_item_3",
      "game_help_item_4", "game_help_item_5", "game_help_item_6", "game_help_item_7",
      "game_help_item_8", "game_help_item_9", "game_help_item_10", "game_help_item_11",
      "game_help_item_12", "game_help_item_13", "game_help_item_14", "game_help_item_15"},
     "",
     0.7,
     28,
     3},
};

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

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Characters between which a line may break without a space.
bool breaksAnywhere(char32_t c) {
    constexpr char32_t kCjkFirst = 0x2E80; // radicals, kana, ideographs
    constexpr char32_t kCjkLast = 0x9FFF;
    constexpr char32_t kFullWidthFirst = 0xFF00;
    constexpr char32_t kFullWidthLast = 0xFFEF;
    return (c >= kCjkFirst && c <= kCjkLast) || (c >= kFullWidthFirst && c <= kFullWidthLast);
}

std::string encode(const std::u32string& codes) {
    std::string out;
    for (char32_t c : codes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Greedy wrapping of one paragraph; returns the number of lines.
int wrappedLines(FontFile& font, const std::string& paragraph, int fontSize, double width) {
    bool utf8 = false;
    const std::u32string codes = texttables::decodeUtf8(paragraph, utf8);
    // Break opportunities: after a space, and before a character that breaks anywhere
    // (closing punctuation stays with what it closes).
    std::vector<std::u32string> pieces{U""};
    for (char32_t c : codes) {
        if (breaksAnywhere(c) && !pieces.back().empty() && c != U'。' && c != U'、' && c != U'！' &&
            c != U'？' && c != U'：' && c != U'，' && c != U'ー') {
            pieces.emplace_back();
        }
        pieces.back().push_back(c);
        if (c == U' ') {
            pieces.emplace_back();
        }
    }
    int lines = 1;
    std::u32string line;
    for (const std::u32string& piece : pieces) {
        std::u32string candidate = line + piece;
        while (!candidate.empty() && candidate.back() == U' ') {
            candidate.pop_back();
        }
        if (!line.empty() && font.widthOf(encode(candidate), fontSize) > width) {
            ++lines;
            line = piece;
        } else {
            line += piece;
        }
    }
    return lines;
}

TEST(TextTablesFit, CaptionsFitTheirPictures) {
    FontFile font;
    ASSERT_NE(font.at(32), nullptr) << FontFile::path();
    for (const std::string& language : texttables::languages()) {
        const texttables::Table table = texttables::load(texttables::sourcePath(language));
        for (const CaptionFit& fit : kCaptions) {
            const double room = widthOfPicture(fit.picture) * fit.fraction;
            ASSERT_GT(room, 0.0) << fit.picture << " is not in the manifest";
            for (const std::string& name : fit.names) {
                const auto text = table.strings.find(name);
                ASSERT_NE(text, table.strings.end()) << language << " " << name;
                for (const std::string& line : linesOf(texttables::shown(text->second))) {
                    const int width = font.widthOf(line, fit.fontSize) + 2 * fit.outline;
                    EXPECT_LE(width, room)
                        << language << " " << name << " \"" << line << "\" on " << fit.picture;
                }
            }
        }
    }
}

// The main menu's bottom bar: the music toggle, then help, rate, more games and about, one
// pitch (1.2 button widths) apart, with centred captions that must not run into each other.
TEST(TextTablesFit, BottomBarCaptionsDoNotTouch) {
    constexpr double kPitch = 1.2;
    constexpr int kFontSize = 26;
    constexpr int kOutline = 2;
    constexpr int kGap = 8;
    const std::vector<std::vector<std::string>> row{{"str_sound_on", "str_sound_off"},
                                                    {"str_help"},
                                                    {"str_rate"},
                                                    {"str_more_games"},
                                                    {"str_about"}};
    FontFile font;
    ASSERT_NE(font.at(kFontSize), nullptr) << FontFile::path();
    const double pitch = static_cast<int>(kPitch * widthOfPicture("btn_help_nor.png"));
    ASSERT_GT(pitch, 0.0);
    for (const std::string& language : texttables::languages()) {
        const texttables::Table table = texttables::load(texttables::sourcePath(language));
        auto widest = [&](const std::vector<std::string>& names) {
            int w = 0;
            for (const std::string& name : names) {
                const auto text = table.strings.find(name);
                if (text != table.strings.end()) {
                    w = std::max(w, font.widthOf(texttables::shown(text->second), kFontSize));
                }
            }
            return w + 2 * kOutline;
        };
        for (size_t i = 0; i + 1 < row.size(); ++i) {
            EXPECT_LE((widest(row[i]) + widest(row[i + 1])) / 2.0 + kGap, pitch)
                << language << ": " << row[i].front() << " runs into " << row[i + 1].front();
        }
    }
}

TEST(TextTablesFit, WrappedTextsFitTheirPanels) {
    FontFile font;
    ASSERT_NE(font.at(32), nullptr) << FontFile::path();
    for (const std::string& language : texttables::languages()) {
        const texttables::Table table = texttables::load(texttables::sourcePath(language));
        for (const WrapFit& fit : kWrapped) {
            const double width = widthOfPicture(fit.picture) * fit.fraction;
            ASSERT_GT(width, 0.0) << fit.picture << " is not in the manifest";
            for (const std::string& name : fit.names) {
                const auto text = table.strings.find(name);
                ASSERT_NE(text, table.strings.end()) << language << " " << name;
                int lines = 0;
                for (const std::string& paragraph : linesOf(texttables::shown(text->second))) {
                    lines += wrappedLines(font, paragraph, fit.fontSize, width);
                }
                EXPECT_LE(lines, fit.maxLines) << language << " " << name;
            }
        }
    }
}

// The wrapping itself: a long English line breaks at spaces, a Chinese one between characters.
TEST(TextTablesFit, WrappingBreaksLongLines) {
    FontFile font;
    ASSERT_NE(font.at(32), nullptr) << FontFile::path();
    EXPECT_EQ(wrappedLines(font, "Gold", 32, 400.0), 1);
    EXPECT_GE(wrappedLines(font, "Grab gold and gems before the time runs out", 32, 200.0), 3);
    EXPECT_GE(wrappedLines(font, "抓取金块和宝石，在时间结束前赚够目标金币！", 32, 200.0), 3);
}

} // namespace
