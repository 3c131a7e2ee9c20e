// PanelSheet: a panel built in each of the six languages as the game builds it, checked so that
// no label's ink runs outside the plate it is drawn on or into the plate's rim, and written as
// a contact sheet "sheet-<panel>.png" in the test output folder (two columns: en fr / ja ko /
// ru zh) for a person to look over.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
struct Rect;
} // namespace engine

namespace testsupport {

class HeadlessEngine;

// A plate's sprite frame and the points its rim takes on every side, with a little margin for
// the text. The labels checked on a plate are its descendants; an overlaid plate also takes the
// labels drawn over it whose middle lies on it (a title laid on a board, not a child of it).
struct Plate {
    const char* frame;
    float rim;
    bool overlaid = false;
};

struct Panel {
    std::string name;
    std::vector<Plate> plates;
    // Builds the panel on the running scene as a player sees it.
    std::function<void()> show;
    // Checks of its own beyond the plates (boxes that are no sprite); the number of labels checked.
    std::function<int(const std::string& what)> extraCheck = {};
};

// The labels under node, and under each of its children.
void collectLabels(engine::Node* node, std::vector<engine::Label*>& labels);
// The label's ink lies inside box (window coordinates) less rim on every side.
void expectInkInside(const std::string& what, const engine::Label* label, const engine::Rect& box,
                     float rim);
// Checks every visible label on each shown plate of the running scene; the number checked.
int checkPlates(const std::string& what, const std::vector<Plate>& plates);

// For each panel, in each language: switches the language, shows the panel, checks it, adds
// its frame to the sheet, then leave() clears the stage. Every panel with plates or its own
// check must check at least one label.
void writePanelSheets(HeadlessEngine& engine, const std::vector<Panel>& panels,
                      const std::function<void()>& leave);

} // namespace testsupport
