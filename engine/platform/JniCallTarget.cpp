/*
 * Carries one checked call from C++ into the JVM and its result back. install creates the single
 * target, lets it remember a class loader and then points JavaBridge at it; uninstall undoes this
 * in reverse. callStatic takes the thread's environment, finds the class and method, converts the
 * arguments, calls, and looks for an exception before it returns a value. Each failing step ends
 * in nullopt with no exception left pending, because most JNI functions must not be called while
 * one is.
 */
#include "engine/platform/JniCallTarget.h"

#if RAVELSTONE_HAVE_JNI

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ModifiedUtf8.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

namespace {

const jint JNI_VERSION = JNI_VERSION_1_6;

std::unique_ptr<JniCallTarget>& installed() {
    static std::unique_ptr<JniCallTarget> target;
    return target;
}

// Clears a pending exception; true when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

// Deletes the local references made for one call, however it ends.
class LocalRefs {
public:
    explicit LocalRefs(JNIEnv* env) : env_(env) {}
    ~LocalRefs() {
        for (jobject ref : refs_) {
            env_->DeleteLocalRef(ref);
        }
    }
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;

    // Returns its argument so that it can wrap the JNI call that makes the reference. Null is
    // passed through and not recorded, so callers still test the result.
    template <typename Ref> Ref keep(Ref ref) {
        if (ref) {
            refs_.push_back(ref);
        }
        return ref;
    }

private:
    JNIEnv* env_;
    std::vector<jobject> refs_;
};

} // namespace

JniCallTarget* JniCallTarget::install(JavaVM* vm) {
    if (!vm) {
        return nullptr;
    }
    installed().reset(new JniCallTarget(vm));
    // Without an environment the target is installed all the same; findClass then has only
    // FindClass to rely on.
    if (JNIEnv* env = installed()->getEnv()) {
        installed()->rememberClassLoader(env);
    }
    JavaBridge::setCallTarget(installed().get());
    return installed().get();
}

void JniCallTarget::uninstall() {
    // JavaBridge does not own the target, so it must let go of the pointer before the object is
    // destroyed.
    JavaBridge::setCallTarget(nullptr);
    installed().reset();
}

JniCallTarget::JniCallTarget(JavaVM* vm) : vm_(vm) {}

JniCallTarget::~JniCallTarget() {
    if (classLoader_) {
        // A global reference belongs to no particular thread, so the thread that runs the
        // destructor can delete it with its own environment.
        if (JNIEnv* env = getEnv()) {
            env->DeleteGlobalRef(classLoader_);
        }
    }
}

JNIEnv* JniCallTarget::getEnv() const {
    JNIEnv* env = nullptr;
    const jint status = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION);
    if (status == JNI_OK) {
        return env;
    }
    // Only a detached thread is worth attaching; other errors, such as an unsupported version, go
    // straight to the log.
    if (status == JNI_EDETACHED &&
        vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        return env;
    }
    log("JNI: cannot get an environment for this thread");
    return nullptr;
}

// Threads attached from native code see only the system class loader; the thread that installs
// the target (the one that loaded the library) sees the application's classes, so its context
// class loader is kept for later lookups.
void JniCallTarget::rememberClassLoader(JNIEnv* env) {
    LocalRefs refs(env);
    const jclass threadClass = refs.keep(env->FindClass("java/lang/Thread"));
    // The exception test comes first in this and the following checks: with the null test first, a
    // null result would skip it and leave the exception pending for the next JNI call.
    if (clearException(env) || !threadClass) {
        return;
    }
    const jclass loaderClass = refs.keep(env->FindClass("java/lang/ClassLoader"));
    if (clearException(env) || !loaderClass) {
        return;
    }
    const jmethodID currentThread =
        env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    if (clearException(env) || !currentThread) {
        return;
    }
    const jmethodID getLoader =
        env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    if (clearException(env) || !getLoader) {
        return;
    }
    const jmethodID loadClass =
        env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (clearException(env) || !loadClass) {
        return;
    }
    const jobject thread = refs.keep(env->CallStaticObjectMethod(threadClass, currentThread));
    if (clearException(env) || !thread) {
        return;
    }
    const jobject loader = refs.keep(env->CallObjectMethod(thread, getLoader));
    if (clearException(env) || !loader) {
        return;
    }
    // The local reference is deleted when refs goes out of scope, so a global one is needed to
    // outlive this method. The two fields are set together after the last check, so an early
    // return leaves both null.
    classLoader_ = env->NewGlobalRef(loader);
    loadClass_ = loadClass;
}

