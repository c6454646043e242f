#pragma once
// A window controller on a stepped main loop, with templates for a few
// registered window classes (a "Panel" in the scaled content and a "UIBlock"
// outside it) and a back key pressed as the platform presses it.

#include "game/SceneUiFixture.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>
#include <string>

namespace windowstest {

// Registered classes, named as the registry names them.
class ShopScreen : public AbstractWindow {};
class BankScreen : public AbstractWindow {};
class ChatScreen : public AbstractWindow {
public:
    bool CanBeMinimized() const override { return false; }
};
// Not in the registry.
class UnlistedWindow : public AbstractWindow {};

inline void WindowBuilder(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root);
    root.AddComponent<engine::CanvasGroup>();
    engine::RectTransform::Ensure(engine::GameObject::Create("UIBlock", &root));
    engine::RectTransform::Ensure(engine::GameObject::Create("Panel", &root));
}

// While it lives, windows read their templates from a folder without files: every
// registered window lacks its template, whichever templates the data holds.
class NoWindowTemplates {
public:
    NoWindowTemplates() : _kept(AssetsLoader::ReadOnlyDataFolder)
    {
        AssetsLoader::ReadOnlyDataFolder = std::filesystem::temp_directory_path() / "farm-no-window-templates";
    }
    ~NoWindowTemplates() { AssetsLoader::ReadOnlyDataFolder = _kept; }
    NoWindowTemplates(const NoWindowTemplates&) = delete;
    NoWindowTemplates& operator=(const NoWindowTemplates&) = delete;

private:
    std::filesystem::path _kept;
};

} // namespace windowstest

class WindowsFixture : public SceneUiFixture {
protected:
    WindowsFixture()
    {
        for (const char* path : {"Windows/ShopScreen", "Windows/BankScreen", "Windows/ChatScreen"}) {
            engine::Resources::Register(path, windowstest::WindowBuilder);
        }
        Windows = &engine::GameObject::Create("Windows", Canvas).AddComponent<WindowsController>();
        _backHook = _application.AddHook(engine::FramePhase::Input, [this] {
            if (_pressBack) {
                _pressBack = false;
                engine::EventSystem::Current()->PressBack();
            }
        });
        Game::IsLoaded.SetValue(true);
    }

    ~WindowsFixture() override
    {
        _backHook.Dispose();
        Game::IsLoaded.SetValue(false);
    }

    // The back key goes down in the next frame, which runs.
    void Back()
    {
        _pressBack = true;
        Frame();
    }

    template <typename T>
    T* Open(bool closeAllOther = false)
    {
        return Windows->ScreenChange<T>(closeAllOther);
    }

    WindowsController* Windows = nullptr;

private:
    engine::Disposable _backHook;
    bool _pressBack = false;
};
