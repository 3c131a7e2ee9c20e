// JavaMethodTable is the desktop stand-in for the Java side: static "Java methods" implemented
// in C++ and registered by class, name and exact signature. Looking up anything else finds
// nothing, as a JVM would. It owns the registered functions.
#pragma once

#include "engine/platform/JavaCallTarget.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class JavaMethodTable : public JavaCallTarget {
public:
    using Method = std::function<Value(const ValueVector& args)>;

    // Replaces an earlier registration of the same class, name and signature.
    void add(const std::string& className, const std::string& methodName,
             const std::string& signature, Method method);
    void clear();
    bool contains(const std::string& className, const std::string& methodName,
                  const std::string& signature) const;

    std::optional<Value> callStatic(const std::string& className, const std::string& methodName,
                                    const JniSignature& signature,
                                    const ValueVector& args) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Method> methods_;
};

} // namespace engine
