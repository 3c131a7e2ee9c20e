// AboutBox: the companion's answer to the Java side's about page: the edition's text
// ("about_text" on a desktop, "about_text_web" in a browser) and the program's version on the
// game's information panel, closed by its "str_ok" button, the back key or Escape.
#pragma once

#include "host/CompanionDialog.h"

namespace host {

class AboutBox : public CompanionDialog {
public:
    static constexpr const char* PANEL_FRAME = "info_panel.png";
    static constexpr const char* TEXT_ABOUT = "about_text";
    static constexpr const char* TEXT_ABOUT_WEB = "about_text_web";
    static constexpr const char* TEXT_OK = "str_ok";

    static AboutBox* create(const char* aboutText = TEXT_ABOUT);

    bool init() override;

    engine::MenuItemSprite* getOkButton() const { return okButton; }

protected:
    explicit AboutBox(const char* aboutText) : aboutTextName(aboutText) {}

private:
    const char* aboutTextName;
    engine::MenuItemSprite* okButton = nullptr;
};

} // namespace host
