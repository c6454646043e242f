#pragma once
// The party dressing room: a stylist beside the figure of a guest who wants a
// new piece of clothing, a bubble with the piece and its price in party
// coupons, and "change_clothes", which pays, dresses the guest with a short
// show and completes the task. Short of coupons it opens the beauty salon's
// game for the missing ones. A row of faces switches between the guests who
// wait for clothes. With the personal premium of clothes every dressing
// brings a premium-pass star that flies to the HUD's star counter.

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "Tutors/TutorHandSlot.h"
#include "User/Offers/Party/GuestTask.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine
class AbstractAnimationController;
class ButtonText;
class ButtonTextIcon;
class IconTextView;
class ItemCountView;
class PartyGuest;
class PartyGuestAvatar;
class UserStoryOfferParty;

class PartyDressWindow : public AbstractWindow {
public:
    static constexpr int RESULT_PHRASE_COUNT = 4;
    static constexpr int Dress1 = 128;
    static constexpr int Dress2 = 256;
    static constexpr const char* FACE_PATH = "Windows/Party/PartyGuestAvatar";
    static constexpr const char* STAR_PATH = "Windows/Party/PartyStar";
    static constexpr float CLOTHES_DELAY = 0.35f;

    // Null when there is no window controller or the window is refused. None shows the first waiting guest.
    static PartyDressWindow* Of(std::shared_ptr<GuestTask> task);

    std::string ClassName() const override { return "PartyDressWindow"; }

    void Init(std::shared_ptr<GuestTask> task);
    void TaskClick(std::shared_ptr<GuestTask> task);
    void UpdateVisual();
    void Apply();
    void Upgrade();
    void Close() override;

    std::shared_ptr<UserStoryOfferParty> Party() const;
    std::shared_ptr<PartyGuest> Guest() const;
    std::vector<std::shared_ptr<PartyGuest>> GuestList() const;
    engine::Vector2 CounterPosition() const;
    // The guest's name for the wanted piece.
    static std::string GetBubbleText(const GuestTask& task);

    GuestTask::TaskType TaskType = GuestTask::Clothes;
    bool IsPremium = false;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::GameObject> persContainer;
    engine::Handle<ButtonText> applyButton;
    engine::Handle<ItemCountView> couponCounter;
    engine::Handle<ButtonTextIcon> storageButton, boutiqButton;
    engine::Handle<engine::GameObject> premiumPanel;
    engine::Handle<engine::Text> premiumDesc;
    engine::Handle<ButtonTextIcon> premiumButton;
    engine::Handle<IconTextView> dressBubble;
    engine::Handle<ItemCountView> dressBubblePrice;
    engine::Handle<IconTextView> resultBubble;
    engine::Handle<engine::GameObject> emptyBubble, emotionBubble, scrollRect, faceContent, spineLoader;
    std::optional<engine::Template> faceTemplate;
    AbstractAnimationController* stylistPers = nullptr;
    AbstractAnimationController* stylistFx = nullptr;
    AbstractAnimationController* dressingFx = nullptr;
    engine::Handle<engine::GameObject> stylistFxObject, dressingFxObject, premiumSkin;
    std::optional<engine::Template> starTemplate;
    engine::Handle<engine::GameObject> starDropPosition;
    float starAnimTime = 0.4f;
    engine::Handle<AbstractAnimationController> GuestSpine;
    std::shared_ptr<GuestTask> Task;
    std::map<std::shared_ptr<GuestTask>, engine::Handle<PartyGuestAvatar>> taskButtons;
    engine::Promise<void> ApplyPromise;
    engine::Promise<engine::Handle<AbstractAnimationController>> LoadSpinePromise;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void FillScrollView();
    void SetRowVisible();
    void SetSkin();
    void LoadFigure();
    engine::Promise<void> PlayDressing(const std::shared_ptr<GuestTask>& task);
    engine::Promise<void> PlayEmotions();
    void StarOut();
    static void PutOnClothes(const engine::Handle<PartyDressWindow>& window, const std::shared_ptr<UserStoryOfferParty>& party,
        const std::shared_ptr<GuestTask>& task);
    void DressFigure(const std::shared_ptr<PartyGuest>& guest);
    engine::Promise<void> StartTutor1();
    engine::Promise<void> StartTutor2();
    void PointHand(engine::Transform* target);
    void RemoveHand();

    engine::CompositeDisposable _subscriptions;
    engine::Disposable _coupons;
    TutorHandSlot _hand;
};
