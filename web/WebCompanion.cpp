/*
 * Runs the shared companion in its web edition and passes what it has to show on to the page.
 * start() starts the shared companion before registering the page's own method; update() must then
 * be called regularly to keep the notices current.
 */
#include "WebCompanion.h"

#include "WebPage.h"

#include "engine/platform/JavaBridge.h"

namespace web {

namespace {

constexpr const char* SIGNATURE_VOID = "()V";

} // namespace

WebCompanion::WebCompanion(bool showSplash, bool simulated)
    : shared(showSplash, simulated, host::Companion::Edition::WEB) {}

void WebCompanion::start() {
    shared.start();
    registerPageMethods();
}

void WebCompanion::registerPageMethods() {
    using engine::JavaBridge;
    const char* javaClass = host::Companion::JAVA_CLASS;
    JavaBridge::registerStaticMethod(javaClass, "showExitView", SIGNATURE_VOID,
                                     [](const engine::ValueVector&) {
                                         WebPage::showExitDialog();
                                         return engine::Value();
                                     });
}

void WebCompanion::update(double now, bool pageHidden) {
    shared.update(now, pageHidden);
    std::vector<std::string> texts;
    for (const host::Companion::Notice& notice : shared.getNotices()) {
        texts.push_back(notice.text);
    }
    // The page is called only when the list has changed. A list that has become empty counts as a
    // change, so the page also learns that the last notice has ended.
    if (texts != shown) {
        shown = texts;
        WebPage::showNotices(texts);
    }
}

} // namespace web
