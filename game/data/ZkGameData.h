// ZkGameData: the reusable base of the game state. It keeps the ordered list of change
// listeners (each held by a counted reference while registered), the one music flag that
// silences both music and sound effects, and the two sound helpers every screen plays
// through. It saves and loads only the music flag; a derived state adds its own fields.
#pragma once

#include "game/data/RetainedListeners.h"
#include "game/data/SavedValues.h"
#include "game/data/ZkDataChangeListener.h"

class ZkGameData {
public:
    ZkGameData() = default;
    ZkGameData(const ZkGameData&) = delete;
    ZkGameData& operator=(const ZkGameData&) = delete;
    virtual ~ZkGameData() = default;

    virtual void dataChanged();
    virtual void saveData();
    virtual void readData();
    virtual void playSoundEffect(const char* file);
    virtual void playSoundBG(const char* file);

    // Shows the current values to the listener at once, then registers it.
    void addAListener(ZkDataChangeListener* listener);
    // Unregisters the first entry that is this object; unknown or null listeners are ignored.
    void removeAListener(ZkDataChangeListener* listener);
    bool isRegistered(ZkDataChangeListener* listener);

    bool musicOn = true;

protected:
    // Puts the music flag into the store, without flushing.
    void storeMusicFlag();

    // Counts the values readData() had to replace.
    SavedValues savedValues;

private:
    RetainedListeners<ZkDataChangeListener> listeners{"ZkGameData"};
};
