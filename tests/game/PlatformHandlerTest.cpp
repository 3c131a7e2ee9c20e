/*
 * Checks that the PlatformHandler functions reach their Java counterparts through the JavaBridge
 * table of static methods. Three tables, one per return type, pair a Java method name with the C++
 * function that has to call it. One test runs through them with nothing registered, the next with
 * recording handlers under the expected signatures, and the last two cover near misses and a null
 * answer. The fixture empties the bridge table and the main thread queue around a test, so a test
 * sees just the methods it registers.
 */
#include "PlatformTestFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::JavaBridge;
using engine::Value;
using engine::ValueVector;
using platformtest::PlatformTestFixture;

// The Java name is what the bridge is asked for and may differ from the C++ name:
// isShowRateGameBtn is reached through isShowCommentBtn.
struct BoolCall {
    const char* javaName;
    std::function<bool()> call;
};
struct StringCall {
    const char* javaName;
    std::function<std::string()> call;
};
struct VoidCall {
    const char* javaName;
    std::function<void()> call;
};

const BoolCall BOOL_CALLS[] = {
    {"isShowSplashScene", PlatformHandler::isShowSplashScene},
    {"isShowRateGameBtn", PlatformHandler::isShowCommentBtn},
    {"isShowMoreGameBtn", PlatformHandler::isShowMoreGameBtn},
    {"isShowAboutBtn", PlatformHandler::isShowAboutBtn},
};
const StringCall STRING_CALLS[] = {
    {"getGameAgeStr", PlatformHandler::getGameAgeStr},
    {"getRegistrationNum", PlatformHandler::getCopyrightStr},
};
const VoidCall VOID_CALLS[] = {
    {"showExitView", PlatformHandler::showExitView},
    {"rateGame", PlatformHandler::rateApp},
    {"showMoreGame", PlatformHandler::showMoreGames},
    {"showAbout", PlatformHandler::showAbout},
    {"showRewardAd", PlatformHandler::showRewardAd},
    {"showInterstitialAd", PlatformHandler::showInterstitialAd},
};

class PlatformHandlerTest : public PlatformTestFixture {};

TEST_F(PlatformHandlerTest, WithoutTheJavaClassQueriesAnswerFalseOrEmptyAndActionsDoNothing) {
    for (const BoolCall& c : BOOL_CALLS) {
        EXPECT_FALSE(c.call()) << c.javaName;
    }
    for (const StringCall& c : STRING_CALLS) {
        EXPECT_EQ(c.call(), "") << c.javaName;
    }
    for (const VoidCall& c : VOID_CALLS) {
        c.call();
    }
    PlatformHandler::showToast("nobody listens");
    // The fixture cleared the queue beforehand, so a size of 0 shows that none of these calls left
    // work waiting on the main thread.
    EXPECT_EQ(engine::MainThreadQueue::getInstance()->size(), 0u);
}

TEST_F(PlatformHandlerTest, EachFunctionCallsItsJavaMethodByNameAndSignature) {
    std::vector<std::string> called;
    // Builds a handler that logs its name and gives a fixed answer. It refers to the local list,
    // so it may run only while this test's body is active; the fixture unregisters it afterwards.
    const auto record = [&called](const char* name, Value answer) {
        return [&called, name, answer](const ValueVector&) {
            called.push_back(name);
            return answer;
        };
    };
    for (const BoolCall& c : BOOL_CALLS) {
        JavaBridge::registerStaticMethod(testsupport::JavaSide::JAVA_CLASS, c.javaName, "()Z",
                                         record(c.javaName, Value(true)));
    }
    for (const StringCall& c : STRING_CALLS) {
        // The answer contains the method's own name, so a function wired to the wrong Java method
        // would return a different string.
        JavaBridge::registerStaticMethod(testsupport::JavaSide::JAVA_CLASS, c.javaName,
                                         "()Ljava/lang/String;",
                                         record(c.javaName, Value(std::string(c.javaName) + "!")));
    }
    for (const VoidCall& c : VOID_CALLS) {
        JavaBridge::registerStaticMethod(testsupport::JavaSide::JAVA_CLASS, c.javaName, "()V",
                                         record(c.javaName, Value()));
    }
    java.recordToasts();

    for (const BoolCall& c : BOOL_CALLS) {
        EXPECT_TRUE(c.call()) << c.javaName;
    }
    for (const StringCall& c : STRING_CALLS) {
        EXPECT_EQ(c.call(), std::string(c.javaName) + "!");
    }
    for (const VoidCall& c : VOID_CALLS) {
        c.call();
    }
    PlatformHandler::showToast("金 100 gold");

    // The order must match the three call loops above. The toast is not in this list because the
    // Java side records it separately.
    std::vector<std::string> expected;
    for (const BoolCall& c : BOOL_CALLS) {
        expected.push_back(c.javaName);
    }
    for (const StringCall& c : STRING_CALLS) {
        expected.push_back(c.javaName);
    }
    for (const VoidCall& c : VOID_CALLS) {
        expected.push_back(c.javaName);
    }
    EXPECT_EQ(called, expected);
    EXPECT_EQ(java.toasts(), std::vector<std::string>{"金 100 gold"});
}

TEST_F(PlatformHandlerTest, AMethodOfAnotherSignatureOrClassIsNotFound) {
    // Class and name match here and just the return type differs, int instead of boolean. The
    // second registration has the right name and signature under another class.
    JavaBridge::registerStaticMethod(testsupport::JavaSide::JAVA_CLASS, "isShowSplashScene", "()I",
                                     [](const ValueVector&) { return Value(1); });
    JavaBridge::registerStaticMethod("com/kwpt/mvlibs/Other", "getGameAgeStr",
                                     "()Ljava/lang/String;",
                                     [](const ValueVector&) { return Value("18+"); });
    EXPECT_FALSE(PlatformHandler::isShowSplashScene());
    EXPECT_EQ(PlatformHandler::getGameAgeStr(), "");
}

TEST_F(PlatformHandlerTest, ANullJavaStringReadsAsEmpty) {
    // This method is found, unlike those in the test above, but answers with an empty Value.
    JavaBridge::registerStaticMethod(testsupport::JavaSide::JAVA_CLASS, "getRegistrationNum",
                                     "()Ljava/lang/String;",
                                     [](const ValueVector&) { return Value(); });
    EXPECT_EQ(PlatformHandler::getCopyrightStr(), "");
}

} // namespace
