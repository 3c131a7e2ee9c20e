/*
 * Passes state changes to the registered listeners and keeps one music flag, which is both a saved
 * setting and the gate for sound. Loading sets the flag without touching music already playing, so
 * the new setting takes effect at the next play call.
 */
#include "game/data/ZkGameData.h"

#include "engine/platform/Audio.h"
#include "engine/platform/UserDefault.h"
#include "game/data/SavedKeys.h"

namespace {

constexpr bool DEFAULT_MUSIC_ON = true;
constexpr bool LOOP_MUSIC = true;
constexpr bool KEEP_MUSIC_DATA = false;
constexpr bool PLAY_EFFECT_ONCE = false;
constexpr float EFFECT_PITCH = 1.0f;
constexpr float EFFECT_PAN = 0.0f;
constexpr float EFFECT_GAIN = 1.0f;

} // namespace

void ZkGameData::addAListener(ZkDataChangeListener* listener) {
    listeners.add(listener, [](ZkDataChangeListener* added) { added->datachangeHandler(); });
}

bool ZkGameData::isRegistered(ZkDataChangeListener* listener) {
    return listeners.contains(listener);
}

void ZkGameData::removeAListener(ZkDataChangeListener* listener) {
    listeners.remove(listener);
}

void ZkGameData::dataChanged() {
    listeners.notify([](ZkDataChangeListener* listener) { listener->datachangeHandler(); });
}

void ZkGameData::saveData() {
    // The flag must reach the store before the flush, or the file would be written without its
    // current value.
    storeMusicFlag();
    engine::UserDefault::getInstance()->flush();
}

void ZkGameData::storeMusicFlag() {
    engine::UserDefault::getInstance()->setBoolForKey(SavedKeys::MUSIC_ON, musicOn);
}

void ZkGameData::readData() {
    musicOn = savedValues.readFlag(SavedKeys::MUSIC_ON, DEFAULT_MUSIC_ON);
}

void ZkGameData::playSoundEffect(const char* file) {
    if (!musicOn || file == nullptr) {
        return;
    }
    engine::Audio::getInstance()->playEffect(file, PLAY_EFFECT_ONCE, EFFECT_PITCH, EFFECT_PAN,
                                             EFFECT_GAIN);
}

void ZkGameData::playSoundBG(const char* file) {
    engine::Audio* audio = engine::Audio::getInstance();
    // The old track stops before the flag is tested, so a call with music off or a null file
    // leaves silence. With music on, asking for the track already playing starts it again.
    if (audio->isBackgroundMusicPlaying()) {
        audio->stopBackgroundMusic(KEEP_MUSIC_DATA);
    }
    if (!musicOn || file == nullptr) {
        return;
    }
    audio->playBackgroundMusic(file, LOOP_MUSIC);
}
