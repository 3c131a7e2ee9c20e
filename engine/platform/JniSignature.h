// JniSignature is a parsed JNI method descriptor, such as "(Ljava/lang/String;I)Z", restricted to
// the types the bridge can pass: boolean (Z), int (I), String (Ljava/lang/String;) and, as a
// return type only, void (V).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class JavaType { VOID, BOOLEAN, INT, STRING };

struct JniSignature {
    std::string descriptor;
    std::vector<JavaType> parameters;
    JavaType returnType = JavaType::VOID;

    // nullopt when the text is malformed or uses a type outside the supported set.
    static std::optional<JniSignature> parse(const std::string& descriptor);
};

const char* javaTypeName(JavaType type);

} // namespace engine
