// Animal: a catchable item that walks left and right across the field at a fixed height,
// turning at the window's edges, with a looping frame animation per state. The animal kind
// (0-11, three per map family: walker, diamond carrier, cart) sets its picture stem, speed,
// value, weight and category. Cart animals pick up diamonds and gems they pass over (the play
// field finds them and calls putOnCar); the loads become the animal's children, behind its
// picture, add to its value, and are lost at the next turn. The animal owns its picture and
// what lies on its cart; the animations are built once per kind and kept in the animation
// cache.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/gameplay/ItemCatch.h"

enum AnimalState {
    ANIMAL_WALK = 0,
    ANIMAL_CAUGHT = 1,
    ANIMAL_PLAY_ONCE = 2,
};

inline constexpr int kAnimalKindCount = 12;
inline constexpr int kAnimalKindsPerFamily = 3;
inline constexpr int kAnimalMaxAnimations = 3;

struct AnimalKind {
    const char* name;
    int speed;
    std::int32_t value;
    std::int32_t weight;
    std::int32_t category;
    // Frames of each state's animation; a state with none has no animation of its own.
    std::array<int, kAnimalMaxAnimations> frameCounts;
};

extern const AnimalKind animalKinds[kAnimalKindCount];

class Animal : public ItemCatch {
public:
    // Children of an animal with this tag are the loads on its cart.
    static constexpr int CART_LOAD_TAG = 65297;
    static constexpr int DIRECTION_LEFT = 1;
    static constexpr int DIRECTION_RIGHT = -1;

    CREATE_FUNC(Animal)

    // Takes the kind's properties and animations and starts walking. A kind outside 0-11 is
    // logged and changes nothing else.
    void setIndex(int kind) override;

    void loadAnimations();
    // Plays the state's animation (looping, or once for ANIMAL_PLAY_ONCE, after which the
    // animal walks again). Setting the current state again changes nothing.
    void setAnimalState(AnimalState newState);
    void actionEndCallback();
    // One frame of walking; only a walking animal that is still in play moves.
    void move(float dt);
    // At a turn: a cart loses everything it carries, and its value with it.
    void changeLocationY();
    bool isFull() const;
    ItemCatch* getItemCatched() const { return itemCatched; }
    void putOnCar(ItemCatch* item);

    int getAnimalState() const { return state; }
    int getDirection() const { return direction; }
    int getVerticalDirection() const { return verticalDirection; }
    float getSpeed() const { return speed; }

    void pause() override;
    void resume() override;

protected:
    Animal() = default;

private:
    static constexpr int kNoState = 3;

    std::string animationName(int animation) const;

    std::int32_t direction = DIRECTION_LEFT;
    // Updated at a cart's turns and applied to nothing: carts keep their height.
    std::int32_t verticalDirection = 1;
    float speed = 0.0f;
    std::int32_t state = kNoState;
    ItemCatch* itemCatched = nullptr;
};
