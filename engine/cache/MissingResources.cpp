/*
 * Keeps count of failed resource lookups by kind, and logs and lists a name on its first report
 * under that kind. The public functions all work on one record that lives as long as the process;
 * reset replaces it with an empty one, so names seen before are logged afresh.
 */
#include "engine/cache/MissingResources.h"

#include <array>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Indexed by the numeric value of ResourceKind, so the order here must follow the enumerators. The
// array's size also sets how many counters a Record has.
constexpr std::array<const char*, 5> KIND_NAMES = {"frame", "image", "sheet", "font", "text"};

struct Record {
    std::array<int, KIND_NAMES.size()> counts{};
    // Kind and name together form the key: one name missing both as a FRAME and as an IMAGE is
    // logged and listed twice.
    std::set<std::pair<ResourceKind, std::string>> seen;
    std::vector<std::string> names;
};

Record& record() {
    static Record r;
    return r;
}

} // namespace

void MissingResources::report(ResourceKind kind, const std::string& name) {
    Record& r = record();
    ++r.counts[static_cast<size_t>(kind)];
    if (r.seen.emplace(kind, name).second) {
        const char* kindName = KIND_NAMES[static_cast<size_t>(kind)];
        log("missing %s: \"%s\"", kindName, name.c_str());
        r.names.push_back(std::string(kindName) + ": " + name);
    }
}

void MissingResources::reportUnusable(ResourceKind kind, const std::string& name,
                                      const std::string& problem) {
    Record& r = record();
    ++r.counts[static_cast<size_t>(kind)];
    if (r.seen.emplace(kind, name).second) {
        const char* kindName = KIND_NAMES[static_cast<size_t>(kind)];
        log("unusable %s: \"%s\": %s", kindName, name.c_str(), problem.c_str());
        r.names.push_back(std::string(kindName) + ": " + name);
    }
}

int MissingResources::count() {
    int total = 0;
    for (int n : record().counts) {
        total += n;
    }
    return total;
}

int MissingResources::count(ResourceKind kind) {
    return record().counts[static_cast<size_t>(kind)];
}

std::vector<std::string> MissingResources::names() {
    return record().names;
}

void MissingResources::reset() {
    record() = Record{};
}

} // namespace engine
