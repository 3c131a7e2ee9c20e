/*
 * Stores one value of any supported kind and converts it on request. The type tag decides
 * everything: readers switch on it and look at the scalar union, the string or one of the two
 * heap-held containers accordingly. A VECTOR or MAP tag goes with a non-null container, which lets
 * the accessors and the comparison dereference without checking. Copies are deep, while moves take
 * the contents and set the source's tag to NONE so that this rule still holds for it.
 */
#include "engine/base/Value.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// The const readers return references, so the empty results need objects that outlive the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
constexpr int kNumberBufferSize = 64;

} // namespace

const Value Value::Null;

Value::Value(bool v) : _type(Type::BOOLEAN) {
    _scalar.boolValue = v;
}
Value::Value(int v) : _type(Type::INTEGER) {
    _scalar.intValue = v;
}
Value::Value(float v) : _type(Type::FLOAT) {
    _scalar.floatValue = v;
}
Value::Value(double v) : _type(Type::DOUBLE) {
    _scalar.doubleValue = v;
}
// A null pointer becomes an empty string; the type is still STRING, so isNull() is false.
Value::Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
Value::Value(std::string v) : _type(Type::STRING), _string(std::move(v)) {}
Value::Value(ValueVector v)
    : _type(Type::VECTOR), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) {
    copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : _type(other._type), _scalar(other._scalar), _string(std::move(other._string)),
      _vector(std::move(other._vector)), _map(std::move(other._map)) {
    // The containers have just been moved out, so a VECTOR or MAP tag left here would lead to a
    // null pointer.
    other._type = Type::NONE;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The full copy is made before anything here is overwritten. This lets a value be assigned
        // from an element of its own list, and leaves it unchanged if an allocation throws.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        _type = other._type;
        _scalar = other._scalar;
        _string = std::move(other._string);
        _vector = std::move(other._vector);
        _map = std::move(other._map);
        other._type = Type::NONE;
    }
    return *this;
}

Value::~Value() = default;

void Value::reset() {
    _type = Type::NONE;
    _scalar = {};
    _string.clear();
    _vector.reset();
    _map.reset();
}

// Expects a freshly constructed target: a container that other lacks is not cleared here. The copy
// constructor is the one caller.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    _scalar = other._scalar;
    _string = other._string;
    if (other._vector) {
        _vector = std::make_unique<ValueVector>(*other._vector);
    }
    if (other._map) {
        _map = std::make_unique<ValueMap>(*other._map);
    }
}

bool Value::asBool() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _scalar.boolValue;
    case Type::INTEGER:
        return _scalar.intValue != 0;
    case Type::FLOAT:
        return _scalar.floatValue != 0.0f;
    case Type::DOUBLE:
        return _scalar.doubleValue != 0.0;
    case Type::STRING:
        // Just these three spellings are false; "0.0", "no" and "False" all count as true.
        return !(_string.empty() || _string == "0" || _string == "false");
    default:
        return false;
    }
}

int Value::asInt() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _scalar.boolValue ? 1 : 0;
    case Type::INTEGER:
        return _scalar.intValue;
    case Type::FLOAT:
        // Conversion drops the fraction, so 3.9 gives 3 and -3.9 gives -3.
        return static_cast<int>(_scalar.floatValue);
    case Type::DOUBLE:
        return static_cast<int>(_scalar.doubleValue);
    case Type::STRING:
        // Parsing stops at the first character that does not fit: "12px" gives 12 and "px" gives
        // 0.
        return static_cast<int>(std::strtol(_string.c_str(), nullptr, 10));
    default:
        return 0;
    }
}

float Value::asFloat() const {
    switch (_type) {
    case Type::FLOAT:
        return _scalar.floatValue;
    case Type::STRING:
        // Parsed directly as float, so the text is rounded once and not first to double.
        return std::strtof(_string.c_str(), nullptr);
    default:
        return static_cast<float>(asDouble());
    }
}

double Value::asDouble() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _scalar.boolValue ? 1.0 : 0.0;
    case Type::INTEGER:
        return _scalar.intValue;
    case Type::FLOAT:
        return _scalar.floatValue;
    case Type::DOUBLE:
        return _scalar.doubleValue;
    case Type::STRING:
        return std::strtod(_string.c_str(), nullptr);
    default:
        return 0.0;
    }
}

std::string Value::asString() const {
    char buffer[kNumberBufferSize];
    switch (_type) {
    case Type::BOOLEAN:
        return _scalar.boolValue ? "true" : "false";
    case Type::INTEGER:
        std::snprintf(buffer, sizeof buffer, "%d", _scalar.intValue);
        return buffer;
    case Type::FLOAT:
        // %g keeps six significant digits, so 0.1f reads "0.1".
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(_scalar.floatValue));
        return buffer;
    case Type::DOUBLE:
        // Seventeen significant digits let a double be read back exactly, at the price of longer
        // text: 0.1 becomes "0.10000000000000001".
        std::snprintf(buffer, sizeof buffer, "%.17g", _scalar.doubleValue);
        return buffer;
    case Type::STRING:
        return _string;
    default:
        return "";
    }
}

const ValueVector& Value::asValueVector() const {
    return _type == Type::VECTOR ? *_vector : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    return _type == Type::MAP ? *_map : kEmptyMap;
}

// Overload resolution picks this version on any non-const Value, even for plain reading, and it
// discards a value of another type. Read through a const reference to keep the contents.
ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) {
        reset();
        _type = Type::VECTOR;
        _vector = std::make_unique<ValueVector>();
    }
    return *_vector;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) {
        reset();
        _type = Type::MAP;
        _map = std::make_unique<ValueMap>();
    }
    return *_map;
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place, so the integer 1 and the double 1.0 are unequal.
    if (_type != other._type) {
        return false;
    }
    switch (_type) {
    case Type::NONE:
        return true;
    case Type::BOOLEAN:
        return _scalar.boolValue == other._scalar.boolValue;
    case Type::INTEGER:
        return _scalar.intValue == other._scalar.intValue;
    case Type::FLOAT:
        return _scalar.floatValue == other._scalar.floatValue;
    case Type::DOUBLE:
        return _scalar.doubleValue == other._scalar.doubleValue;
    case Type::STRING:
        return _string == other._string;
    case Type::VECTOR:
        // Containers compare by content, calling this operator again for the nested values.
        return *_vector == *other._vector;
    case Type::MAP:
        return *_map == *other._map;
    }
    return false;
}

} // namespace engine
