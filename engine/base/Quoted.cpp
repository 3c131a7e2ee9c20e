/*
 * Turns arbitrary bytes into text that can be shown in a message. The three public functions share
 * one escaping loop and differ in the character limit, in whether quotes and backslashes are
 * escaped, and in the surrounding quotes. The loop reports how many input bytes it used, and from
 * that the functions decide whether to add the note on the full length.
 */
#include "engine/base/Quoted.h"

#include "engine/base/Utf8.h"

#include <cstdio>

namespace engine {

namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE_CHARACTER = 0x7F;

// The length of the UTF-8 sequence of more than one byte that starts at `at`, or 0.
std::size_t sequenceAt(std::string_view text, std::size_t at) {
    // The lead byte only suggests a length; Utf8::isValid then rejects bad leads and
    // continuations. The size test comes first because substr would silently shorten a cut-off
    // sequence.
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size() || !Utf8::isValid(text.substr(at, length))) {
        return 0;
    }
    return length;
}

// Appends at most `limit` characters of `value`, escaped; returns how many bytes it took.
std::size_t appendEscaped(std::string& out, std::string_view value, std::size_t limit,
                          bool escapeQuotes) {
    std::size_t at = 0;
    // The limit counts characters of the input, so a multi-byte sequence or a four-character
    // escape counts as one. Each turn uses at least one byte, so the loop ends.
    for (std::size_t shown = 0; at < value.size() && shown < limit; ++shown) {
        const auto byte = static_cast<unsigned char>(value[at]);
        if (const std::size_t length = byte >= 0x80 ? sequenceAt(value, at) : 0) {
            out.append(value.substr(at, length));
            at += length;
        } else if (byte < FIRST_PRINTABLE || byte >= DELETE_CHARACTER ||
                   (escapeQuotes && (byte == '"' || byte == '\\'))) {
            // Room for the backslash, the x, two hex digits and the closing zero.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
            ++at;
        } else {
            out += static_cast<char>(byte);
            ++at;
        }
    }
    return at;
}

std::string lengthNote(std::size_t taken, std::size_t size) {
    // Compares bytes with bytes: 61 ASCII letters cut at 60 get the note, while 60 two-byte
    // letters (120 bytes) are shown whole and get none.
    return taken < size ? "... (" + std::to_string(size) + " bytes in all)" : "";
}

} // namespace

std::string Quoted::of(std::string_view value) {
    std::string out = "\"";
    const std::size_t taken = appendEscaped(out, value, MAX_SHOWN, true);
    return out + '"' + lengthNote(taken, value.size());
}

std::string Quoted::line(std::string_view text) {
    std::string out;
    const std::size_t taken = appendEscaped(out, text, MAX_LINE, false);
    return out + lengthNote(taken, text.size());
}

std::string Quoted::escaped(std::string_view value) {
    std::string out;
    const std::size_t taken = appendEscaped(out, value, MAX_SHOWN, true);
    return out + lengthNote(taken, value.size());
}

} // namespace engine
