#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;
struct _SDL_GameController;

// Game controllers through SDL's game-controller API, for up to two players. Controllers are
// opened as they are plugged in (and those present at start, which SDL announces the same
// way) and closed when they go. The first one to connect is player 0, the next player 1; a
// player's place is freed when the controller goes and taken by the next one to connect or
// press. A third controller is ignored while both places are held. Button presses come back
// as what they mean: the face buttons A, X and Y fire, B and Back are the back key, Start is
// the pause button.
namespace engine {

class SdlControllers {
public:
    static constexpr int PLAYERS = 2;

    enum class Button { FIRE, BACK, PAUSE };

    struct Press {
        int player = 0;
        Button button = Button::FIRE;

        bool operator==(const Press&) const = default;
    };

    // Starts SDL's game-controller subsystem; without one, handle() still reads events.
    SdlControllers();
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    // Opens or closes a controller for hot-plug events; for a button going down, the press.
    std::optional<Press> handle(const SDL_Event& event);
    // The player a controller (by SDL instance id) plays as, if any.
    std::optional<int> playerOf(int32_t instance) const;

    static std::optional<Button> meaningOf(uint8_t sdlButton);

private:
    std::optional<int> seat(int32_t instance);
    void leave(int32_t instance);

    bool _started = false;
    // The instance id seated as each player, or none.
    std::array<std::optional<int32_t>, PLAYERS> _players;
    std::map<int32_t, _SDL_GameController*> _open;
};

} // namespace engine
