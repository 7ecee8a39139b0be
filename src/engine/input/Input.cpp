/*
 * The Feed functions only append to one queue, and BeginFrame applies it, in order of arrival, to
 * the state that the query functions read. An event that its Apply refuses stays at the front and
 * holds back everything behind it, so the order survives across fingers, keys and text. What lasts
 * a single frame is cleared before the queue is read; what is held stays until its release or
 * Reset.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <optional>
#include <variant>

namespace Engine::Input {
namespace {

constexpr std::size_t kMaxTouches = 2;
using KeySet = std::bitset<static_cast<std::size_t>(Key::Z) + 1>;

struct TouchEvent {
    enum class Phase { Down, Move, Up } What;
    int Id;
    Vec2 Position;
};
struct WheelEvent {
    float Delta;
};
struct KeyEvent {
    Key Which;
    bool Down;
};
using Queued = std::variant<TouchEvent, WheelEvent, KeyEvent, std::string>;

/// Each Apply returns false when its event has to wait for the next frame.
struct State {
    std::deque<Queued> Queue;
    std::vector<Touch> Touches;
    // The touch that steers the pointer. If finger 1 lifts while finger 2 stays down, this becomes
    // empty and finger 2 does not inherit it; a third finger cannot take it either until the list
    // of touches is empty.
    std::optional<int> PointerId;
    Vec2 Pointer{0};
    bool Pressed = false;
    bool Released = false;
    float Wheel = 0;
    KeySet KeysHeld;
    KeySet KeysPressed;
    std::string Text;

    bool Apply(const TouchEvent& event)
    {
        // The frame of a press or release shows the place where it happened.
        if (Pressed || Released)
            return false;

        const auto touch = std::ranges::find(Touches, event.Id, &Touch::Id);
        // A touch beyond the limit is never listed, so its later moves and release change nothing
        // here.
        if (touch != Touches.end()) {
            // Added up before Position is overwritten: moves from x 10 to 14 and then 20 in one
            // frame give a delta of 10.
            touch->Delta += event.Position - touch->Position;
            touch->Position = event.Position;
            if (event.What == TouchEvent::Phase::Up)
                Touches.erase(touch);
        } else if (event.What == TouchEvent::Phase::Down && Touches.size() < kMaxTouches) {
            Pressed = Touches.empty();
            if (Pressed)
                PointerId = event.Id;
            Touches.push_back({event.Id, event.Position, Vec2(0)});
        }

        // With no touch steering, the mouse still moves the pointer, so hovering works without a
        // button.
        if (PointerId == event.Id || (!PointerId && event.Id == Feed::kMouse))
            Pointer = event.Position;
        if (PointerId == event.Id && event.What == TouchEvent::Phase::Up) {
            Released = true;
            PointerId.reset();
        }
        return true;
    }

    bool Apply(const WheelEvent& event)
    {
        Wheel += event.Delta;
        return true;
    }

    bool Apply(const KeyEvent& event)
    {
        // The key's value is its bit. The sets end at Key::Z, so a key placed after it in the enum
        // needs them widened.
        const auto key = static_cast<std::size_t>(event.Which);
        if (KeysPressed[key])
            return false;
        // Must come before KeysHeld changes: a repeated down of a held key is then not a new
        // press.
        KeysPressed[key] = event.Down && !KeysHeld[key];
        KeysHeld[key] = event.Down;
        return true;
    }

    bool Apply(const std::string& typed)
    {
        Text += typed;
        return true;
    }
};

State state;

} // namespace

Vec2 PointerPosition()
{
    return state.Pointer;
}

bool PointerPressed()
{
    return state.Pressed;
}

bool PointerHeld()
{
    return state.PointerId.has_value();
}

bool PointerReleased()
{
    return state.Released;
}

std::span<const Touch> Touches()
{
    return state.Touches;
}

float WheelDelta()
{
    return state.Wheel;
}

bool KeyPressed(Key key)
{
    return state.KeysPressed[static_cast<std::size_t>(key)];
}

bool KeyHeld(Key key)
{
    return state.KeysHeld[static_cast<std::size_t>(key)];
}

std::string_view TypedText()
{
    return state.Text;
}

void Feed::TouchDown(int id, Vec2 position)
{
    state.Queue.emplace_back(TouchEvent{TouchEvent::Phase::Down, id, position});
}

void Feed::TouchMove(int id, Vec2 position)
{
    state.Queue.emplace_back(TouchEvent{TouchEvent::Phase::Move, id, position});
}

void Feed::TouchUp(int id, Vec2 position)
{
    state.Queue.emplace_back(TouchEvent{TouchEvent::Phase::Up, id, position});
}

void Feed::Wheel(float delta)
{
    state.Queue.emplace_back(WheelEvent{delta});
}

void Feed::KeyDown(Key key)
{
    state.Queue.emplace_back(KeyEvent{key, true});
}

void Feed::KeyUp(Key key)
{
    state.Queue.emplace_back(KeyEvent{key, false});
}

void Feed::Text(std::string_view text)
{
    state.Queue.emplace_back(std::string(text));
}

void BeginFrame()
{
    state.Pressed = state.Released = false;
    state.Wheel = 0;
    state.KeysPressed.reset();
    state.Text.clear();
    for (Touch& touch : state.Touches)
        touch.Delta = Vec2(0);

    // With the flags just cleared, the first event is accepted whatever it is, so the queue moves
    // on every frame.
    while (!state.Queue.empty() &&
           std::visit([](const auto& event) { return state.Apply(event); }, state.Queue.front()))
        state.Queue.pop_front();
}

void Reset()
{
    // A held pointer vanishes without PointerReleased ever becoming true.
    state = {};
}

} // namespace Engine::Input
