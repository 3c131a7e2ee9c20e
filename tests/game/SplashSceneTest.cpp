#include "game/app/SplashScene.h"

#include "PlatformTestFixture.h"

#include "engine/scene/Label.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using platformtest::PlatformTestFixture;

void collectTexts(engine::Node* node, std::vector<std::string>& texts) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        texts.push_back(label->getString());
    }
    for (engine::Node* child : node->getChildren()) {
        collectTexts(child, texts);
    }
}

bool shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class SplashSceneTest : public PlatformTestFixture {};

TEST_F(SplashSceneTest, TheBadgeAndNoticeShowTheJavaSidesTextsOrTheBuiltInOnes) {
    const struct {
        const char* name;
        bool registered;
        const char* age;
        const char* registration;
        const char* ageShown;
        bool builtInRegistration;
    } cases[] = {
        {"Java texts", true, "16+", "Reg. 2024-0001", "16+", false},
        {"empty Java texts", true, "", "", "8+", true},
        {"no Java class", false, "", "", "8+", true},
    };
    for (const auto& c : cases) {
        engine::JavaBridge::unregisterAllStaticMethods();
        if (c.registered) {
            const std::string age = c.age;
            const std::string registration = c.registration;
            engine::JavaBridge::registerStaticMethod(
                PlatformHandler::JAVA_CLASS, "getGameAgeStr", "()Ljava/lang/String;",
                [age](const engine::ValueVector&) { return engine::Value(age); });
            engine::JavaBridge::registerStaticMethod(
                PlatformHandler::JAVA_CLASS, "getRegistrationNum", "()Ljava/lang/String;",
                [registration](const engine::ValueVector&) { return engine::Value(registration); });
        }
        std::vector<std::string> texts;
        collectTexts(SplashScene::create(), texts);
        EXPECT_TRUE(shows(texts, c.ageShown)) << c.name;
        EXPECT_TRUE(shows(texts, "CADPA")) << c.name;
        EXPECT_TRUE(shows(texts, "健康游戏忠告")) << c.name;
        EXPECT_EQ(shows(texts, c.registration), !c.builtInRegistration) << c.name;
        EXPECT_EQ(texts.size(), 6u) << c.name;
    }
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

} // namespace
