#pragma once

// What a ScrollView tells its delegate: the content moved (set, dragged or animated) or was
// zoomed. Both notifications do nothing unless overridden.
namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

} // namespace engine
