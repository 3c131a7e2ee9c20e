// Runs the Java bridge against a real JVM. Built into its own test program when a JDK is found;
// compiled to nothing inside the ordinary engine tests.
#if RAVELSTONE_JVM_TESTS

#include "engine/platform/JniCallTarget.h"

#include "engine/platform/JavaBridge.h"

#include <cstdarg>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using engine::JavaBridge;
using engine::JniCallTarget;

namespace {

const std::string PROBE = "ravelstone/probe/BridgeProbe";
// Far above the frame capacity of 64 used below, so even one reference kept per call would
// overflow it.
const int REPEATED_CALLS = 500;

const size_t MESSAGE_BUFFER_SIZE = 1024;

// What the JVM prints (its -Xcheck:jni warnings among it), for the checks after each test.
std::string jvmMessages;

// The JVM calls this in place of vfprintf because of the option set in SetUpTestSuite. Text past
// 1023 characters is cut from the record, while the return value is still the full length, as
// vfprintf callers expect.
jint JNICALL jvmMessage(FILE*, const char* format, va_list args) {
    char buffer[MESSAGE_BUFFER_SIZE];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    jvmMessages += buffer;
    return length;
}

class JniCallTargetTest : public ::testing::Test {
protected:
    // A process can hold just one JVM and cannot reliably start another after destroying it, so it
    // is created once for the suite and kept in a static member. The option strings need to live
    // only until JNI_CreateJavaVM returns.
    static void SetUpTestSuite() {
        std::string classPath = std::string("-Djava.class.path=") + RAVELSTONE_JVM_CLASSPATH;
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&jvmMessage)}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = std::size(options);
        args.options = options;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }

    void SetUp() override {
        // If the JVM could not be created, vm is still null and each test stops here before
        // touching it.
        ASSERT_NE(vm, nullptr);
        target = JniCallTarget::install(vm);
        ASSERT_NE(target, nullptr);
        env = target->getEnv();
        ASSERT_NE(env, nullptr);
    }
    // Applies two checks to each test: no exception left pending, and no warning from -Xcheck:jni.
    // The messages are cleared afterwards so that one test's warnings do not fail the next.
    void TearDown() override {
        EXPECT_FALSE(env->ExceptionCheck()) << "no Java exception is left pending";
        EXPECT_EQ(jvmMessages.find("WARNING"), std::string::npos)
            << "the JVM's JNI checks complained:\n"
            << jvmMessages;
        jvmMessages.clear();
        JniCallTarget::uninstall();
    }

    static JavaVM* vm;
    JniCallTarget* target = nullptr;
    JNIEnv* env = nullptr;
};

JavaVM* JniCallTargetTest::vm = nullptr;

TEST_F(JniCallTargetTest, CallsStaticMethodsWithEachSupportedSignature) {
    // The bridge returns optionals, so comparing with a plain value also fails when the call
    // itself did not go through.
    EXPECT_EQ(JavaBridge::callStaticBoolMethod(PROBE, "isShowSplashScene", "()Z"), true);
    // Mixes an int and a boolean argument: 41 with true gives 42, and -5 with false stays -5, so
    // both arguments must arrive intact and in order.
    EXPECT_EQ(JavaBridge::callStaticIntMethod(PROBE, "add", "(IZ)I", 41, true), 42);
    EXPECT_EQ(JavaBridge::callStaticIntMethod(PROBE, "add", "(IZ)I", -5, false), -5);
    EXPECT_TRUE(
        JavaBridge::callStaticVoidMethod(PROBE, "showToast", "(Ljava/lang/String;)V", "hello"));
    EXPECT_EQ(JavaBridge::callStaticStringMethod(PROBE, "lastText", "()Ljava/lang/String;"),
              "hello");
}

TEST_F(JniCallTargetTest, StringsCrossAsModifiedUtf8BothWays) {
    // The NUL is appended as a char because a literal would end at it. Modified UTF-8 writes NUL
    // as two bytes and the emoji as two encoded surrogates, so plain UTF-8 bytes cannot simply be
    // passed through.
    const std::string text = std::string("16+ 金币 \U0001F600 a") + '\0' + "b";
    EXPECT_EQ(JavaBridge::callStaticStringMethod(PROBE, "getGameAgeStr", "()Ljava/lang/String;"),
              text);
    ASSERT_TRUE(
        JavaBridge::callStaticVoidMethod(PROBE, "showToast", "(Ljava/lang/String;)V", text));
    // Counted in UTF-16 units: "16+ " is 4, the two Chinese characters and a space make 7, the
    // emoji 9, " a" 11, the NUL 12 and "b" 13.
    EXPECT_EQ(JavaBridge::callStaticIntMethod(PROBE, "lastTextLength", "()I"), 13)
        << "the emoji is two UTF-16 units and the NUL one";
    EXPECT_EQ(JavaBridge::callStaticStringMethod(PROBE, "lastText", "()Ljava/lang/String;"), text);
}

TEST_F(JniCallTargetTest, NullStringsReadAsEmpty) {
    EXPECT_EQ(
        JavaBridge::callStaticStringMethod(PROBE, "getRegistrationNum", "()Ljava/lang/String;"),
        "");
    EXPECT_EQ(JniCallTarget::toUtf8(env, nullptr), "");
}

