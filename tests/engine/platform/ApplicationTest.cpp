/*
 * Checks the application object: which instance is the current one, that the lifecycle hooks are
 * virtual calls made through it, the default surface attributes, and the language override. The
 * surface attributes and the override are static and outlive an application object, so tests that
 * change them put them back at the end.
 */
#include "engine/platform/Application.h"

#include "engine/platform/DeviceLanguage.h"

#include "LogCapture.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Application;
using engine::GLContextAttrs;
using engine::LanguageType;
using platform_test::LogCapture;

namespace {

// Notes each hook by name in call order. The first hook also sets a multisampling count of 4,
// which differs from the default of 0 and so shows that the attributes were stored.
class RecordingApp : public Application {
public:
    void initGLContextAttrs() override {
        GLContextAttrs attrs;
        attrs.multisamplingCount = 4;
        setGLContextAttrs(attrs);
        hooks.push_back("attrs");
    }
    bool applicationDidFinishLaunching() override {
        hooks.push_back("launched");
        return true;
    }
    void applicationDidEnterBackground() override { hooks.push_back("background"); }
    void applicationWillEnterForeground() override { hooks.push_back("foreground"); }
    std::vector<std::string> hooks;
};

TEST(ApplicationTest, OneInstanceAtATime) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        RecordingApp first;
        EXPECT_EQ(Application::getInstance(), &first);
        LogCapture logs;
        {
            RecordingApp second;
            EXPECT_EQ(Application::getInstance(), &first);
            // Constructing a second application while one exists logs one line and leaves the
            // first as the instance. Its destructor must not clear the pointer either, which is
            // checked after the inner scope ends.
            EXPECT_EQ(logs.lines().size(), 1u);
        }
        EXPECT_EQ(Application::getInstance(), &first) << "the refused one leaves it alone";
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(ApplicationTest, HooksAreCalledThroughTheInstance) {
    RecordingApp app;
    Application* instance = Application::getInstance();
    instance->initGLContextAttrs();
    EXPECT_TRUE(instance->applicationDidFinishLaunching());
    instance->applicationDidEnterBackground();
    instance->applicationWillEnterForeground();
    EXPECT_EQ(app.hooks,
              (std::vector<std::string>{"attrs", "launched", "background", "foreground"}));
    EXPECT_EQ(Application::getGLContextAttrs().multisamplingCount, 4);
    // Restores the defaults, since the stored attributes would otherwise carry over into later
    // tests.
    Application::setGLContextAttrs(GLContextAttrs());
}

TEST(ApplicationTest, SurfaceAttributesDefaultToEightBitColourDepth24Stencil8) {
    const GLContextAttrs attrs;
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST(ApplicationTest, LanguageOverrideComesFromTheLangFlag) {
    RecordingApp app;
    ASSERT_TRUE(Application::setLanguageOverride("ja_JP"));
    EXPECT_EQ(app.getCurrentLanguage(), LanguageType::JAPANESE);
    EXPECT_EQ(app.getCurrentLanguageCode(), "ja");
    // A language that is not shipped is still a valid override: it returns true, then reads as
    // OTHERS with an empty code.
    ASSERT_TRUE(Application::setLanguageOverride("de"));
    EXPECT_EQ(app.getCurrentLanguage(), LanguageType::OTHERS);
    EXPECT_EQ(app.getCurrentLanguageCode(), "");
    engine::DeviceLanguage::clearOverride();
}

} // namespace
