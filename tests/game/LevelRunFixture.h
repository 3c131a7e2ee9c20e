// LevelRunFixture: a headless engine with the level run's picture sheets loaded and a fresh
// game state, for the play field and level run controller tests. Items can be put on a field
// by hand, and a field can be cleared through the same path a pulled-in item takes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ItemTestSheets.h"
#include "support/GameRunTest.h"
#include "support/LevelRunEntry.h"

#include "engine/cache/SpriteFrameCache.h"
#include "game/data/GameData.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/ValuableThing.h"

namespace levelrun {

inline constexpr int kMapCount = 4;

class LevelRunFixture : public testsupport::GameRunTest {
protected:
    // The common sheet stays loaded from the menu on; the level run's own sheets are loaded
    // by its scene, or by loadLevelSheets for a field on its own.
    // The tutorial of the first run is left out; its own tests open it.
    void SetUp() override {
        GameRunTest::SetUp();
        GameData::getInstance()->showTeach = false;
    }

    static void loadLevelSheets() {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        for (const char* sheet :
             {"res/comm_goods.plist", "res/hero.plist", "res/game_scene.plist", "res/cars.plist"}) {
            cache->addSpriteFramesWithFile(sheet);
        }
        for (int map = 0; map < kMapCount; ++map) {
            cache->addSpriteFramesWithFile("res/map_goods_" + std::to_string(map) + ".plist");
        }
    }

    static GameData* data() { return GameData::getInstance(); }

    static void setLevel(unsigned int map, unsigned int level) {
        data()->currentMap = ZkEncryptData(map);
        data()->currentLevel = ZkEncryptData(level);
    }

    // Lets the start panel play out, so the run is live.
    void playStartPanel() { testsupport::playStartPanel(engine); }

    // Every item of the field leaves play the way a pulled-in one does; the next frame of a
    // live run discards them.
    static void markEverythingRemoved(GameMainLayer* field) {
        for (ValuableThing* thing : field->getGoods()) {
            thing->removed = true;
        }
        for (Animal* animal : field->getAnimals()) {
            animal->removed = true;
        }
    }

    static ValuableThing* placeGoods(GameMainLayer* field, int index, float x, float y) {
        ValuableThing* thing = itemtests::makeItem<ValuableThing>(index, x, y);
        field->placeGoods(thing);
        return thing;
    }

    static Animal* placeAnimal(GameMainLayer* field, int kind, float x, float y) {
        Animal* animal = itemtests::makeItem<Animal>(kind, x, y);
        field->placeAnimal(animal);
        return animal;
    }
};

} // namespace levelrun
