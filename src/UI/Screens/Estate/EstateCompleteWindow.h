#pragma once
// The window that celebrates a completed estate region: the region's name and
// picture, a ribbon and a character, then confetti. It stays open until the
// player closes it; the story that opened it goes on from its close.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class Text;
} // namespace engine
class UserMapEstateRegionComponent;
class WindowsController;

class EstateCompleteWindow : public AbstractWindow {
public:
    static constexpr const char* LENTA_IDLE = "st_0";
    static constexpr const char* LENTA_UNLOCK = "st_0-1";
    static constexpr const char* LENTA_CONFETI = "st_1-2";
    static constexpr const char* PERS_IDLE = "idle";
    static constexpr float SHOW_SECONDS = 1.0f;

    // Null when there is no window controller or the window is refused.
    static EstateCompleteWindow* Of(const UserMapEstateRegionComponent& region);
    static EstateCompleteWindow* Of(WindowsController* windows, const UserMapEstateRegionComponent& region);

    void Init(const UserMapEstateRegionComponent& region);

    std::string ClassName() const override { return "EstateCompleteWindow"; }

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> locationNameText;
    engine::Handle<engine::Text> buttonText;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::ParticleSystem> confeti;
    engine::Handle<engine::SkeletonGraphic> lenta;
    engine::Handle<engine::SkeletonGraphic> pers;
    // The completed region; only read while the window fills itself.
    const UserMapEstateRegionComponent* _region = nullptr;

protected:
    void OnAwake() override;

private:
    void Animate(std::string lockImagePath, std::string locationName);
    engine::Promise<void> PreShow(const std::string& lockImagePath, const std::string& locationName);
    engine::Promise<void> Show();
    engine::Promise<void> UnlockAnim();
    engine::Promise<void> ConfetiAnim();
    // Resolves when the animation ends, at once when the graphic cannot play it.
    static engine::Promise<void> PlayOnce(engine::SkeletonGraphic* graphic, const char* animation);
    static void PlayLooped(engine::SkeletonGraphic* graphic, const char* animation);
    static engine::Handle<engine::SkeletonGraphic> SkeletonAt(engine::GameObject& root, const char* name);
};
