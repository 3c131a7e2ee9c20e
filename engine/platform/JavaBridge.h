// JavaBridge calls static methods of the application's Java classes by class name ("a/b/C"),
// method name and JNI signature ("(Ljava/lang/String;)V"). Inside a JVM the calls go through
// JNI (JniCallTarget); on the desktop they go to an in-process table that the desktop companion
// fills with registerStaticMethod. Either way a method that does not exist is "not found": the
// typed calls return nullopt (false for void calls) and the caller uses its own default.
// Supported signatures take String, int and boolean arguments and return void, boolean, int or
// String; arguments that do not match the signature are refused before any call is made.
// It also owns the main-thread queue through which the Java side's callbacks reach the game.
#pragma once

#include "engine/base/Value.h"
#include "engine/platform/JavaCallTarget.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class JavaBridge {
public:
    using StaticMethod = std::function<Value(const ValueVector& args)>;

    // Desktop table. Returns false (and logs) when the signature is malformed or unsupported.
    static bool registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, StaticMethod method);
    static void unregisterAllStaticMethods();

    // Where calls go: the desktop table by default. Not owned; nullptr restores the table.
    static void setCallTarget(JavaCallTarget* target);

    template <typename... Args>
    static bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const Args&... args) {
        return call(JavaType::VOID, className, methodName, signature, {toArgument(args)...})
            .has_value();
    }
    template <typename... Args>
    static std::optional<bool>
    callStaticBoolMethod(const std::string& className, const std::string& methodName,
                         const std::string& signature, const Args&... args) {
        const auto result =
            call(JavaType::BOOLEAN, className, methodName, signature, {toArgument(args)...});
        return result ? std::optional<bool>(result->asBool()) : std::nullopt;
    }
    template <typename... Args>
    static std::optional<int>
    callStaticIntMethod(const std::string& className, const std::string& methodName,
                        const std::string& signature, const Args&... args) {
        const auto result =
            call(JavaType::INT, className, methodName, signature, {toArgument(args)...});
        return result ? std::optional<int>(result->asInt()) : std::nullopt;
    }
    // A null Java string reads as "".
    template <typename... Args>
    static std::optional<std::string>
    callStaticStringMethod(const std::string& className, const std::string& methodName,
                           const std::string& signature, const Args&... args) {
        const auto result =
            call(JavaType::STRING, className, methodName, signature, {toArgument(args)...});
        if (!result) {
            return std::nullopt;
        }
        return result->isNull() ? std::string() : result->asString();
    }

    // Safe from any thread. Tasks run on the main thread at the next drain.
    static void postToMainThread(std::function<void()> task);
    // Runs the tasks queued so far, in order; the Director calls this once a frame. Tasks posted
    // while draining wait for the next drain. Returns how many ran.
    static size_t drainMainThreadQueue();

private:
    static std::optional<Value> call(JavaType expectedReturn, const std::string& className,
                                     const std::string& methodName, const std::string& signature,
                                     const ValueVector& args);

    static Value toArgument(bool value) { return Value(value); }
    static Value toArgument(int value) { return Value(value); }
    static Value toArgument(const std::string& value) { return Value(value); }
    static Value toArgument(const char* value) { return Value(std::string(value ? value : "")); }
};

} // namespace engine
