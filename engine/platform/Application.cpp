/*
 * Tracks the one registered Application and the surface attributes, and passes language questions
 * to DeviceLanguage. The attributes live outside the instance, so the static accessors work even
 * when no Application exists.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"
#include "engine/platform/DeviceLanguage.h"

namespace engine {

namespace {

Application* currentInstance = nullptr;

GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

} // namespace

Application::Application() {
    if (currentInstance) {
        log("a second Application was created; the first one stays the instance");
        return;
    }
    currentInstance = this;
}

Application::~Application() {
    // Destroying a refused second object leaves the first registered; a refused one is not
    // promoted when the first goes.
    if (currentInstance == this) {
        currentInstance = nullptr;
    }
}

Application* Application::getInstance() {
    return currentInstance;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs() = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return contextAttrs();
}

LanguageType Application::getCurrentLanguage() const {
    return DeviceLanguage::getCurrentLanguage();
}

std::string Application::getCurrentLanguageCode() const {
    return DeviceLanguage::codeOf(getCurrentLanguage());
}

bool Application::setLanguageOverride(const std::string& localeName) {
    return DeviceLanguage::setOverride(localeName);
}

} // namespace engine
