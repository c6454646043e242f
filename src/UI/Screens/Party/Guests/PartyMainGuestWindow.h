#pragma once
// The party main guest's full picture, opened from its HUD icon and by the party tutorial.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <string>

namespace engine {
class Image;
} // namespace engine

class PartyGuest;

class PartyMainGuestWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static PartyMainGuestWindow* Of();

    std::string ClassName() const override { return "PartyMainGuestWindow"; }

    // Loads the running party's main guest picture; nothing without one.
    void Init();
    // The guest's picture at path, or its portrait stand-in where it has no art,
    // so the guest can still be told apart.
    static engine::Promise<std::optional<engine::Sprite>> LoadPicture(
        engine::Image* image, const PartyGuest& guest, const std::string& path);

    engine::Handle<engine::Image> pers;

protected:
    void OnAwake() override;

private:
    engine::CompositeDisposable _clicks;
};
