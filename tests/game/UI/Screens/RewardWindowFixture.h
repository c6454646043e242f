#pragma once
// A HUD with its counters and flights, a window controller beside it and an
// advert stand-in whose answer the test gives: the ground for the reward
// windows, which open on the controller and fly what they grant to the HUD.

#include "game/UI/HUD/HudFixture.h"
#include "game/UI/Screens/ScriptedAdverts.h"

#include "Core/BasePrefabs.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountViewWithName.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Promise.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <map>
#include <vector>

namespace test {

class RewardWindowFixture : public HudFixture {
protected:
    RewardWindowFixture()
    {
        MakeFlightViews();
        Hud->HudInit();
        Windows = &engine::GameObject::Create("Windows", Canvas).AddComponent<WindowsController>();
        _backHook = _application.AddHook(engine::FramePhase::Input, [this] {
            if (_pressBack) {
                _pressBack = false;
                engine::EventSystem::Current()->PressBack();
            }
        });
        Frame();
    }

    ~RewardWindowFixture() override
    {
        _backHook.Dispose();
    }

    // The back key goes down in the next frame, which runs.
    void Back()
    {
        _pressBack = true;
        Frame();
    }

    // The counts now in the air, by item id.
    std::map<int, int> Flying() const
    {
        std::map<int, int> counts;
        for (const auto& [element, flight] : Hud->DropController().floatingItems) {
            if (flight.Count) {
                counts[flight.Count->ItemId] += flight.Count->Count;
            }
        }
        return counts;
    }

    template <typename T>
    static T* At(const engine::Component& window, const char* path)
    {
        engine::GameObject* node = window.GetGameObject().Find(path);
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }
    static bool Shown(const engine::Component& window, const char* path)
    {
        engine::GameObject* node = window.GetGameObject().Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    static void Press(const engine::Component& window, const char* path)
    {
        auto* button = At<engine::Button>(window, path);
        ASSERT_NE(button, nullptr) << path;
        button->OnClick().OnNext(engine::Unit{});
    }

    WindowsController* Windows = nullptr;
    ScriptedAdverts Adverts;

private:
    engine::Disposable _backHook;
    bool _pressBack = false;
};

} // namespace test
