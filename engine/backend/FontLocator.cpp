/*
 * Turns a family and language pair into a font file path and face index. find() looks in a
 * process-wide cache first; on a miss it starts fontconfig if need be, lets ask() build and match
 * a pattern, and stores the answer.
 */
#include "engine/backend/FontLocator.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <map>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* DEFAULT_FAMILY = "sans-serif";

using Answers = std::map<std::pair<std::string, std::string>, FontFace>;

Answers& answers() {
    static Answers cache;
    return cache;
}

void finishFontconfig() {
    FcFini();
}

// Runs FcInit at the first call only; the static keeps the outcome, so a failure is neither
// retried nor logged again.
bool startFontconfig() {
    static const bool started = [] {
        if (FcInit() != FcTrue) {
            log("fontconfig could not start");
            return false;
        }
        std::atexit(finishFontconfig);
        return true;
    }();
    return started;
}

FontFace ask(const std::string& family, const std::string& language) {
    FontFace face;
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) {
        return face;
    }
    const std::string name = family.empty() ? DEFAULT_FAMILY : family;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!language.empty()) {
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    }
    // Both substitutions must come before FcFontMatch: the first applies the configuration's
    // rules, such as family aliases, and the second fills in properties still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
            // Copied into the face, since the string belongs to match and is freed with it below.
            face.path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) {
                face.index = index;
            }
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return face;
}

} // namespace

FontFace FontLocator::find(const std::string& family, const std::string& language) {
    const auto key = std::make_pair(family, language);
    auto it = answers().find(key);
    if (it != answers().end()) {
        return it->second;
    }
    FontFace face;
    if (startFontconfig()) {
        face = ask(family, language);
    }
    if (!face.found()) {
        log("no installed font for family \"%s\" and language \"%s\"", family.c_str(),
            language.c_str());
    }
    // A miss is stored too, so its log line appears once for each pair.
    answers().emplace(key, face);
    return face;
}

} // namespace engine
