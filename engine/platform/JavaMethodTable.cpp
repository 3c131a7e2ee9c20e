/*
 * Keeps functions in a map keyed by class, method and signature text, so two overloads that differ
 * only in signature are separate entries.
 */
#include "engine/platform/JavaMethodTable.h"

#include <utility>

namespace engine {

void JavaMethodTable::add(const std::string& className, const std::string& methodName,
                          const std::string& signature, Method method) {
    methods_[Key(className, methodName, signature)] = std::move(method);
}

void JavaMethodTable::clear() {
    methods_.clear();
}

bool JavaMethodTable::contains(const std::string& className, const std::string& methodName,
                               const std::string& signature) const {
    return methods_.count(Key(className, methodName, signature)) != 0;
}

std::optional<Value> JavaMethodTable::callStatic(const std::string& className,
                                                 const std::string& methodName,
                                                 const JniSignature& signature,
                                                 const ValueVector& args) {
    // The descriptor must equal the registered signature character for character, as the key
    // compares plain strings.
    const auto found = methods_.find(Key(className, methodName, signature.descriptor));
    if (found == methods_.end()) {
        return std::nullopt;
    }
    // A copy, so a method that re-registers itself while running stays alive.
    const Method method = found->second;
    // An empty function still counts as found and gives a default Value, where calling it would
    // throw std::bad_function_call.
    return method ? method(args) : Value();
}

} // namespace engine
