// GameSceneResources: the pictures of the level-run scene. Besides its fixed sheets it loads
// the goods sheet and background of one map and the rope image of one machine; the scene
// builds its SceneResources from the map and machine of the game state at construction, so
// at destruction it removes exactly what it loaded even when the current map has moved on
// since (a map's last level won). Indices outside the tables load nothing of their kind.
#pragma once

#include "game/navigation/SceneResources.h"

#include <cstdint>

class GameSceneResources {
public:
    static SceneResources::List listFor(uint32_t mapIndex, uint32_t carIndex);
    // listFor the game state's currentMap and equippedCar.
    static SceneResources::List listForCurrentState();
};
