// JavaSide: stands in for the phone's Java class for one test. It starts from an empty method
// table and empties it again when it goes; the test says what each method the game may call
// answers, and counts the calls of the actions and keeps the toasts' texts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace testsupport {

class JavaSide {
public:
    // The application's Java class, by the name the game calls it.
    static constexpr const char* JAVA_CLASS = "com/kwpt/mvlibs/MvPlatformHandler";

    JavaSide() { engine::JavaBridge::unregisterAllStaticMethods(); }
    ~JavaSide() { engine::JavaBridge::unregisterAllStaticMethods(); }
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;

    // The "()Z" query `method` answers `value`.
    void answer(const std::string& method, bool value) {
        engine::JavaBridge::registerStaticMethod(
            JAVA_CLASS, method, "()Z",
            [value](const engine::ValueVector&) { return engine::Value(value); });
    }

    // The "()Ljava/lang/String;" query `method` answers `text`.
    void answerText(const std::string& method, const std::string& text) {
        engine::JavaBridge::registerStaticMethod(
            JAVA_CLASS, method, "()Ljava/lang/String;",
            [text](const engine::ValueVector&) { return engine::Value(text); });
    }

    // The "()V" action `method` is counted in calls(method).
    void count(const std::string& method) {
        engine::JavaBridge::registerStaticMethod(JAVA_CLASS, method, "()V",
                                                 [this, method](const engine::ValueVector&) {
                                                     ++_calls[method];
                                                     return engine::Value();
                                                 });
    }

    // Every counted action that was called, with its number of calls.
    const std::map<std::string, int>& allCalls() const { return _calls; }
    void clearCalls() { _calls.clear(); }

    int calls(const std::string& method) const {
        const auto found = _calls.find(method);
        return found != _calls.end() ? found->second : 0;
    }

    // "showToast" keeps every text it is given in toasts().
    void recordToasts() {
        engine::JavaBridge::registerStaticMethod(JAVA_CLASS, "showToast", "(Ljava/lang/String;)V",
                                                 [this](const engine::ValueVector& args) {
                                                     _toasts.push_back(args.at(0).asString());
                                                     return engine::Value();
                                                 });
    }

    const std::vector<std::string>& toasts() const { return _toasts; }

private:
    std::map<std::string, int> _calls;
    std::vector<std::string> _toasts;
};

} // namespace testsupport
