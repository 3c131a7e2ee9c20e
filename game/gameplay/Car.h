// Car: the machine a miner stands on. It is only a picture: a body sprite (`front`) carrying
// the animated parts of its type (chains, lamps, wheels, arms, lights, legs), and a sprite
// behind it (`back`) that only some types fill. Every part loops its animation for as long as
// the machine is shown. The machine owns its two sprites and, through them, every part.
// What a type changes in play (hooks, reach, abilities) belongs to the player station.
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// The six machines, in store order.
enum CarType : int32_t {
    CAR_TYPE_0 = 0,
    CAR_TYPE_1 = 1,
    CAR_TYPE_2 = 2,
    CAR_TYPE_3 = 3,
    CAR_TYPE_4 = 4,
    CAR_TYPE_5 = 5,
};

class Car : public engine::Node {
public:
    static constexpr int CAR_TYPE_COUNT = 6;
    static constexpr int BACK_Z_ORDER = -1;
    static constexpr int FRONT_Z_ORDER = 1;

    CREATE_FUNC(Car)

    bool init() override;

    // Stores the type and assembles it (reset()).
    void setCarIndex(CarType type);
    // Sets the body picture(s) of the current type and adds its parts with their actions
    // running. A machine shows one type at a time: assembling again first clears what an
    // earlier assembly put up. A type outside 0-5 leaves the machine empty.
    void reset();
    CarType getCarType() const { return carType; }

    engine::Sprite* getFront() const { return front; }
    engine::Sprite* getBack() const { return back; }

    // Hold or release the machine, both sprites, their parts and the parts' own parts.
    void pause() override;
    void resume() override;

private:
    Car() = default;

    void clearParts();
    void buildType0();
    void buildType1();
    void buildType2();
    void buildType3();
    void buildType4();
    void buildType5();

    engine::Sprite* back = nullptr;
    engine::Sprite* front = nullptr;
    CarType carType = CAR_TYPE_0;
    bool assembled = false;
};
