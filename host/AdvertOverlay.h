// AdvertOverlay: what a player sees of an advertisement on a computer. It covers the whole
// window over the running scene with a picture of the game's own art, a title, a countdown of
// SHOW_SECONDS and a close button, and keeps the game below paused (the director's updates
// stop, drawing goes on, the music holds) while it shows, as an advertisement on a phone does. It
// takes every touch and key first, so nothing of the game reacts. A rewarded advertisement can be
// closed at any time (not watched to the end) and closes by itself when its countdown ends
// (watched); an interstitial one shows its close button only once its countdown has ended. The back
// key presses the close button while it is shown. Time is the host's clock passed to update(), so
// headless runs, whose clock moves exactly one frame per frame, replay it identically. The
// countdown holds while the program is in the background, as an advertisement's playback stops
// while a phone's app is away, and goes on from where it was on coming back.
#pragma once

#include "engine/base/Rect.h"

#include <functional>

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
class MenuItemSprite;
class Node;
} // namespace engine

namespace host {

class AdvertOverlay {
public:
    enum class Kind { REWARDED, INTERSTITIAL };

    static constexpr double SHOW_SECONDS = 5.0;
    // Below the notices (which show the reward's toast) and above everything of the game.
    static constexpr int OVERLAY_Z_ORDER = (1 << 20) - 1;
    // Ahead of the game's listeners and of the companion's dialogs.
    static constexpr int INPUT_PRIORITY = -(1 << 21);

    // watchedToEnd: a rewarded advertisement ran its whole countdown.
    using Closed = std::function<void(bool watchedToEnd)>;

    AdvertOverlay();
    ~AdvertOverlay();
    AdvertOverlay(const AdvertOverlay&) = delete;
    AdvertOverlay& operator=(const AdvertOverlay&) = delete;

    // Shows an advertisement from `now`; `closed` runs once when it goes.
    void open(Kind kind, double now, Closed closed);
    // Moves the countdown on to `now`; call once a frame, before the engine's frame. The time
    // since the last update counts only if the program was in the foreground at that update.
    void update(double now, bool inBackground);
    // The close button, when it is shown.
    void close();

    bool isOpen() const { return closed != nullptr; }
    bool canClose() const;
    // Whole seconds left on the countdown (0 once it has ended).
    int secondsLeft() const;
    // Where the close button is, in design points.
    engine::Rect closeButtonArea() const;
    engine::Node* getNode() const { return node; }

private:
    void build();
    void keepOnTop();
    void finish(bool watchedToEnd);
    void refresh();

    engine::Node* node;
    engine::Label* countdown = nullptr;
    engine::MenuItemSprite* closeButton = nullptr;
    engine::EventListenerTouchOneByOne* touches;
    engine::EventListenerKeyboard* keys;
    Kind kind = Kind::REWARDED;
    // Seconds of the advertisement played so far.
    double watched = 0.0;
    // The time of the last update, and whether the program was in the background then.
    double now = 0.0;
    bool wasInBackground = false;
    bool pressing = false;
    // Whether the director was already paused when the advertisement opened.
    bool gameWasPaused = false;
    // Whether the game's music was playing, so paused here and resumed at the end.
    bool musicHeld = false;
    Closed closed;
};

} // namespace host
