/*
 * Checks that property list XML is parsed into a ValueMap and written back without loss. Most
 * inputs are small bodies that a helper wraps in the standard header, and a second helper parses
 * them and reports the parser's message if that fails. The tests go from single values to a
 * realistic nested dictionary, then to malformed input, and end with a round trip through the
 * serializer.
 */
#include "engine/platform/PropertyList.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::PropertyList;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The body goes in unchecked, so the same wrapper serves valid and deliberately broken lists.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// A depth of 2 gives <array><array></array></array>, which is well-formed XML, so a rejection can
// only come from the nesting.
std::string nestedArrays(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<array>";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</array>";
    }
    return text;
}

// For input that must parse. The expectation is not fatal, so after a failure the map is still
// returned and the caller's own checks go on.
ValueMap parse(const std::string& text) {
    ValueMap map;
    std::string problem;
    EXPECT_TRUE(PropertyList::parseDictionary(text, map, problem)) << problem << "\n" << text;
    return map;
}

TEST(PropertyListTest, ReadsEveryValueKind) {
    struct Case {
        std::string element;
        Value expected;
    };
    // Whitespace inside a string is kept, while around an integer or within base64 data it is
    // ignored. 4294967296 is 2^32, too large for a 32-bit int, so it is expected as a double. A
    // date stays as its text.
    const Case cases[] = {
        {"<string>Hello\\world</string>", Value("Hello\\world")},
        {"<string>  two spaces  </string>", Value("  two spaces  ")},
        {"<string> </string>", Value(" ")},
        {"<string></string>", Value("")},
        {"<string/>", Value("")},
        {"<string>&lt;b&gt; &amp; 金</string>", Value("<b> & 金")},
        {"<string><![CDATA[<raw>]]></string>", Value("<raw>")},
        {"<integer>42</integer>", Value(42)},
        {"<integer> -7 </integer>", Value(-7)},
        {"<integer>+3</integer>", Value(3)},
        {"<integer>4294967296</integer>", Value(4294967296.0)},
        {"<real>0.65</real>", Value(0.65)},
        {"<real>-1e3</real>", Value(-1000.0)},
        {"<true/>", Value(true)},
        {"<false/>", Value(false)},
        {"<data>aGk=</data>", Value("hi")},
        {"<data>\n  aGVs\n  bG8=\n</data>", Value("hello")},
        {"<date>2024-01-02T03:04:05Z</date>", Value("2024-01-02T03:04:05Z")},
        {"<array><integer>1</integer><string>b</string></array>",
         Value(ValueVector{Value(1), Value("b")})},
        {"<array/>", Value(ValueVector{})},
        {"<dict><key>x</key><real>1.5</real></dict>", Value(ValueMap{{"x", Value(1.5)}})},
        {"<dict>\n</dict>", Value(ValueMap{})},
    };
    for (const Case& c : cases) {
        const ValueMap map = parse(plist("<dict><key>k</key>" + c.element + "</dict>"));
        // Fatal, because at() below would throw if the key were missing.
        ASSERT_EQ(map.count("k"), 1u) << c.element;
        EXPECT_EQ(map.at("k"), c.expected) << c.element;
    }
}

TEST(PropertyListTest, ReadsASpriteSheetShapedDictionary) {
    const ValueMap map = parse(plist(R"(<dict>
    <key>frames</key>
    <dict>
        <key>btn_nor.png</key>
        <dict>
            <key>frame</key><string>{{2,2},{120,60}}</string>
            <key>rotated</key><false/>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>comm.png</string>
    </dict>
</dict>)"));
    const ValueMap& frame = map.at("frames").asValueMap().at("btn_nor.png").asValueMap();
    // The nested braces are plain text to the parser; splitting them into numbers is left to
    // whoever reads the value.
    EXPECT_EQ(frame.at("frame").asString(), "{{2,2},{120,60}}");
    EXPECT_FALSE(frame.at("rotated").asBool());
    EXPECT_EQ(map.at("metadata").asValueMap().at("format").asInt(), 2);
}

TEST(PropertyListTest, LaterDuplicateKeysWin) {
    const ValueMap map = parse(
        plist("<dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer></dict>"));
    EXPECT_EQ(map.at("a").asInt(), 2);
}

TEST(PropertyListTest, RejectsMalformedLists) {
    // Besides broken XML, these cover well-formed XML of the wrong shape: a root that is not a
    // dictionary, a key without a value, a value without a key, numbers with stray characters, an
    // unknown element and nesting 100 levels deep.
    const std::string cases[] = {
        "",
        "not xml",
        "<plist><dict><key>a</key>",
        plist("<array><string>a</string></array>"),
        plist(""),
        plist("<dict><key>a</key></dict>"),
        plist("<dict><string>a</string></dict>"),
        plist("<dict><key>a</key><integer>x1</integer></dict>"),
        plist("<dict><key>a</key><integer>1.5</integer></dict>"),
        plist("<dict><key>a</key><integer></integer></dict>"),
        plist("<dict><key>a</key><real>fast</real></dict>"),
        plist("<dict><key>a</key><data>@@@@</data></dict>"),
        plist("<dict><key>a</key><color>red</color></dict>"),
        plist("<dict><key>a</key><dict><key>b</key></dict></dict>"),
        plist("<dict><key>deep</key>" + nestedArrays(100) + "</dict>"),
    };
    for (const std::string& text : cases) {
        // The map starts with an entry so the test can tell that a failed parse clears it, rather
        // than leaving old or half-read data for the caller.
        ValueMap map{{"stale", Value(1)}};
        std::string problem;
        EXPECT_FALSE(PropertyList::parseDictionary(text, map, problem)) << text;
        EXPECT_TRUE(map.empty()) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
}

TEST(PropertyListTest, AcceptsADictionaryWithoutThePlistWrapper) {
    // The text has no XML header or document type either, so none of these is required.
    EXPECT_EQ(parse("<dict><key>a</key><true/></dict>").at("a"), Value(true));
}

TEST(PropertyListTest, WrittenListsReadBackToTheSameValues) {
    ValueMap inner{{"pi", Value(3.14159265358979)}, {"half", Value(0.5f)}};
    // The strings hold characters that need escaping and whitespace that must not be trimmed. The
    // integer is written as a subtraction because 2147483648 does not fit an int; the result is
    // the smallest int.
    const ValueMap original{
        {"text", Value("line\nbreak <&> \"q\" 金")},
        {"spaces", Value("  ")},
        {"empty", Value("")},
        {"int", Value(-2147483647 - 1)},
        {"yes", Value(true)},
        {"no", Value(false)},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{})})},
        {"map", Value(inner)},
    };
    const std::string text = PropertyList::serializeDictionary(original);
    ValueMap reread = parse(text);
    EXPECT_EQ(reread.size(), original.size());
    for (const auto& [key, value] : original) {
        // The inner map mixes a double and a float, so its numbers are compared through asDouble
        // and asFloat below instead of by Value equality.
        if (key == "map") {
            continue;
        }
        EXPECT_EQ(reread.at(key), value) << key;
    }
    const ValueMap& map = reread.at("map").asValueMap();
    EXPECT_EQ(map.at("pi").asDouble(), 3.14159265358979);
    EXPECT_EQ(map.at("half").asFloat(), 0.5f);
    // Serializing the reread map must give identical text, which also covers the entry skipped in
    // the loop.
    EXPECT_EQ(PropertyList::serializeDictionary(reread), text) << "the output is stable";
}

} // namespace
