// AboutBox: the companion's answer to the Java side's about page: the text of "about_text" and
// the program's version on the game's information panel, closed by its "str_ok" button, the
// back key or Escape.
#pragma once

#include "host/CompanionDialog.h"

namespace host {

class AboutBox : public CompanionDialog {
public:
    static constexpr const char* PANEL_FRAME = "info_panel.png";
    static constexpr const char* TEXT_ABOUT = "about_text";
    static constexpr const char* TEXT_OK = "str_ok";

    CREATE_FUNC(AboutBox)

    bool init() override;

    engine::MenuItemSprite* getOkButton() const { return okButton; }

protected:
    AboutBox() = default;

private:
    engine::MenuItemSprite* okButton = nullptr;
};

} // namespace host
