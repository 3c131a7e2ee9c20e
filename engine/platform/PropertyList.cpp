/*
 * Converts between property list XML and a ValueMap, with pugixml doing the parsing and printing.
 * Reading and writing are each a pair of functions that call one another: parseDict() and
 * parseValue() go down the element tree, with parseScalar() for the leaves, and writeDict() and
 * writeValue() build it again. On reading, the first problem stops the descent: each level returns
 * false and `problem` keeps the message set where it arose.
 */
#include "engine/platform/PropertyList.h"

#include <array>
#include <charconv>
#include <climits>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace engine {

namespace {

const char* const PLIST_ELEMENT = "plist";
const char* const VERSION_ATTRIBUTE = "version";
const char* const PLIST_VERSION = "1.0";
const char* const DICT = "dict";
const char* const ARRAY = "array";
const char* const KEY = "key";
const char* const STRING = "string";
const char* const INTEGER = "integer";
const char* const REAL = "real";
const char* const TRUE_ELEMENT = "true";
const char* const FALSE_ELEMENT = "false";
const char* const DATA = "data";
const char* const DATE = "date";
const char* const WHITESPACE = " \t\r\n";

// Deeper nesting than any resource needs; the limit keeps a hostile file from exhausting the
// stack.
const int MAX_DEPTH = 64;

// Enough significant digits for a float and a double to read back unchanged.
const int FLOAT_DIGITS = 9;
const int DOUBLE_DIGITS = 17;
const size_t NUMBER_BUFFER_SIZE = 64;

const int BASE64_BITS = 6;
const int BYTE_BITS = 8;
const unsigned BYTE_MASK = 0xFF;
const char BASE64_PAD = '=';

const std::string_view BASE64_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Collects six bits per digit and emits a byte whenever eight are there. For "TWFu", T (19) and W
// (22) make 1238 in twelve bits; shifted right by four that is 77, 'M', and four bits wait for the
// next digit. The digits end at the first '='; leftover bits are dropped.
bool decodeBase64(std::string_view text, std::string& bytes) {
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        if (std::string_view(WHITESPACE).find(c) != std::string_view::npos) {
            continue;
        }
        if (c == BASE64_PAD) {
            break;
        }
        const size_t digit = BASE64_ALPHABET.find(c);
        if (digit == std::string_view::npos) {
            return false;
        }
        // Old bits may shift out of the top of the unsigned buffer, as no more than twelve are
        // still pending.
        buffer = (buffer << BASE64_BITS) | static_cast<unsigned>(digit);
        bits += BASE64_BITS;
        if (bits >= BYTE_BITS) {
            bits -= BYTE_BITS;
            bytes += static_cast<char>((buffer >> bits) & BYTE_MASK);
        }
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(WHITESPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WHITESPACE) - first + 1);
}

template <typename Number> bool parseWhole(std::string_view text, Number& number) {
    // std::from_chars takes a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Reaching the end is part of success, so "12px" is refused and not read as 12.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool isElement(const pugi::xml_node& node) {
    return node.type() == pugi::node_element;
}

bool parseValue(const pugi::xml_node& node, int depth, Value& out, std::string& problem);

// Reads the children as alternating keys and values, passing over anything that is not an element.
// A repeated key keeps its last value. Values are one level deeper than the dictionary.
bool parseDict(const pugi::xml_node& node, int depth, ValueMap& out, std::string& problem) {
    pugi::xml_node child = node.first_child();
    for (; child; child = child.next_sibling()) {
        if (!isElement(child)) {
            continue;
        }
        if (std::string_view(child.name()) != KEY) {
            problem = std::string("<") + child.name() + "> where a <key> was expected";
            return false;
        }
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && !isElement(valueNode)) {
            valueNode = valueNode.next_sibling();
        }
        // This catches a missing value only at the end of the dictionary; between two entries the
        // following key element is taken as the value, and parseScalar() refuses it as unknown.
        if (!valueNode) {
            problem = std::string("key \"") + child.text().get() + "\" has no value";
            return false;
        }
        Value value;
        if (!parseValue(valueNode, depth + 1, value, problem)) {
            return false;
        }
        out[child.text().get()] = std::move(value);
        // The loop's own step then moves on from the value to the next key.
        child = valueNode;
    }
    return true;
}

bool parseScalar(std::string_view name, std::string_view text, Value& out, std::string& problem) {
    // Text is kept as it stands here, while numbers are trimmed first.
    if (name == STRING || name == DATE) {
        out = Value(std::string(text));
        return true;
    }
    if (name == INTEGER) {
        long long number = 0;
        if (!parseWhole(trimmed(text), number)) {
            problem = "bad integer \"" + std::string(text) + "\"";
            return false;
        }
        // 3000000000 does not fit an int and becomes a double; a number too big even for long long
        // has already failed in parseWhole().
        out = (number >= INT_MIN && number <= INT_MAX) ? Value(static_cast<int>(number))
                                                       : Value(static_cast<double>(number));
        return true;
    }
    if (name == REAL) {
        double number = 0;
        if (!parseWhole(trimmed(text), number)) {
            problem = "bad real \"" + std::string(text) + "\"";
            return false;
        }
        out = Value(number);
        return true;
    }
    if (name == DATA) {
        std::string bytes;
        if (!decodeBase64(text, bytes)) {
            problem = "bad Base64 data";
            return false;
        }
        out = Value(std::move(bytes));
        return true;
    }
    problem = "unknown element <" + std::string(name) + ">";
    return false;
}