jclass JniCallTarget::findClass(JNIEnv* env, const std::string& className) const {
    const jclass found = env->FindClass(className.c_str());
    if (found) {
        return found;
    }
    // The failed FindClass leaves an exception pending, which must go before the class loader can
    // be called.
    clearException(env);
    if (!classLoader_ || !loadClass_) {
        return nullptr;
    }
    // FindClass takes slashes but ClassLoader.loadClass expects dots, so "a/b/C" becomes "a.b.C".
    std::string binaryName = className;
    std::replace(binaryName.begin(), binaryName.end(), '/', '.');
    const jstring name = toJavaString(env, binaryName);
    if (!name) {
        return nullptr;
    }
    const jobject loaded = env->CallObjectMethod(classLoader_, loadClass_, name);
    // DeleteLocalRef is among the few JNI functions allowed while an exception is pending, so the
    // name can be released before the check.
    env->DeleteLocalRef(name);
    if (clearException(env)) {
        return nullptr;
    }
    return static_cast<jclass>(loaded);
}

std::optional<Value> JniCallTarget::callStatic(const std::string& className,
                                               const std::string& methodName,
                                               const JniSignature& signature,
                                               const ValueVector& args) {
    JNIEnv* env = getEnv();
    if (!env) {
        return std::nullopt;
    }
    LocalRefs refs(env);
    const jclass javaClass = refs.keep(findClass(env, className));
    if (!javaClass) {
        return std::nullopt;
    }
    const jmethodID method =
        env->GetStaticMethodID(javaClass, methodName.c_str(), signature.descriptor.c_str());
    if (!method) {
        clearException(env);
        return std::nullopt;
    }

    // jvalue is a union, so the member written must be the one the signature names for that
    // position. Indexing parameters by argument relies on the caller having matched the two lists
    // already.
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        switch (signature.parameters[i]) {
        case JavaType::BOOLEAN:
            values[i].z = args[i].asBool() ? JNI_TRUE : JNI_FALSE;
            break;
        case JavaType::INT:
            values[i].i = args[i].asInt();
            break;
        case JavaType::STRING:
            // The string has to stay referenced until the Java method has been called, so refs
            // holds it to the end of this function.
            values[i].l = refs.keep(toJavaString(env, args[i].asString()));
            if (!values[i].l) {
                return std::nullopt;
            }
            break;
        case JavaType::VOID:
            return std::nullopt;
        }
    }

    // Stays a default Value for void methods and for a null string, which tells the caller the
    // method was found and ran.
    Value result;
    switch (signature.returnType) {
    case JavaType::VOID:
        env->CallStaticVoidMethodA(javaClass, method, values.data());
        break;
    case JavaType::BOOLEAN:
        result =
            Value(env->CallStaticBooleanMethodA(javaClass, method, values.data()) != JNI_FALSE);
        break;
    case JavaType::INT:
        result =
            Value(static_cast<int>(env->CallStaticIntMethodA(javaClass, method, values.data())));
        break;
    case JavaType::STRING: {
        const auto text = static_cast<jstring>(
            refs.keep(env->CallStaticObjectMethodA(javaClass, method, values.data())));
        // If the method threw, the string must not be read: GetStringUTFChars is not allowed with
        // an exception pending. The check after the switch then clears it.
        if (text && !env->ExceptionCheck()) {
            result = Value(toUtf8(env, text));
        }
        break;
    }
    }
    // One check serves all return types. After an exception the returned value means nothing, so
    // result is dropped.
    if (clearException(env)) {
        log("JNI: %s.%s%s threw an exception", className.c_str(), methodName.c_str(),
            signature.descriptor.c_str());
        return std::nullopt;
    }
    return result;
}

std::string JniCallTarget::toUtf8(JNIEnv* env, jstring text) {
    if (!env || !text) {
        return "";
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return "";
    }
    // The length counts bytes of modified UTF-8, not characters. The conversion makes its own
    // string before the JVM's buffer is released, after which chars is invalid.
    const jsize length = env->GetStringUTFLength(text);
    std::string utf8 = ModifiedUtf8::toUtf8(std::string_view(chars, static_cast<size_t>(length)));
    env->ReleaseStringUTFChars(text, chars);
    return utf8;
}

jstring JniCallTarget::toJavaString(JNIEnv* env, const std::string& utf8) {
    if (!env) {
        return nullptr;
    }
    // Modified UTF-8 writes U+0000 as two non-zero bytes, so text in that form can pass through
    // c_str() without being cut short. The temporary string lives until NewStringUTF returns.
    const jstring text = env->NewStringUTF(ModifiedUtf8::fromUtf8(utf8).c_str());
    if (!text) {
        clearException(env);
    }
    return text;
}

} // namespace engine

#endif
