/*
 * Fills a companion dialog with a localised text, the program's version under it and one button
 * that closes it. create() stores the name of the text, and init() looks it up and builds the
 * content on top of what the base class sets up.
 */
#include "host/AboutBox.h"

#include "host/ProgramVersion.h"

#include "engine/scene/Sprite.h"
#include "game/ui/ZkTextManager.h"

#include <new>

namespace host {

namespace {

// Where the texts and the button sit, as fractions of the panel.
constexpr struct {
    float textWidth = 0.8f;
    float fontSize = 32.0f;
    float textX = 0.5f;
    float textY = 0.64f;
    float versionFontSize = 24.0f;
    float versionY = 0.36f;
    float buttonY = 0.16f;
    float buttonScale = 0.8f;
} LAYOUT;

} // namespace

// The name is kept as a pointer, not copied, so it must stay valid until init() has read it. A box
// whose init() fails is deleted here and null is returned.
AboutBox* AboutBox::create(const char* aboutText) {
    auto* box = new (std::nothrow) AboutBox(aboutText);
    if (box && box->init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool AboutBox::init() {
    if (!CompanionDialog::init()) {
        return false;
    }
    engine::Sprite* panel = addPanel(PANEL_FRAME);
    if (panel) {
        const float width = panel->getContentSize().width * LAYOUT.textWidth;
        addText(panel, ZkTextManager::getInstance()->getStringByName(aboutTextName),
                LAYOUT.fontSize, width, LAYOUT.textX, LAYOUT.textY);
        addText(panel, ProgramVersion::text(), LAYOUT.versionFontSize, width, LAYOUT.textX,
                LAYOUT.versionY);
    }
    okButton = addButton(panel, TEXT_OK, LAYOUT.textX, LAYOUT.buttonY, LAYOUT.buttonScale, [this] {
        playClick();
        close();
    });
    return true;
}

} // namespace host
