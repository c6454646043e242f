#include "engine/core/Keyboard.h"

#include "engine/core/Time.h"

#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

struct KeyboardState {
    std::unordered_set<std::int32_t> Held;
    // The frame each key last went down in; kept on release, so a tap within
    // one frame still counts for that frame.
    std::unordered_map<std::int32_t, int> DownFrame;
};

KeyboardState& Keys()
{
    static KeyboardState state;
    return state;
}

} // namespace

void Keyboard::KeyDown(std::int32_t keyCode)
{
    Keys().Held.insert(keyCode);
    Keys().DownFrame[keyCode] = Time::FrameCount();
}

void Keyboard::KeyUp(std::int32_t keyCode) { Keys().Held.erase(keyCode); }

bool Keyboard::IsHeld(std::int32_t keyCode) { return Keys().Held.contains(keyCode); }

bool Keyboard::WentDown(std::int32_t keyCode)
{
    const auto found = Keys().DownFrame.find(keyCode);
    return found != Keys().DownFrame.end() && found->second == Time::FrameCount();
}

void Keyboard::Clear()
{
    Keys().Held.clear();
    Keys().DownFrame.clear();
}

} // namespace engine
