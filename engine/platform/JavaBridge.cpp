/*
 * Calls static Java methods by class, name and JNI signature, and passes tasks to the main thread
 * queue. A call is checked against its parsed signature first, then goes to the installed target
 * or, without one, to the table filled by registerStaticMethod, and its result is converted to the
 * declared return type. Table, target and the list of failures already logged share one static
 * state.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaMethodTable.h"
#include "engine/platform/MainThreadQueue.h"

#include <set>
#include <utility>

namespace engine {

namespace {

struct BridgeState {
    JavaMethodTable table;
    // Not owned: the bridge never deletes it, so it must outlive its use here. Null selects the
    // table.
    JavaCallTarget* target = nullptr;
    std::set<std::string> reportedMissing;
};

BridgeState& state() {
    static BridgeState bridge;
    return bridge;
}

JavaCallTarget& currentTarget() {
    BridgeState& bridge = state();
    // An installed target takes the place of the table altogether; registered methods are not
    // tried when the target fails.
    return bridge.target ? *bridge.target : bridge.table;
}

Value::Type valueTypeOf(JavaType type) {
    switch (type) {
    case JavaType::BOOLEAN:
        return Value::Type::BOOLEAN;
    case JavaType::INT:
        return Value::Type::INTEGER;
    case JavaType::STRING:
        return Value::Type::STRING;
    // VOID carries no value, so it shares the NONE result below.
    case JavaType::VOID:
        break;
    }
    return Value::Type::NONE;
}

bool argumentsMatch(const JniSignature& signature, const ValueVector& args) {
    // Comparing the sizes first keeps the indexing of parameters in range below.
    if (args.size() != signature.parameters.size()) {
        return false;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        // Types must match exactly, with no conversion: for parameters INT and STRING, the
        // arguments must be an INTEGER and a STRING, and a BOOLEAN in the first place is refused.
        if (args[i].getType() != valueTypeOf(signature.parameters[i])) {
            return false;
        }
    }
    return true;
}

// Java results come back as the declared type whatever the stand-in returned.
Value asReturnType(JavaType type, const Value& result) {
    switch (type) {
    case JavaType::VOID:
        return Value();
    case JavaType::BOOLEAN:
        return Value(result.asBool());
    case JavaType::INT:
        return Value(result.asInt());
    case JavaType::STRING:
        // A null string stays null, so the caller can tell it from an empty one.
        return result.isNull() ? Value() : Value(result.asString());
    }
    return Value();
}

} // namespace

bool JavaBridge::registerStaticMethod(const std::string& className, const std::string& methodName,
                                      const std::string& signature, StaticMethod method) {
    // Parsed only to reject bad signatures at registration; the table is given the text, not the
    // parsed form.
    if (!JniSignature::parse(signature)) {
        log("Java method %s.%s not registered: unsupported signature \"%s\"", className.c_str(),
            methodName.c_str(), signature.c_str());
        return false;
    }
    state().table.add(className, methodName, signature, std::move(method));
    return true;
}

void JavaBridge::unregisterAllStaticMethods() {
    state().table.clear();
    // Forgetting the logged names lets a method that fails again after this be logged once more.
    state().reportedMissing.clear();
}

void JavaBridge::setCallTarget(JavaCallTarget* target) {
    state().target = target;
}

std::optional<Value> JavaBridge::call(JavaType expectedReturn, const std::string& className,
                                      const std::string& methodName, const std::string& signature,
                                      const ValueVector& args) {
    const std::optional<JniSignature> parsed = JniSignature::parse(signature);
    if (!parsed) {
        log("Java method %s.%s not called: unsupported signature \"%s\"", className.c_str(),
            methodName.c_str(), signature.c_str());
        return std::nullopt;
    }
    // Checked before the target is invoked, so a call with the wrong return type has no side
    // effects.
    if (parsed->returnType != expectedReturn) {
        log("Java method %s.%s%s not called: it returns %s, the caller expects %s",
            className.c_str(), methodName.c_str(), signature.c_str(),
            javaTypeName(parsed->returnType), javaTypeName(expectedReturn));
        return std::nullopt;
    }
    if (!argumentsMatch(*parsed, args)) {
        log("Java method %s.%s%s not called: the arguments do not match the signature",
            className.c_str(), methodName.c_str(), signature.c_str());
        return std::nullopt;
    }
    const std::optional<Value> result =
        currentTarget().callStatic(className, methodName, *parsed, args);
    if (!result) {
        // The signature is part of the key, so overloads of one method are logged separately.
        // Unlike the mismatches above, which are logged on every call, a failure here is logged
        // once per key.
        const std::string name = className + "." + methodName + signature;
        if (state().reportedMissing.insert(name).second) {
            log("Java method %s not found or failed", name.c_str());
        }
        return std::nullopt;
    }
    // A successful void call returns an optional that holds a null Value, so success must be
    // tested on the optional and not on the value inside.
    return asReturnType(expectedReturn, *result);
}

// Only tasks posted here use the queue; call invokes its target directly, on the calling thread.
void JavaBridge::postToMainThread(std::function<void()> task) {
    MainThreadQueue::getInstance()->post(std::move(task));
}

size_t JavaBridge::drainMainThreadQueue() {
    return MainThreadQueue::getInstance()->drain();
}

} // namespace engine
