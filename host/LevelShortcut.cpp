/*
 * Works on whole snapshots of the lendable fields: read copies them out of GameData and write puts
 * them back. lend fills own and lent, putBack stores the live state in inRun and writes a mix of
 * inRun and own, and lendAgain writes inRun back. So lend comes first, then putBack and lendAgain
 * in pairs around each save.
 */
#include "host/LevelShortcut.h"

namespace host {

namespace {

constexpr std::uint32_t OWNED = 1;

} // namespace

LevelShortcut::LevelShortcut(const LevelChoice& levelChoice, const LevelPlay& levelPlay)
    : choice(levelChoice), play(levelPlay) {}

LevelShortcut::Lendable LevelShortcut::read(const GameData& data) {
    Lendable values;
    values.map = data.currentMap.getValue();
    values.level = data.currentLevel.getValue();
    values.mode = data.gameMode;
    values.car = data.equippedCar.getValue();
    for (std::size_t i = 0; i < values.carOwned.size(); ++i) {
        values.carOwned[i] = data.carOwned[i].getValue();
    }
    values.mapProgress = data.mapProgress;
    return values;
}

void LevelShortcut::write(const Lendable& values, GameData& data) {
    data.currentMap = ZkEncryptData(values.map);
    data.currentLevel = ZkEncryptData(values.level);
    data.gameMode = values.mode;
    data.equippedCar = ZkEncryptData(values.car);
    for (std::size_t i = 0; i < values.carOwned.size(); ++i) {
        data.carOwned[i] = ZkEncryptData(values.carOwned[i]);
    }
    data.mapProgress = values.mapProgress;
}

// Progress counts as the highest reached index: at 3, levels 0 to 3 pass and 4 fails. The locked
// value is ruled out before the cast, which would turn a negative number into a huge one. A map
// index past the array is not reached.
bool LevelShortcut::isReached(const Lendable& values, std::uint32_t map, std::uint32_t level) {
    if (map >= values.mapProgress.size()) {
        return false;
    }
    const std::int32_t progress = values.mapProgress[map];
    return progress != GameData::MAP_LOCKED && level <= static_cast<std::uint32_t>(progress);
}

void LevelShortcut::lend(GameData& data) {
    own = read(data);
    lent = own;
    lent.map = choice.map;
    lent.level = choice.level;
    lent.mode = play.mode;
    if (play.machine) {
        lent.car = *play.machine;
        // The machine index must be below CAR_COUNT, the size of this array.
        lent.carOwned[*play.machine] = OWNED;
    }
    // Decided on the state before the run, because progress made during the run could make the
    // choice look reached.
    choiceReached = isReached(own, choice.map, choice.level);
    write(lent, data);
}

void LevelShortcut::putBack(GameData& data) {
    inRun = read(data);
    Lendable saved = inRun;
    if (play.machine) {
        saved.carOwned[*play.machine] = own.carOwned[*play.machine];
        // If the run has switched to another machine, the two differ and that newer choice is
        // saved.
        if (saved.car == lent.car) {
            saved.car = own.car;
        }
    }
    if (saved.mode == lent.mode) {
        saved.mode = own.mode;
    }
    if (!choiceReached) {
        saved.mapProgress = own.mapProgress;
    }
    // For example, with own progress 2 and a lent level 0:5, a run that has moved on to 0:6 fails
    // the reached test, so the player's own place is saved.
    const bool placeUnchanged = saved.map == lent.map && saved.level == lent.level;
    if (placeUnchanged || !isReached(saved, saved.map, saved.level)) {
        saved.map = own.map;
        saved.level = own.level;
    }
    write(saved, data);
    restored = true;
}

void LevelShortcut::lendAgain(GameData& data) {
    // Without a putBack before it, inRun holds no current state, so nothing is written.
    if (restored) {
        write(inRun, data);
        restored = false;
    }
}

} // namespace host
