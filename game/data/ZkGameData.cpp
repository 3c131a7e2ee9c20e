#include "game/data/ZkGameData.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Audio.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>

namespace {

constexpr const char* KEY_MUSIC_ON = "datdakldsoundkdhk";
constexpr bool DEFAULT_MUSIC_ON = true;
constexpr bool LOOP_MUSIC = true;
constexpr bool KEEP_MUSIC_DATA = false;
constexpr bool PLAY_EFFECT_ONCE = false;
constexpr float EFFECT_PITCH = 1.0f;
constexpr float EFFECT_PAN = 0.0f;
constexpr float EFFECT_GAIN = 1.0f;

} // namespace

ZkGameData::~ZkGameData() {
    for (const ListenerEntry& entry : listeners) {
        entry.ref->release();
    }
}

void ZkGameData::addAListener(ZkDataChangeListener* listener) {
    if (listener == nullptr) {
        return;
    }
    auto* ref = dynamic_cast<engine::Ref*>(listener);
    if (ref == nullptr) {
        engine::log("ZkGameData: a listener that is not reference counted was not registered");
        return;
    }
    listener->datachangeHandler();
    ref->retain();
    listeners.push_back({listener, ref});
}

std::vector<ZkGameData::ListenerEntry>::iterator
ZkGameData::findListener(ZkDataChangeListener* listener) {
    return std::find_if(listeners.begin(), listeners.end(), [listener](const ListenerEntry& entry) {
        return entry.listener == listener;
    });
}

bool ZkGameData::isRegistered(ZkDataChangeListener* listener) {
    return findListener(listener) != listeners.end();
}

void ZkGameData::removeAListener(ZkDataChangeListener* listener) {
    const auto found = findListener(listener);
    if (found == listeners.end()) {
        return;
    }
    engine::Ref* ref = found->ref;
    listeners.erase(found);
    ref->release();
}

void ZkGameData::dataChanged() {
    // Walks a retained copy, so a handler may register or unregister listeners (or itself)
    // without invalidating the walk or freeing an object that is still to be called. One
    // unregistered during the walk is not called any more; one added during it waits for the
    // next change.
    const std::vector<ListenerEntry> snapshot = listeners;
    for (const ListenerEntry& entry : snapshot) {
        entry.ref->retain();
    }
    for (const ListenerEntry& entry : snapshot) {
        if (isRegistered(entry.listener)) {
            entry.listener->datachangeHandler();
        }
    }
    for (const ListenerEntry& entry : snapshot) {
        entry.ref->release();
    }
}

void ZkGameData::saveData() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(KEY_MUSIC_ON, musicOn);
    store->flush();
}

void ZkGameData::readData() {
    musicOn = engine::UserDefault::getInstance()->getBoolForKey(KEY_MUSIC_ON, DEFAULT_MUSIC_ON);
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
    if (audio->isBackgroundMusicPlaying()) {
        audio->stopBackgroundMusic(KEEP_MUSIC_DATA);
    }
    if (!musicOn || file == nullptr) {
        return;
    }
    audio->playBackgroundMusic(file, LOOP_MUSIC);
}
