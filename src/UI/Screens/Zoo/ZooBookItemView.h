#pragma once
// One family of the zoo book: its four members (owned ones drawn, missing
// ones as shadows) and its completion reward, to take once all four are owned.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>
#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class UserExpedition;
class ZooAnimalType;

class ZooBookItemView : public engine::Component {
public:
    static constexpr std::string_view DAD = "Dad";
    static constexpr std::string_view MOTHER = "Mother";
    static constexpr std::string_view BOY = "Boy";
    static constexpr std::string_view GIRL = "Girl";

    // Adds the view to a family node of the page template; null without the node.
    static ZooBookItemView* AttachAt(engine::GameObject* node);

    engine::Handle<engine::Text> Title;
    // By gender index: father, mother, boy, girl.
    std::array<engine::Handle<engine::Text>, 4> AnimalName;
    std::array<engine::Handle<engine::Image>, 4> AnimalBack;
    std::array<engine::Handle<engine::Image>, 4> AnimalImage;
    engine::Handle<engine::Text> Desc;
    engine::Handle<ButtonTextIcon> PrizeBtn;
    engine::Handle<engine::Text> PrizeText;
    engine::Handle<engine::Image> PrizeIcon;
    engine::GameObject* Prize = nullptr;

    // Without a family (the second half of an odd last page) the view hides.
    void Init(std::shared_ptr<ZooAnimalType> type);
    void UpdateReward();
    // Sends the claim of the family's reward and redraws once it is applied.
    void GetReward();

    const std::shared_ptr<ZooAnimalType>& ZooType() const { return zooType; }

private:
    void DrawMembers();
    bool IsRewardTaken() const;

    std::shared_ptr<ZooAnimalType> zooType;
    // The model's own state, so a redraw after an answer shows the taken rewards.
    std::shared_ptr<UserExpedition> userExpedition;
};
