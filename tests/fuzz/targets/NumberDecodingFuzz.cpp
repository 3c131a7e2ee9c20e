// Any bytes through the saved state's number encoding: decoding any text and reading it as a
// number never crashes, encoding gives back the same bytes when decoded, and a number written
// as text reads back as itself.
#include "FuzzSupport.h"

#include "game/data/ZkTools.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string decoded = ZkTools::zkDecodeData(bytes);
    const int32_t number = ZkTools::zkStrToInt(decoded);
    fuzz::require(ZkTools::zkStrToInt(ZkTools::zkIntToStr(number)) == number,
                  "a number's text reads back as the number");
    fuzz::require(ZkTools::zkDecodeData(ZkTools::zkEncodeData(data, size)) == bytes,
                  "encoded bytes decode to themselves");
    if (size >= sizeof(int32_t)) {
        int32_t any = 0;
        std::memcpy(&any, data, sizeof any);
        const std::string text = ZkTools::zkIntToStr(any);
        const std::string encoded =
            ZkTools::zkEncodeData(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        fuzz::require(ZkTools::zkStrToInt(ZkTools::zkDecodeData(encoded)) == any,
                      "a stored number loads as itself");
    }
    return 0;
}
