// JniCallTarget makes JavaBridge's calls for real inside a JVM: it finds the class (through the
// application's class loader when the calling thread's own loader cannot see it), looks the
// static method up by name and signature, converts the arguments, calls, and converts the
// result. Any failure clears the pending Java exception and answers "not found"; local
// references are deleted before returning. Strings cross as modified UTF-8 (ModifiedUtf8), and a
// null Java string reads as "". Built only when the JDK's headers are available.
#pragma once

#if RAVELSTONE_HAVE_JNI

#include "engine/platform/JavaCallTarget.h"

#include <jni.h>
#include <string>

namespace engine {

class JniCallTarget : public JavaCallTarget {
public:
    // Call from JNI_OnLoad, or from any thread the JVM started: creates the process-wide target,
    // remembers the application's class loader, and routes JavaBridge's calls to it.
    static JniCallTarget* install(JavaVM* vm);
    // Routes JavaBridge back to the desktop table and forgets the target.
    static void uninstall();

    std::optional<Value> callStatic(const std::string& className, const std::string& methodName,
                                    const JniSignature& signature,
                                    const ValueVector& args) override;

    // The environment of the calling thread, attaching it to the JVM when needed; nullptr when
    // that fails.
    JNIEnv* getEnv() const;

    static std::string toUtf8(JNIEnv* env, jstring text);
    // A new local reference, or nullptr (with no exception pending) when it cannot be made.
    static jstring toJavaString(JNIEnv* env, const std::string& utf8);

    ~JniCallTarget() override;
    JniCallTarget(const JniCallTarget&) = delete;
    JniCallTarget& operator=(const JniCallTarget&) = delete;

private:
    explicit JniCallTarget(JavaVM* vm);
    void rememberClassLoader(JNIEnv* env);
    // A local reference to the class, or nullptr.
    jclass findClass(JNIEnv* env, const std::string& className) const;

    JavaVM* vm_;
    jobject classLoader_ = nullptr;
    jmethodID loadClass_ = nullptr;
};

} // namespace engine

#endif
