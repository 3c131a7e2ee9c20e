/*
 * Tests how a Value converts between kinds, copies and moves. Scalar conversions run through a
 * table, while the container tests build nested maps and vectors and edit them through the
 * references that the non-const accessors return. Reading as the wrong kind gives an empty result,
 * but the same access on a mutable Value changes its kind.
 */
#include <gtest/gtest.h>

#include "engine/base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(ValueTest, ScalarConversions) {
    // Conversion to int drops the fraction, so 0.5 reads as 0 and yet is true as a bool. Strings
    // are true unless they are empty, "0" or "false", so "gold" is true although its number is 0.
    const struct {
        const char* label;
        Value value;
        bool asBool;
        int asInt;
        float asFloat;
        std::string asString;
    } cases[] = {
        {"none", Value(), false, 0, 0.0f, ""},
        {"true", Value(true), true, 1, 1.0f, "true"},
        {"int", Value(-42), true, -42, -42.0f, "-42"},
        {"float truncates", Value(2.75f), true, 2, 2.75f, "2.75"},
        {"double", Value(0.5), true, 0, 0.5f, "0.5"},
        {"numeric string", Value("17"), true, 17, 17.0f, "17"},
        {"zero string", Value("0"), false, 0, 0.0f, "0"},
        {"false string", Value("false"), false, 0, 0.0f, "false"},
        {"text", Value(std::string("gold")), true, 0, 0.0f, "gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_FLOAT_EQ(c.value.asFloat(), c.asFloat);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, NestedContainersCopyDeeply) {
    ValueMap frame;
    frame["rotated"] = Value(true);
    frame["size"] = Value(ValueVector{Value(10), Value(20)});
    ValueMap root;
    root["frame"] = Value(frame);
    Value original(root);
    Value copy = original;
    // Edits the nested map in place; if the copy shared its inner map, original would change as
    // well.
    copy.asValueMap()["frame"].asValueMap()["rotated"] = Value(false);
    EXPECT_TRUE(original.asValueMap().at("frame").asValueMap().at("rotated").asBool());
    EXPECT_FALSE(copy.asValueMap().at("frame").asValueMap().at("rotated").asBool());
    EXPECT_EQ(original.asValueMap().at("frame").asValueMap().at("size").asValueVector().size(), 2u);
    EXPECT_NE(original, copy);
    Value moved = std::move(copy);
    // A move leaves its source null.
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(moved.getType(), Value::Type::MAP);
}

TEST(ValueTest, WrongKindReadsAsEmpty) {
    const Value text("x");
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asValueVector().empty());
    Value turned(3);
    // The mutable access discards the 3 and leaves an empty vector, so the push gives size 1.
    turned.asValueVector().push_back(Value(1));
    EXPECT_EQ(turned.getType(), Value::Type::VECTOR);
    EXPECT_EQ(turned.asValueVector().size(), 1u);
}

} // namespace
