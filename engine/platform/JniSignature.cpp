/*
 * Turns a JNI method descriptor into a list of Java types by consuming a string_view from the
 * front. parse() strips the opening parenthesis, calls takeType() until the closing one, then once
 * more for the return type, and succeeds only if nothing is left over. Any failure gives nullopt,
 * and the partly filled signature is dropped.
 */
#include "engine/platform/JniSignature.h"

#include <string_view>

namespace engine {

namespace {

const std::string_view STRING_DESCRIPTOR = "Ljava/lang/String;";
const char PARAMETERS_OPEN = '(';
const char PARAMETERS_CLOSE = ')';

// Reads one supported type at the front of `text` and drops it from there.
std::optional<JavaType> takeType(std::string_view& text, bool allowVoid) {
    if (text.empty()) {
        return std::nullopt;
    }
    // The whole descriptor, semicolon included, has to match; another class such as
    // Ljava/lang/Object; falls through to the switch, where its L is refused.
    if (text.substr(0, STRING_DESCRIPTOR.size()) == STRING_DESCRIPTOR) {
        text.remove_prefix(STRING_DESCRIPTOR.size());
        return JavaType::STRING;
    }
    const char code = text.front();
    text.remove_prefix(1);
    switch (code) {
    case 'Z':
        return JavaType::BOOLEAN;
    case 'I':
        return JavaType::INT;
    case 'V':
        return allowVoid ? std::optional(JavaType::VOID) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<JniSignature> JniSignature::parse(const std::string& descriptor) {
    std::string_view text = descriptor;
    if (text.empty() || text.front() != PARAMETERS_OPEN) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    JniSignature signature;
    signature.descriptor = descriptor;
    while (!text.empty() && text.front() != PARAMETERS_CLOSE) {
        const std::optional<JavaType> parameter = takeType(text, false);
        if (!parameter) {
            return std::nullopt;
        }
        signature.parameters.push_back(*parameter);
    }
    // The loop also ends when the text runs out, as with "(I", so a missing closing parenthesis is
    // caught here.
    if (text.empty()) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const std::optional<JavaType> returnType = takeType(text, true);
    if (!returnType || !text.empty()) {
        return std::nullopt;
    }
    signature.returnType = *returnType;
    return signature;
}

const char* javaTypeName(JavaType type) {
    switch (type) {
    case JavaType::VOID:
        return "void";
    case JavaType::BOOLEAN:
        return "boolean";
    case JavaType::INT:
        return "int";
    case JavaType::STRING:
        return "String";
    }
    return "unknown";
}

} // namespace engine