bool parseValue(const pugi::xml_node& node, int depth, Value& out, std::string& problem) {
    // The root dictionary is depth 0 and every nested value adds one, so a value at depth 65 is
    // the first to be refused.
    if (depth > MAX_DEPTH) {
        problem = "nested too deeply";
        return false;
    }
    const std::string_view name = node.name();
    if (name == DICT) {
        ValueMap map;
        if (!parseDict(node, depth, map, problem)) {
            return false;
        }
        out = Value(std::move(map));
        return true;
    }
    if (name == ARRAY) {
        ValueVector items;
        for (const pugi::xml_node child : node.children()) {
            if (!isElement(child)) {
                continue;
            }
            Value item;
            if (!parseValue(child, depth + 1, item, problem)) {
                return false;
            }
            items.push_back(std::move(item));
        }
        out = Value(std::move(items));
        return true;
    }
    if (name == TRUE_ELEMENT || name == FALSE_ELEMENT) {
        out = Value(name == TRUE_ELEMENT);
        return true;
    }
    return parseScalar(name, node.text().get(), out, problem);
}

// Float 0.1 is written as 0.100000001 with nine digits. A whole number such as 2.0 comes out as 2;
// the real element around it makes it read back as a double.
std::string formatReal(double number, int digits) {
    std::array<char, NUMBER_BUFFER_SIZE> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, number);
    return buffer.data();
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeDict(pugi::xml_node parent, const ValueMap& map) {
    pugi::xml_node dict = parent.append_child(DICT);
    // Holds pointers into `map`, not copies of the values; they stay good because the map is not
    // changed while it is written.
    const std::map<std::string, const Value*> sorted = [&] {
        std::map<std::string, const Value*> entries;
        for (const auto& [key, entry] : map) {
            entries.emplace(key, &entry);
        }
        return entries;
    }();
    for (const auto& [key, entry] : sorted) {
        dict.append_child(KEY).text().set(key.c_str());
        writeValue(dict, *entry);
    }
}

void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
    // An element has to be written even for no value: parseDict() refuses a key that has none
    // after it.
    case Value::Type::NONE:
        parent.append_child(STRING);
        return;
    case Value::Type::BOOLEAN:
        parent.append_child(value.asBool() ? TRUE_ELEMENT : FALSE_ELEMENT);
        return;
    case Value::Type::INTEGER:
        parent.append_child(INTEGER).text().set(std::to_string(value.asInt()).c_str());
        return;
    case Value::Type::FLOAT:
        parent.append_child(REAL).text().set(formatReal(value.asFloat(), FLOAT_DIGITS).c_str());
        return;
    case Value::Type::DOUBLE:
        parent.append_child(REAL).text().set(formatReal(value.asDouble(), DOUBLE_DIGITS).c_str());
        return;
    case Value::Type::STRING:
        parent.append_child(STRING).text().set(value.asString().c_str());
        return;
    case Value::Type::VECTOR: {
        pugi::xml_node array = parent.append_child(ARRAY);
        for (const Value& item : value.asValueVector()) {
            writeValue(array, item);
        }
        return;
    }
    case Value::Type::MAP:
        writeDict(parent, value.asValueMap());
        return;
    }
}

} // namespace

bool PropertyList::parseDictionary(std::string_view xml, ValueMap& out, std::string& problem) {
    out.clear();
    pugi::xml_document document;
    // Keep a string that is only white space: it is a value, not indentation.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), options);
    if (!result) {
        problem = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return false;
    }
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) == PLIST_ELEMENT) {
        // The list proper is the first element inside the plist element. Without that wrapper the
        // document's root itself has to be the dictionary.
        root = root.find_child([](const pugi::xml_node& node) { return isElement(node); });
    }
    if (!root || std::string_view(root.name()) != DICT) {
        problem = "the root is not a dictionary";
        return false;
    }
    // Entries go straight into `out` as they are read, so a failure halfway leaves some behind to
    // clear.
    if (!parseDict(root, 0, out, problem)) {
        out.clear();
        return false;
    }
    return true;
}

std::string PropertyList::serializeDictionary(const ValueMap& map) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node plist = document.append_child(PLIST_ELEMENT);
    plist.append_attribute(VERSION_ATTRIBUTE).set_value(PLIST_VERSION);
    writeDict(plist, map);
    std::ostringstream out;
    // The flag only keeps pugixml from adding a declaration of its own; the one appended above,
    // with its encoding, is still written.
    document.save(out, "\t", pugi::format_default | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    return out.str();
}

} // namespace engine
