/*
 * Asks fontconfig which installed font file and face index suit a family and a language, and which
 * face can stand in for characters another one lacks. Fontconfig is started once before it is
 * asked anything, and startEarly does this on a thread of its own so that the first question need
 * not wait for all of it. Answers, fallbacks and character sets are cached for the rest of the
 * run, failures included, so a font installed meanwhile does not change an answer already given.
 * The caches have no lock; the early thread touches only the start.
 */
#include "engine/backend/FontLocator.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <future>
#include <map>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* DEFAULT_FAMILY = "sans-serif";

using Answers = std::map<std::pair<std::string, std::string>, FontFace>;

// Keyed by family and language. A face that was not found is stored as well, so the search and its
// log message happen once.
Answers& answers() {
    static Answers cache;
    return cache;
}

// Fallback faces by language and the characters the base face lacks.
Answers& fallbacks() {
    static Answers cache;
    return cache;
}

// Character sets of faces by file and index; fontconfig owns nothing here, we do.
class CharSets {
public:
    // The one CharSets object is first built after startFontconfig has registered FcFini to run at
    // exit. Exit work runs in reverse order, so the sets are released while fontconfig is still
    // up.
    ~CharSets() {
        for (auto& entry : _sets) {
            if (entry.second != nullptr) {
                FcCharSetDestroy(entry.second);
            }
        }
    }
    FcCharSet* find(const FontFace& face);

private:
    std::map<std::pair<std::string, int>, FcCharSet*> _sets;
};

void finishFontconfig() {
    FcFini();
}

// fontconfig's own start (its configuration and caches), once, whoever asks first; a second
// asker waits for the first.
bool startFontconfig() {
    // The result of the first start is kept, so a failed one is not tried again.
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

// The installed face fontconfig picks for pattern, in language when one is given.
FontFace bestMatch(FcPattern* pattern, const std::string& language) {
    FontFace face;
    // Adds to the caller's pattern, which the caller still has to destroy.
    if (!language.empty()) {
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    }
    // Both substitutions must precede FcFontMatch, which expects a pattern already filled in by
    // the configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
            // The string belongs to match, so it is copied before match is destroyed.
            face.path = reinterpret_cast<const char*>(file);
            FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
        }
        FcPatternDestroy(match);
    }
    return face;
}

FontFace ask(const std::string& family, const std::string& language) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) {
        return FontFace();
    }
    const std::string name = family.empty() ? DEFAULT_FAMILY : family;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    const FontFace face = bestMatch(pattern, language);
    FcPatternDestroy(pattern);
    return face;
}

// The set returned belongs to the cache. It is null when fontconfig lists no such face, and that
// is remembered too.
FcCharSet* CharSets::find(const FontFace& face) {
    const auto key = std::make_pair(face.path, face.index);
    auto it = _sets.find(key);
    if (it != _sets.end()) {
        return it->second;
    }
    FcCharSet* set = nullptr;
    FcPattern* pattern = FcPatternCreate();
    // Names the only properties the listed fonts have to carry: the characters and the index.
    FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, FC_INDEX, nullptr);
    if (pattern != nullptr && objects != nullptr) {
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(face.path.c_str()));
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        for (int i = 0; fonts != nullptr && i < fonts->nfont && set == nullptr; ++i) {
            int index = 0;
            FcCharSet* found = nullptr;
            FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
            // One file can hold several faces, so the index decides which entry's characters
            // count.
            if (index == face.index &&
                FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &found) == FcResultMatch) {
                // The set found belongs to the list destroyed below, so the cache takes a
                // reference of its own.
                set = FcCharSetCopy(found);
            }
        }
        if (fonts != nullptr) {
            FcFontSetDestroy(fonts);
        }
    }
    if (objects != nullptr) {
        FcObjectSetDestroy(objects);
    }
    if (pattern != nullptr) {
        FcPatternDestroy(pattern);
    }
    _sets.emplace(key, set);
    return set;
}

CharSets& charSets() {
    static CharSets sets;
    return sets;
}

// The characters of text (UTF-8, white space skipped) that face has no glyph for, as UTF-8.
std::string missingCharacters(const FontFace& face, const std::string& text) {
    // With no face or no known character set, every character that is not blank counts as missing.
    FcCharSet* set = face.found() ? charSets().find(face) : nullptr;
    std::string missing;
    const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
    int left = static_cast<int>(text.size());
    while (left > 0) {
        FcChar32 character = 0;
        const int length = FcUtf8ToUcs4(bytes, &character, left);
        // Malformed UTF-8 ends the scan; what was found up to there is still returned.
        if (length <= 0) {
            break;
        }
        const bool blank = character == ' ' || character == '\n' || character == '\t';
        // Each missing character is listed once, in order of first appearance. Comparing bytes is
        // enough, since in UTF-8 one character's bytes never match from the middle of another's.
        if (!blank && (set == nullptr || FcCharSetHasChar(set, character) != FcTrue) &&
            missing.find(reinterpret_cast<const char*>(bytes), 0, length) == std::string::npos) {
            missing.append(reinterpret_cast<const char*>(bytes), length);
        }
        bytes += length;
        left -= length;
    }
    return missing;
}

FontFace askCovering(const std::string& language, const std::string& characters) {
    FontFace face;
    FcCharSet* wanted = FcCharSetCreate();
    FcPattern* pattern = FcPatternCreate();
    if (wanted != nullptr && pattern != nullptr) {
        const auto* bytes = reinterpret_cast<const FcChar8*>(characters.data());
        int left = static_cast<int>(characters.size());
        FcChar32 character = 0;
        for (int length = 0; left > 0 && (length = FcUtf8ToUcs4(bytes, &character, left)) > 0;
             bytes += length, left -= length) {
            FcCharSetAddChar(wanted, character);
        }
        // Asks for the default family together with the wanted characters. Fontconfig returns the
        // closest match, so the face may still lack some of them.
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(DEFAULT_FAMILY));
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        face = bestMatch(pattern, language);
    }
    if (pattern != nullptr) {
        FcPatternDestroy(pattern);
    }
    if (wanted != nullptr) {
        FcCharSetDestroy(wanted);
    }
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
    // If fontconfig did not start, the face stays empty and is logged and cached like any other
    // miss.
    if (startFontconfig()) {
        face = ask(family, language);
    }
    if (!face.found()) {
        log("no installed font for family \"%s\" and language \"%s\"", family.c_str(),
            language.c_str());
    }
    answers().emplace(key, face);
    return face;
}

bool FontLocator::covers(const FontFace& face, const std::string& text) {
    // False when fontconfig did not start. Text of nothing but blanks is covered by any face, even
    // one that was not found.
    return startFontconfig() && missingCharacters(face, text).empty();
}

FontFace FontLocator::findCovering(const FontFace& base, const std::string& language,
                                   const std::string& text) {
    if (!startFontconfig()) {
        return base;
    }
    const std::string missing = missingCharacters(base, text);
    if (missing.empty()) {
        return base;
    }
    // Keyed by the missing characters and not by the whole text, so different texts that lack the
    // same ones in the same order share one search.
    const auto key = std::make_pair(language, missing);
    auto it = fallbacks().find(key);
    if (it == fallbacks().end()) {
        FontFace face = askCovering(language, missing);
        it = fallbacks().emplace(key, face.found() ? face : base).first;
    }
    return it->second;
}

// Returns at once, and only the first call launches anything. A find that comes while the start is
// still running waits for it inside startFontconfig.
void FontLocator::startEarly() {
    // The future waits, when the program ends, for a start still running.
    static const std::future<bool> started = std::async(std::launch::async, startFontconfig);
}

} // namespace engine
