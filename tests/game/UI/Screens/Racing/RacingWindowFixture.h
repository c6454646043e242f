/*
 * Game time reads the static value behind Clock(). The constructor sets it to NOW before it
 * registers the reader, and SetClock moves it and marks the game time dirty so that the change is
 * noticed. Open asks for a racing window on the Windows stack and runs one frame; tests then read
 * its parts with Shown and TextOf and press buttons with Tap.
 */
#pragma once
// The race of test::RacingFixture under a window stack, with a device clock a
// test can move, and helpers that look at the racing window's parts.

#include "game/User/GlobalRacing/RacingFixture.h"

#include "Core/GameTime.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace test {

class RacingWindowFixture : public RacingFixture {
protected:
    RacingWindowFixture()
    {
        Clock() = NOW;
        GameTime::SetDeviceClock([] { return Clock(); });
        GameTime::SetDirty();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    // The device clock the game time reads.
    static std::int64_t& Clock()
    {
        static std::int64_t now = 0;
        return now;
    }
    static void SetClock(std::int64_t now)
    {
        Clock() = now;
        GameTime::SetDirty();
    }

    // The result may be null, as a finished race can keep the window from opening.
    RacingWindow* Open(bool forTakePrize = false, bool needTutor = false)
    {
        RacingWindow* window = RacingWindow::Of(Windows, forTakePrize, needTutor);
        Frame();
        return window;
    }
    // An unset handle counts as not shown.
    static bool Shown(const engine::Handle<engine::GameObject>& node) { return node && node->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& part)
    {
        return part && part->GetGameObject().ActiveInHierarchy();
    }
    template <class T>
    static std::string TextOf(const engine::Handle<T>& text)
    {
        return text ? text->GetText() : "<none>";
    }
    static void Tap(BasicButton* button)
    {
        ASSERT_NE(button, nullptr);
        // Feeds the click straight into the button's stream, without a pointer or a position.
        button->onClick().OnNext(engine::Unit{});
    }

    WindowsController* Windows = nullptr;
};

} // namespace test
