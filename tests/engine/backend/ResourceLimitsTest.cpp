// Resources that would cost gigabytes are refused before they are read: a picture whose header
// claims more than 4096 pixels a side, a property list of many megabytes. Each refusal is a
// log line and a missing resource, as for a file that does not exist.
#include "engine/backend/PictureHeader.h"
#include "engine/cache/MissingResources.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LogCapture.h"
#include "support/EngineTest.h"
#include "support/TestFiles.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::MissingResources;
using engine::PictureHeader;
using engine::ResourceKind;

namespace {

// A PNG signature and image header chunk for the size, and nothing after it.
std::string pngHeader(uint32_t width, uint32_t height) {
    // The length is given because the literal contains zero bytes: without it the string would end
    // after the 8 signature bytes. The 16 bytes are the signature, the chunk's data length (13)
    // and its type.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the high byte first: 4097 becomes 00 00 10 01.
    for (const uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((side >> shift) & 0xFF);
        }
    }
    // The last five bytes complete the 13 bytes of header data: 8 for width and height, then
    // these. The result is 29 bytes long, without the chunk's checksum.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

std::string littleEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out;
}

// A WebP file header, its first chunk's name and length, and that chunk's first bytes.
std::string webpHeader(const std::string& chunk, const std::string& data) {
    return std::string("RIFF") + littleEndian(4000, 4) + "WEBP" + chunk + littleEndian(3000, 4) +
           data;
}

// The lossless format: signature, then width - 1 and height - 1 in 14 bits each.
std::string losslessWebp(uint32_t width, uint32_t height) {
    return webpHeader("VP8L", "\x2f" + littleEndian((width - 1) | ((height - 1) << 14), 4) +
                                  std::string(5, '\0'));
}

// The extended format: flags, then the canvas's width - 1 and height - 1 in 24 bits each.
std::string extendedWebp(uint32_t width, uint32_t height) {
    return webpHeader("VP8X", std::string("\x10\0\0\0", 4) + littleEndian(width - 1, 3) +
                                  littleEndian(height - 1, 3));
}

// The lossy format: a key frame's tag and start code, then width and height in 14 bits each.
std::string lossyWebp(uint32_t width, uint32_t height) {
    return webpHeader("VP8 ", std::string("\x50\x2a\0\x9d\x01\x2a", 6) + littleEndian(width, 2) +
                                  littleEndian(height, 2));
}

class ResourceLimitsTest : public testsupport::EngineTest {
protected:
    testsupport::TestFiles files;
};

TEST_F(ResourceLimitsTest, PictureHeadersAreReadBeforeDecoding) {
    const struct {
        std::string bytes;
        bool readable;
        uint32_t width;
        uint32_t height;
    } cases[] = {
        {pngHeader(4096, 4096), true, 4096, 4096},
        {pngHeader(50000, 50000), true, 50000, 50000},
        {pngHeader(0, 10), false, 0, 0},
        {pngHeader(12, 7).substr(0, 23), false, 0, 0},
        {"GIF89a" + pngHeader(1, 1).substr(6), false, 0, 0},
        {std::string(pngHeader(1, 1)).replace(12, 4, "IDAT"), false, 0, 0},
        {"", false, 0, 0},
        {losslessWebp(300, 200), true, 300, 200},
        {losslessWebp(16384, 1), true, 16384, 1},
        {std::string(losslessWebp(300, 200)).replace(20, 1, "\x2e"), false, 0, 0},
        {losslessWebp(300, 200).substr(0, 29), false, 0, 0},
        {extendedWebp(5000, 3), true, 5000, 3},
        {lossyWebp(640, 480), true, 640, 480},
        {lossyWebp(0, 480), false, 0, 0},
        {std::string(lossyWebp(640, 480)).replace(23, 1, "\x9c"), false, 0, 0},
        {std::string(losslessWebp(300, 200)).replace(8, 4, "WAVE"), false, 0, 0},
        {std::string(losslessWebp(300, 200)).replace(12, 4, "ALPH"), false, 0, 0},
    };
    for (const auto& c : cases) {
        PictureHeader::Size size;
        std::string problem;
        EXPECT_EQ(PictureHeader::read(reinterpret_cast<const uint8_t*>(c.bytes.data()),
                                      c.bytes.size(), size, problem),
                  c.readable)
            << problem;
        if (c.readable) {
            EXPECT_EQ(size.width, c.width);
            EXPECT_EQ(size.height, c.height);
        }
    }
}

TEST_F(ResourceLimitsTest, PicturesOverTheSideLimitAreMissingAndCostNothing) {
    ASSERT_TRUE(files.writeSolidImage("imgs/fits.png", 3, 2, engine::Color4B(1, 2, 3, 255)));
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"imgs/huge.png", pngHeader(50000, 50000)},
        {"imgs/wide.png", pngHeader(4097, 1)},
        {"imgs/tall.png", pngHeader(1, 4097)},
        {"imgs/wide-webp.png", losslessWebp(4097, 1)},
    };
    for (const auto& [name, bytes] : refused) {
        ASSERT_TRUE(files.writeText(name, bytes));
    }
    platform_test::LogCapture logs;
    for (const auto& [name, bytes] : refused) {
        EXPECT_EQ(engine::TextureCache::getInstance()->addImage(name), nullptr) << name;
        EXPECT_EQ(logs.countContaining(name), 2u) << "why, then missing: " << name;
    }
    EXPECT_EQ(MissingResources::count(ResourceKind::IMAGE), 4);
    EXPECT_NE(logs.countContaining("more than 4096 on a side"), 0u);
    EXPECT_NE(engine::TextureCache::getInstance()->addImage("imgs/fits.png"), nullptr);
}

// The list is well formed and its picture exists, so its size is the only thing left to refuse.
TEST_F(ResourceLimitsTest, ASheetDescriptionOfManyMegabytesIsAMissingSheet) {
    ASSERT_TRUE(files.writeSolidImage("res/big.png", 4, 4, engine::Color4B(1, 2, 3, 255)));
    std::string plist = "<plist version=\"1.0\"><dict><key>frames</key><dict>";
    const std::string filler = "<key>pad</key><string>" + std::string(1000, 'x') + "</string>";
    // Each filler is 1031 bytes, so 5086 copies take the text just past 5 MiB.
    while (plist.size() < 5 * 1024 * 1024) {
        plist += filler;
    }
    ASSERT_TRUE(files.writeText("res/big.plist", plist + "</dict></dict></plist>"));
    platform_test::LogCapture logs;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/big.plist");
    EXPECT_EQ(MissingResources::count(ResourceKind::SHEET), 1);
    // Counted before the direct read below, which could add a line of its own.
    EXPECT_EQ(logs.countContaining("larger than"), 1u);
    EXPECT_TRUE(engine::FileUtils::getInstance()->getValueMapFromFile("res/big.plist").empty());
}

} // namespace