TEST_F(JniCallTargetTest, MissingClassesMethodsAndSignaturesAreNotFoundWithTheExceptionCleared) {
    const struct {
        std::string className;
        std::string method;
        std::string signature;
    } misses[] = {
        {"ravelstone/probe/NoSuchClass", "isShowSplashScene", "()Z"},
        {PROBE, "noSuchMethod", "()Z"},
        {PROBE, "isShowSplashScene", "(Z)Z"},
        {PROBE, "notStatic", "()I"},
    };
    for (const auto& miss : misses) {
        // The signature picks the typed call, so that the return type asked for, and here the bool
        // argument too, agree with it. Only the lookup is then left to fail.
        if (miss.signature == "(Z)Z") {
            EXPECT_EQ(
                JavaBridge::callStaticBoolMethod(miss.className, miss.method, miss.signature, true),
                std::nullopt);
        } else if (miss.signature == "()I") {
            EXPECT_EQ(JavaBridge::callStaticIntMethod(miss.className, miss.method, miss.signature),
                      std::nullopt);
        } else {
            EXPECT_EQ(JavaBridge::callStaticBoolMethod(miss.className, miss.method, miss.signature),
                      std::nullopt);
        }
        // Checked in each round, because most JNI functions may not be called while an exception
        // is pending and the next round would be spoiled.
        EXPECT_FALSE(env->ExceptionCheck()) << miss.className << "." << miss.method;
    }
}

TEST_F(JniCallTargetTest, AThrownExceptionIsClearedAndTheCallFails) {
    EXPECT_EQ(JavaBridge::callStaticBoolMethod(PROBE, "fail", "()Z"), std::nullopt);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(JavaBridge::callStaticBoolMethod(PROBE, "isShowSplashScene", "()Z"), true)
        << "the bridge still works afterwards";
}

// Every call makes local references (the class, strings). If any were kept, a run of calls in
// one native frame would outgrow the frame's capacity, which the JVM's JNI checks report.
TEST_F(JniCallTargetTest, ManyCallsInOneNativeFrameKeepNoLocalReferences) {
    const jint frameCapacity = 64;
    ASSERT_EQ(env->PushLocalFrame(frameCapacity), JNI_OK);
    for (int i = 0; i < REPEATED_CALLS; ++i) {
        ASSERT_TRUE(JavaBridge::callStaticVoidMethod(PROBE, "showToast", "(Ljava/lang/String;)V",
                                                     std::to_string(i)));
        // Reading the number back shows that each call delivered its own string, and makes the
        // loop create references for returned strings as well as for arguments.
        ASSERT_EQ(JavaBridge::callStaticStringMethod(PROBE, "lastText", "()Ljava/lang/String;"),
                  std::to_string(i));
    }
    // Null means that no reference is carried over to the outer frame.
    env->PopLocalFrame(nullptr);
    EXPECT_EQ(jvmMessages.find("local refs"), std::string::npos) << jvmMessages;
}

TEST_F(JniCallTargetTest, ThreadsNotStartedByTheJvmAreAttachedForTheCall) {
    std::optional<bool> answer;
    std::thread caller([&] {
        answer = JavaBridge::callStaticBoolMethod(PROBE, "isShowSplashScene", "()Z");
        // A native thread must detach before it ends. The bridge attaches it but leaves this step
        // to the thread, so the lambda does it after its last call.
        vm->DetachCurrentThread();
    });
    caller.join();
    // Reading answer needs no lock, since join has already ordered the write before it.
    EXPECT_EQ(answer, true);
}

TEST_F(JniCallTargetTest, ClassesOfTheInstallingThreadsLoaderAreFoundFromOtherThreads) {
    // With no target installed the same call cannot reach the JVM, which gives the nullopt to
    // compare with the real answer below.
    JniCallTarget::uninstall();
    const std::string hidden = "ravelstone/probe/HiddenProbe";
    ASSERT_EQ(JavaBridge::callStaticBoolMethod(PROBE, "useHiddenClassLoader",
                                               "(Ljava/lang/String;)Z",
                                               RAVELSTONE_JVM_HIDDEN_CLASSES),
              std::nullopt)
        << "without a target the desktop table answers";
    target = JniCallTarget::install(vm);
    ASSERT_EQ(JavaBridge::callStaticBoolMethod(PROBE, "useHiddenClassLoader",
                                               "(Ljava/lang/String;)Z",
                                               RAVELSTONE_JVM_HIDDEN_CLASSES),
              true);
    // Installed a second time because the call above changed the class loader, and a target works
    // with the loader of the thread at the time it is installed.
    target = JniCallTarget::install(vm);

    std::optional<int> answer;
    // FindClass on a freshly attached native thread searches the system class loader, so the class
    // is found here only by way of the loader remembered at install.
    std::thread caller([&] {
        answer = JavaBridge::callStaticIntMethod(hidden, "answer", "()I");
        vm->DetachCurrentThread();
    });
    caller.join();
    EXPECT_EQ(answer, 42);
}

} // namespace

#endif
