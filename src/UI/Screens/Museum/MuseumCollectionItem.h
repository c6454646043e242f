#pragma once
// One museum collection: the exhibit grown part by part on the plinth of its
// group, the reward with its count, and the take-reward button or the
// "completed" label. The museum HUD uses the same view for the exhibit alone
// and for the drop of one more part.

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Image;
class RectTransform;
struct Sprite;
class Text;
} // namespace engine
class ButtonText;
class UserCollection;

class MuseumCollectionItem : public engine::Component {
public:
    static constexpr float SCALE_TIME = 0.5f;

    // Binds "museumItemImage", "museumPlinthImage", "rewardItemTransform",
    // "rewardItemCountField", "buildButton" and "completedTextField" on the
    // template's root.
    static MuseumCollectionItem& Attach(engine::GameObject& root);

    // Resolved once both pictures have loaded; at once for the collection already shown.
    engine::Promise<void> Init(const std::shared_ptr<UserCollection>& userCollection, bool fromMuseumScreen);
    engine::Promise<std::optional<engine::Sprite>> UpdateCollectionItemProgress(int progress);
    void HideItemImageImmediate();
    engine::Promise<void> HideItemImage();
    engine::Promise<void> Show();
    engine::Promise<void> Hide();
    engine::Promise<void> PlayDrop(int progress);
    engine::Promise<void> PlayDrop(int progress, std::function<void(int)> OnCollectionUpdate);
    void OnBuildButton();
    void DisableBuildButtonAndReward();

    const std::shared_ptr<::UserCollection>& UserCollection() const { return userCollection; }

    engine::Handle<engine::Image> museumItemImage;
    engine::Handle<engine::Image> museumPlinthImage;
    engine::Handle<engine::RectTransform> rewardItemTransform;
    engine::Handle<engine::Text> rewardItemCountField;
    engine::Handle<ButtonText> buildButton;
    engine::Handle<engine::Text> completedTextField;

private:
    void OnCreated();
    void ShowReward();
    engine::Promise<void> ScaleItemImage(engine::Vector3 to);
    engine::Promise<void> FadePlinth(float to);
    void FlyReward();

    std::shared_ptr<::UserCollection> userCollection;
    engine::Vector3 museumItemImageDefaultScale{0, 0, 0};
    engine::Vector3 museumPlinthImageDefaultScale{0, 0, 0};
};
