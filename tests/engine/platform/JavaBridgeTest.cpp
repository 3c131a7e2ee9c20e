/*
 * Checks the bridge through which engine code calls static Java methods, with C++ lambdas
 * registered in place of the Java side. A call is looked up by class, method and JNI descriptor,
 * its arguments are checked against the descriptor, and the handler's Value is converted to the
 * declared return type. A call that fails gives nullopt, or false for void methods. The bridge
 * also has a queue that takes tasks from other threads and runs them when it is drained. Handlers
 * and queue are static state shared by the tests, so the fixture resets them.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/platform/JniSignature.h"
#include "engine/platform/JniTypes.h"

#include "LogCapture.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

using engine::JavaBridge;
using engine::JavaType;
using engine::JniSignature;
using engine::Value;
using engine::ValueVector;
using platform_test::LogCapture;

namespace {

// Class names are written with slashes, as JNI expects, and form part of the lookup key.
const std::string HANDLER = "com/kwpt/mvlibs/MvPlatformHandler";

// Clears the handlers on both sides of a test, because many of them capture locals of the test
// body by reference and must not be called once it has returned.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { JavaBridge::unregisterAllStaticMethods(); }
    void TearDown() override {
        JavaBridge::unregisterAllStaticMethods();
        // Runs after the body's locals are gone, so a test whose tasks capture locals has to drain
        // them itself. One drain does not run tasks that are posted during it.
        JavaBridge::drainMainThreadQueue();
    }
};

// Plain TEST is enough for the parser, as these cases touch no registered handlers.
TEST(JniSignatureTest, ParsesTheSupportedDescriptors) {
    const struct {
        const char* descriptor;
        std::vector<JavaType> parameters;
        JavaType returnType;
    } cases[] = {
        {"()V", {}, JavaType::VOID},
        {"()Z", {}, JavaType::BOOLEAN},
        {"()I", {}, JavaType::INT},
        {"()Ljava/lang/String;", {}, JavaType::STRING},
        {"(Ljava/lang/String;)V", {JavaType::STRING}, JavaType::VOID},
        {"(ZILjava/lang/String;Z)I",
         {JavaType::BOOLEAN, JavaType::INT, JavaType::STRING, JavaType::BOOLEAN},
         JavaType::INT},
    };
    for (const auto& c : cases) {
        const auto parsed = JniSignature::parse(c.descriptor);
        ASSERT_TRUE(parsed) << c.descriptor;
        EXPECT_EQ(parsed->descriptor, c.descriptor);
        EXPECT_EQ(parsed->parameters, c.parameters) << c.descriptor;
        EXPECT_EQ(parsed->returnType, c.returnType) << c.descriptor;
    }
}

TEST(JniSignatureTest, RefusesMalformedAndUnsupportedDescriptors) {
    // Some of these are valid JNI but use types the bridge does not support: long (J), double (D),
    // arrays ([I) and classes other than String. The rest are malformed, such as void as a
    // parameter, text after the return type, a missing semicolon or a leading space.
    for (const char* descriptor :
         {"", "V", "()", "(", ")V", "(V)V", "()VV", "(Z", "()Ljava/lang/String", "(J)V", "()D",
          "(Ljava/lang/Object;)V", "([I)V", "()Ljava/lang/Strin;", " ()V"}) {
        EXPECT_FALSE(JniSignature::parse(descriptor)) << descriptor;
    }
}

TEST_F(JavaBridgeTest, RegisteredMethodsAnswerTypedCalls) {
    std::vector<std::string> toasts;
    JavaBridge::registerStaticMethod(HANDLER, "isShowSplashScene", "()Z",
                                     [](const ValueVector&) { return Value(true); });
    JavaBridge::registerStaticMethod(HANDLER, "getGameAgeStr", "()Ljava/lang/String;",
                                     [](const ValueVector&) { return Value("16+"); });
    // An empty Value stands for a Java null here. The caller gets an empty string, not nullopt, so
    // null can be told from a failed call.
    JavaBridge::registerStaticMethod(HANDLER, "getRegistrationNum", "()Ljava/lang/String;",
                                     [](const ValueVector&) { return Value(); });
    JavaBridge::registerStaticMethod(HANDLER, "showToast", "(Ljava/lang/String;)V",
                                     [&](const ValueVector& args) {
                                         toasts.push_back(args.at(0).asString());
                                         return Value();
                                     });
    JavaBridge::registerStaticMethod(HANDLER, "add", "(IZ)I", [](const ValueVector& args) {
        return Value(args.at(0).asInt() + (args.at(1).asBool() ? 1 : 0));
    });

    // The typed calls return optionals, so comparing with true also fails on nullopt.
    EXPECT_EQ(JavaBridge::callStaticBoolMethod(HANDLER, "isShowSplashScene", "()Z"), true);
    EXPECT_EQ(JavaBridge::callStaticStringMethod(HANDLER, "getGameAgeStr", "()Ljava/lang/String;"),
              "16+");
    EXPECT_EQ(
        JavaBridge::callStaticStringMethod(HANDLER, "getRegistrationNum", "()Ljava/lang/String;"),
        "")
        << "a null string reads as empty";
    EXPECT_TRUE(JavaBridge::callStaticVoidMethod(HANDLER, "showToast", "(Ljava/lang/String;)V",
                                                 "金币 +100"));
    // A std::string is accepted for a String parameter just like the literal above.
    EXPECT_TRUE(JavaBridge::callStaticVoidMethod(HANDLER, "showToast", "(Ljava/lang/String;)V",
                                                 std::string("second")));
    EXPECT_EQ(toasts, (std::vector<std::string>{"金币 +100", "second"}));
    // The arguments arrive in order with their types: 41 as the int, true as the boolean that adds
    // 1.
    EXPECT_EQ(JavaBridge::callStaticIntMethod(HANDLER, "add", "(IZ)I", 41, true), 42);
}

TEST_F(JavaBridgeTest, ResultsTakeTheDeclaredReturnType) {
    // Each handler returns a Value of another type than its descriptor declares, and the
    // descriptor wins: 1 becomes true, "12" becomes 12 and 7 becomes "7".
    JavaBridge::registerStaticMethod(HANDLER, "flag", "()Z",
                                     [](const ValueVector&) { return Value(1); });
    JavaBridge::registerStaticMethod(HANDLER, "count", "()I",
                                     [](const ValueVector&) { return Value("12"); });
    JavaBridge::registerStaticMethod(HANDLER, "text", "()Ljava/lang/String;",
                                     [](const ValueVector&) { return Value(7); });
    EXPECT_EQ(JavaBridge::callStaticBoolMethod(HANDLER, "flag", "()Z"), true);
    EXPECT_EQ(JavaBridge::callStaticIntMethod(HANDLER, "count", "()I"), 12);
    EXPECT_EQ(JavaBridge::callStaticStringMethod(HANDLER, "text", "()Ljava/lang/String;"), "7");
}

TEST_F(JavaBridgeTest, UnknownMethodsAreNotFoundAndLoggedOnce) {
    JavaBridge::registerStaticMethod(HANDLER, "isShowAboutBtn", "()Z",
                                     [](const ValueVector&) { return Value(true); });
    LogCapture logs;
    // Each row differs from the registered isShowAboutBtn in one part of the key: the method, the
    // signature, then the class.
    const struct {
        std::string className;
        std::string method;
        std::string signature;
    } misses[] = {
        {HANDLER, "isShowMoreGameBtn", "()Z"},
        {HANDLER, "isShowAboutBtn", "(Z)Z"},
        {"com/other/Handler", "isShowAboutBtn", "()Z"},
    };
    for (const auto& miss : misses) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            // This signature takes a boolean, so one is passed; the arguments then fit and the
            // unknown method is the sole reason for failure.
            if (miss.signature == "(Z)Z") {
                EXPECT_EQ(JavaBridge::callStaticBoolMethod(miss.className, miss.method,
                                                           miss.signature, false),
                          std::nullopt);
            } else {
                EXPECT_EQ(
                    JavaBridge::callStaticBoolMethod(miss.className, miss.method, miss.signature),
                    std::nullopt);
            }
        }
        // Two attempts were made, but a given class, method and signature is logged only the first
        // time.
        EXPECT_EQ(logs.countContaining(miss.className + "." + miss.method + miss.signature), 1u);
    }
    EXPECT_FALSE(JavaBridge::callStaticVoidMethod(HANDLER, "showAbout", "()V"));
    EXPECT_EQ(JavaBridge::callStaticStringMethod(HANDLER, "getGameAgeStr", "()Ljava/lang/String;"),
              std::nullopt);
}

TEST_F(JavaBridgeTest, CallsThatDoNotMatchTheSignatureAreRefusedBeforeReachingJava) {
    int calls = 0;
    JavaBridge::registerStaticMethod(HANDLER, "showToast", "(Ljava/lang/String;)V",
                                     [&](const ValueVector&) {
                                         ++calls;
                                         return Value();
                                     });
    JavaBridge::registerStaticMethod(HANDLER, "rateGame", "()V", [&](const ValueVector&) {
        ++calls;
        return Value();
    });
    LogCapture logs;
    // Three argument mismatches follow: none given, an int for a String, and one too many.
    EXPECT_FALSE(JavaBridge::callStaticVoidMethod(HANDLER, "showToast", "(Ljava/lang/String;)V"));
    EXPECT_FALSE(
        JavaBridge::callStaticVoidMethod(HANDLER, "showToast", "(Ljava/lang/String;)V", 5));
    EXPECT_FALSE(
        JavaBridge::callStaticVoidMethod(HANDLER, "showToast", "(Ljava/lang/String;)V", "a", "b"));
    EXPECT_EQ(JavaBridge::callStaticBoolMethod(HANDLER, "rateGame", "()V"), std::nullopt)
        << "a void method asked for a boolean";
    // J, a long, is not a supported return type, so the descriptor itself is refused even though
    // rateGame exists.
    EXPECT_FALSE(JavaBridge::callStaticVoidMethod(HANDLER, "rateGame", "()J"));
    EXPECT_EQ(calls, 0);
    // One line for each of the five refused calls. The registration below comes after this count
    // and so cannot affect it.
    EXPECT_EQ(logs.lines().size(), 5u);
    // An unsupported descriptor is turned down at registration too, and the false result tells the
    // caller.
    EXPECT_FALSE(JavaBridge::registerStaticMethod(HANDLER, "bad", "(D)V",
                                                  [](const ValueVector&) { return Value(); }));
}

TEST_F(JavaBridgeTest, ReRegisteringReplacesAndUnregisteringForgets) {
    JavaBridge::registerStaticMethod(HANDLER, "isShowRateGameBtn", "()Z",
                                     [](const ValueVector&) { return Value(false); });
    JavaBridge::registerStaticMethod(HANDLER, "isShowRateGameBtn", "()Z",
                                     [](const ValueVector&) { return Value(true); });
    // The second handler answers, so a repeated registration under the same key overwrites the
    // earlier one.
    EXPECT_EQ(JavaBridge::callStaticBoolMethod(HANDLER, "isShowRateGameBtn", "()Z"), true);
    JavaBridge::unregisterAllStaticMethods();
    // nullopt, not false: a forgotten method is distinct from one that answers no.
    EXPECT_EQ(JavaBridge::callStaticBoolMethod(HANDLER, "isShowRateGameBtn", "()Z"), std::nullopt);
}

TEST_F(JavaBridgeTest, MainThreadQueueRunsPostedTasksInOrderAtTheNextDrain) {
    std::vector<int> ran;
    JavaBridge::postToMainThread([&] { ran.push_back(1); });
    JavaBridge::postToMainThread([&] {
        ran.push_back(2);
        // Runs after the outer task has finished. It refers to ran itself, which lives until the
        // end of the test, so the capture stays valid.
        JavaBridge::postToMainThread([&] { ran.push_back(3); });
    });
    // An empty task is dropped when posted, which is why the first drain reports 2 and not 3.
    JavaBridge::postToMainThread(nullptr);
    EXPECT_TRUE(ran.empty()) << "nothing runs before the drain";
    EXPECT_EQ(JavaBridge::drainMainThreadQueue(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "a task posted while draining waits";
    // Leaving newly posted tasks for the next drain means that a task which keeps posting itself
    // cannot hold one drain forever.
    EXPECT_EQ(JavaBridge::drainMainThreadQueue(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(JavaBridge::drainMainThreadQueue(), 0u);
}

TEST_F(JavaBridgeTest, TasksPostedFromOtherThreadsAllArrive) {
    const int threads = 4;
    const int tasksPerThread = 250;
    // A plain int is enough, because the poster threads only queue the increments and the drain
    // runs them later on this thread.
    int ran = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < tasksPerThread; ++i) {
                JavaBridge::postToMainThread([&] { ++ran; });
            }
        });
    }
    // Joining first ensures that all 4 x 250 = 1000 tasks are queued before the single drain, so
    // both its return value and ran can be compared exactly.
    for (std::thread& poster : posters) {
        poster.join();
    }
    EXPECT_EQ(JavaBridge::drainMainThreadQueue(), size_t(threads * tasksPerThread));
    EXPECT_EQ(ran, threads * tasksPerThread);
}

} // namespace
