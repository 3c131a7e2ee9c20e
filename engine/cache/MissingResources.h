#pragma once

#include <string>
#include <vector>

// The one record of resources that were asked for by name and not found: sprite frames,
// images, sheets, fonts and texts of the game's text table (sounds are counted by the Audio
// facade). Every failed lookup is counted; the first one of each name is logged. Tests assert
// that a screen asks for nothing that does not exist.
namespace engine {

enum class ResourceKind { FRAME, IMAGE, SHEET, FONT, TEXT };

class MissingResources {
public:
    static void report(ResourceKind kind, const std::string& name);
    // The resource is there but unusable, for the reason given: counted as missing, and
    // logged with the reason.
    static void reportUnusable(ResourceKind kind, const std::string& name,
                               const std::string& problem);
    // Failed lookups since the last reset, of every kind or of one kind.
    static int count();
    static int count(ResourceKind kind);
    // "kind: name" for every distinct missing name, in the order they were first reported.
    static std::vector<std::string> names();
    static void reset();
};

} // namespace engine
