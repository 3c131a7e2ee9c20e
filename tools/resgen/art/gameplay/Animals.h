#pragma once
// The animals of the four maps (kangaroo, pig, seal, cat), drawn facing left, in the design
// size of each family's walker. Shared by the walker, diamond and cart painters.
#include <cairo.h>

namespace resgen::gameplay {

enum class AnimalFamily { Kangaroo, Pig, Seal, Cat };

struct AnimalPose {
    double phase = 0;    // walk cycle, 0..1
    bool caught = false; // dangling from a claw, kicking
    int caughtFrame = 0;
    bool diamond = false; // carries a diamond
    bool pushing = false; // pushes a cart standing to its left
    double cheer = -1;    // the cart family's one-off animation, 0..1, or none
};

// Design size of a family's walker picture.
void animalDesignSize(AnimalFamily family, double& w, double& h);
// Draws the animal in its design coordinates (0,0)-(design size).
void drawAnimal(cairo_t* cr, AnimalFamily family, const AnimalPose& pose);

} // namespace resgen::gameplay
