// View: the window as the engine sees it. It knows the real frame size in pixels and the
// design resolution that every layer sees (1136 x 640 by default), fits one to the other by
// the resolution policy, and converts window pixels (origin top left, as windows report
// them) to design points (origin bottom left). A backend subclasses it for a real window.
#pragma once

#include "engine/base/Macros.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/core/ResolutionPolicy.h"
#include "engine/platform/GLContextAttrs.h"

namespace engine {

class View : public Ref {
public:
    static constexpr Size DEFAULT_DESIGN_SIZE{1136.0f, 640.0f};

    // A view without a window, of the given frame size.
    static View* create(const Size& frameSize = DEFAULT_DESIGN_SIZE);

    virtual void setFrameSize(const Size& frameSize);
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // A platform's presentation: keep the design window's proportions, scaled as large as the
    // frame allows and centred, with bars beside or above and below it. Off: stretched.
    void setKeepsAspectRatio(bool keep);
    bool keepsAspectRatio() const { return _keepsAspectRatio; }
    // Where the design window lies in the frame (window coordinates, y downwards).
    Vec2 getPictureOrigin() const { return _origin; }
    Size getVisibleSize() const { return _designSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    Vec2 convertWindowToDesign(const Vec2& windowPixel) const;
    Vec2 convertDesignToWindow(const Vec2& designPoint) const;

    // The surface attributes a backend should ask for; shared with Application's.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // Asked by Director::end(); a window closes here.
    virtual void end() {}

protected:
    View() = default;
    bool initWithFrameSize(const Size& frameSize);

private:
    void updateScale();

    Size _frameSize = DEFAULT_DESIGN_SIZE;
    Size _designSize = DEFAULT_DESIGN_SIZE;
    ResolutionPolicy _policy = ResolutionPolicy::EXACT_FIT;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    bool _keepsAspectRatio = false;
    Vec2 _origin = Vec2::ZERO;
};

} // namespace engine
