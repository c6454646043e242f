#pragma once
// What the workshop's task reward brought: its title, picture and description.
// It opens after the reward is taken, also once the offer is no longer on.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class UserStoryOfferMeta1;

class StoryOfferWorkshopRewardWindow : public AbstractWindow {
public:
    static constexpr const char* SHOW_SOUND = "candy_15_rainbow_appear";

    // Null, opening nothing, when the player has no workshop offer at all.
    static StoryOfferWorkshopRewardWindow* OfItem(int taskId);

    void Init(const UserStoryOfferMeta1& offer, int taskId);
    std::string ClassName() const override { return "StoryOfferWorkshopRewardWindow"; }

    const engine::Handle<engine::Text>& Title() const { return title; }
    const engine::Handle<engine::Text>& Description2() const { return description2; }
    ButtonText* OkButton() const { return okbButton; }
    // The picture asked for.
    std::string ImagePath;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    BasicButton* closeButton = nullptr;
    ButtonText* okbButton = nullptr;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> description1;
    engine::Handle<engine::Text> description2;
    engine::Handle<engine::Image> image;
    engine::CompositeDisposable _clicks;
};
