// ZkDataChangeListener: what an on-screen object implements to be told that the game state
// changed. The object must also be an engine reference-counted object: the game state holds
// a counted reference to it while it is registered. The call carries no detail; the
// listener re-reads whatever it shows.
#pragma once

class ZkDataChangeListener {
public:
    virtual void datachangeHandler() = 0;

protected:
    ~ZkDataChangeListener() = default;
};
