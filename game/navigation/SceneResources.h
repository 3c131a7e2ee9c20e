// SceneResources: the pictures one scene keeps loaded while it exists. Built when the scene
// object is constructed, it registers the scene's sprite sheets in the sprite-frame cache and
// preloads its large images into the texture cache, in the order listed; destroyed with the
// scene, it removes what its removal list names. The two lists differ on purpose: pictures
// shared by later screens (the common sheet and background) are loaded by the screens that
// show them and not removed when one goes. A scene that shows none of them (the level run)
// lets go of them when it is built (its release list); the screens after it load them back,
// and what a level run shows of the common sheet (the pause panel, hints) loads it back
// through loadCommonSheet().
#pragma once

#include <string>
#include <vector>

class SceneResources {
public:
    struct Resource {
        enum Kind { SHEET, IMAGE };
        Kind kind;
        // A sheet's frame list ("res/x.plist") or an image file ("imgs/x.png", "res/x.png").
        std::string file;

        bool operator==(const Resource&) const = default;
    };
    struct List {
        std::vector<Resource> load;
        // A sheet's frames are removed by its frame list, a texture by its image file.
        std::vector<Resource> remove;
        // Removed as the removal list is, when the scene is built.
        std::vector<Resource> release = {};
    };

    static constexpr const char* COMMON_SHEET = "res/comm.plist";
    static constexpr const char* COMMON_TEXTURE = "res/comm.png";
    static constexpr const char* COMMON_BACKGROUND = "imgs/comm_bg.png";
    // The common sheet, loaded again if a level run let go of it.
    static void loadCommonSheet();
    // Starts decoding a scene's pictures before the scene is built, while the program does
    // other things; building it then finds them (or waits for them).
    static void startLoading(const List& list);

    explicit SceneResources(List list);
    ~SceneResources();
    SceneResources(const SceneResources&) = delete;
    SceneResources& operator=(const SceneResources&) = delete;

    const List& getList() const { return list; }

private:
    // The picture files of the list's loads that are not loaded yet.
    static std::vector<std::string> picturesToLoad(const List& list);
    static void removeAll(const std::vector<Resource>& resources);

    List list;
};
