// Application is the program's entry object, derived by the game: the host creates exactly one,
// asks it for its surface attributes before the view exists, tells it when launching has
// finished, and when the program goes to the background and comes back. It also answers the
// device language (DeviceLanguage, with the --lang override). It owns nothing.
#pragma once

#include "engine/platform/GLContextAttrs.h"
#include "engine/platform/LanguageType.h"

#include <string>

namespace engine {

class Application {
public:
    // Registers this object as the single instance; a second one is refused with a log line
    // (getInstance keeps answering the first).
    Application();
    virtual ~Application();

    // The instance, or nullptr when none exists.
    static Application* getInstance();

    // Called before the view is made; implementations call setGLContextAttrs.
    virtual void initGLContextAttrs() {}
    // Returns false when the program cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    LanguageType getCurrentLanguage() const;
    // The two-letter code of the current language ("en", "zh", ...; "" for others).
    std::string getCurrentLanguageCode() const;
    // For the --lang flag; see DeviceLanguage::setOverride.
    static bool setLanguageOverride(const std::string& localeName);

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

} // namespace engine
