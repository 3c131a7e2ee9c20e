// JavaCallTarget is where JavaBridge sends a checked call: the desktop method table, or the JNI
// implementation inside a JVM. The signature is already parsed and the arguments already match
// it (BOOLEAN as Value booleans, INT as integers, STRING as strings).
#pragma once

#include "engine/base/Value.h"
#include "engine/platform/JniSignature.h"

#include <optional>
#include <string>

namespace engine {

class JavaCallTarget {
public:
    virtual ~JavaCallTarget() = default;

    // nullopt when the class or the method with that exact signature does not exist; otherwise
    // the result (a NONE Value for void methods and null strings).
    virtual std::optional<Value> callStatic(const std::string& className,
                                            const std::string& methodName,
                                            const JniSignature& signature,
                                            const ValueVector& args) = 0;
};

} // namespace engine
