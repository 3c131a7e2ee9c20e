/*
 * Keeps pattern and painter pairs in one list that registerArt appends to, and findArt scans it
 * from start to end, testing each pattern with matchesPattern.
 */
#include "tools/resgen/ArtRegistry.h"

#include <vector>

namespace resgen {
namespace {

struct Registration {
    std::string pattern;
    ArtFunction fn;
};

// Function-local so that registrations from other translation units' static
// initialisers never meet an unconstructed container.
std::vector<Registration>& registry() {
    static std::vector<Registration> entries;
    return entries;
}

} // namespace

bool registerArt(const std::string& pattern, ArtFunction fn) {
    registry().push_back({pattern, std::move(fn)});
    return true;
}

bool matchesPattern(const std::string& pattern, const std::string& name) {
    // Iterative wildcard match with single-star backtracking.
    size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            // On a mismatch the last star swallows one more character and matching resumes behind
            // it. For "*ab" against "aab", the 'b' fails on the second 'a', so the star takes the
            // first 'a' and "ab" then fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// The result points into the registry's vector, so a later registerArt may invalidate it.
const ArtFunction* findArt(const std::string& name) {
    const Registration* best = nullptr;
    for (const Registration& entry : registry()) {
        if (!matchesPattern(entry.pattern, name))
            continue;
        if (best == nullptr || entry.pattern.size() > best->pattern.size())
            best = &entry;
    }
    return best != nullptr ? &best->fn : nullptr;
}

} // namespace resgen
