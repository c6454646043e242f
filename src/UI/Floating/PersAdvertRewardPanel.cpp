/*
 * Offers a character's advert prize and keeps the watch button true to whether an advert can be
 * shown. Init reads the prize from the character's partner point, subscribes the buttons and
 * starts a timer that repeats CheckWatchButton. That check stores the readiness which OnWatch
 * later acts on. Both buttons act on the character and then close the panel through its host.
 */
#include "UI/Floating/PersAdvertRewardPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/IMapObjectPersOrderAdvert.h"
#include "Map/MapTouchController.h"
#include "Network/Logs/ServerLogs.h"
#include "UI/HUD/HUD.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/IconPlacer.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Ad/UserPartnersPoint.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float AdvertPersMoveSeconds = 0.3f;
constexpr engine::Vector3 BesideAdvertPers{3.0f, 1.0f, 0.0f};
constexpr int PrizeHintMaxWidth = 450;

void PlayAdvertPersClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

// A partner point without an owner gives id 0.
int AdvertPointIdOf(const UserPartnersPoint& partner) { return partner.Owner != nullptr ? partner.Owner->Id : 0; }

} // namespace

// The fixed texts; the template sets the fields after the component wakes.
void PersAdvertRewardPanel::SetLabels()
{
    if (textTitle) {
        textTitle->SetText(Utils::Localize("advert_pers_title"));
    }
    if (ButtonText* button = watchAd.Get()) {
        button->SetText(Utils::Localize("take_it"));
    }
    if (ButtonText* button = deleteButton.Get()) {
        button->SetText(Utils::Localize("remove_pers_order"));
    }
}

engine::GameObject& PersAdvertRewardPanel::Init(::MapObject* obj)
{
    // Null when the object has no such prize; each use of the pointer in this class tests for
    // that.
    _persAward = dynamic_cast<IMapObjectPersOrderAdvert*>(obj);
    engine::GameObject& root = UiPanelBase::Init(obj, false);
    SetLabels();
    const std::shared_ptr<UserPartnersPoint> partner = _persAward != nullptr ? _persAward->PartnerPoint() : nullptr;
    // Cleared first, so a second Init without a reward doesn't keep the old prize. Only the first
    // reward item is shown.
    prize.reset();
    if (partner != nullptr && partner->RewardItems && !partner->RewardItems->empty()) {
        prize = partner->RewardItems->front();
    }
    const std::shared_ptr<Item> item = prize ? prize->GetItem() : nullptr;
    if (engine::Image* view = prizeView.Get(); view != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(view, *item).Done();
        // The hint is filled when it appears, so the lambda keeps the item alive by sharing its
        // ownership.
        HintBuilder::SetupOnMouseEnterOrDownHint<HeaderTextHint>(view->GetGameObject(),
            [item](HeaderTextHint& hint) {
                hint.SetData(HeaderTextHintData(item->Name(), item->GetDescNeedFor(), PrizeHintMaxWidth));
            })
            .SetDelayAppear(true)
            .SetDisplayOffset(0.7f, 0.5f);
    }
    // Without this, calling Init again would leave two handlers on each button.
    _clicks.Clear();
    if (ButtonText* button = watchAd.Get()) {
        _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { OnWatch(); }));
    }
    if (ButtonText* button = deleteButton.Get()) {
        _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { OnDelete(); }));
    }
    _watchCheck.Dispose();
    _watchCheck = engine::FrameStreams::Interval(WATCH_CHECK_SECONDS, [this] { CheckWatchButton(); });
    // Checked once directly, so the button is right before the timer's first tick.
    CheckWatchButton();
    return root;
}

bool PersAdvertRewardPanel::IsAdvertAvailable() const
{
    const std::shared_ptr<UserPartnersPoint> partner = _persAward != nullptr ? _persAward->PartnerPoint() : nullptr;
    // Both the point's own reward and an advert for that point must be ready; the advert is asked
    // about only when the reward is.
    return partner != nullptr && partner->IsRewardAvailable()
        && UserAds::IsRewardAdAvailable(AdvertPointIdOf(*partner), true);
}

void PersAdvertRewardPanel::CheckWatchButton()
{
    const bool available = IsAdvertAvailable();
    ButtonText* button = watchAd.Get();
    // The stored state starts as true, so a first check that finds no advert disables the button
    // and dims its text, while one that finds an advert leaves the template's look alone. Later
    // checks touch the button only when the answer changes.
    if (available != _lastAdWasActive) {
        _lastAdWasActive = available;
        if (button != nullptr) {
            if (available) {
                Utils::SetEnabled(&button->GetGameObject());
            } else {
                Utils::SetDisabled(&button->GetGameObject());
            }
            if (engine::Text* label = button->TextField()) {
                label->SetColor(available ? watchTextActive : watchTextInactive);
            }
        }
    }
    // A second flag tracks what was logged. It starts as false, so an advert ready at the first
    // check is logged once; readiness going true, true, false, true over four checks logs at the
    // first and the fourth.
    if (_lastAdWasActive == _wasAdvert) {
        return;
    }
    // Updated on the way down too, or the next time an advert became ready would go unlogged.
    _wasAdvert = _lastAdWasActive;
    const std::shared_ptr<UserPartnersPoint> partner = _persAward != nullptr ? _persAward->PartnerPoint() : nullptr;
    if (_wasAdvert && partner != nullptr) {
        ServerLogs::OnAdvertSeen(AdvertPointIdOf(*partner));
    }
}

void PersAdvertRewardPanel::OnWatch()
{
    PlayAdvertPersClick();
    // Uses the state from the last check rather than asking again, so the outcome matches the
    // button the player saw.
    if (_lastAdWasActive) {
        if (_persAward != nullptr) {
            _persAward->GetReward();
        }
    } else if (ButtonText* button = watchAd.Get(); button != nullptr && Game::HUD) {
        // On the HUD: the panel and its button go at once.
        Utils::ShowFloatingText(
            Game::HUD->GetTransform(), Utils::Localize("no_reward_text"), button->GetTransform().Position());
    }
    // Closing comes last, since the code above still reads the panel's button and character.
    VariablePanelLoader::CloseThroughHost(*this);
}

void PersAdvertRewardPanel::OnDelete()
{
    PlayAdvertPersClick();
    if (_persAward != nullptr) {
        _persAward->Remove();
    }
    VariablePanelLoader::CloseThroughHost(*this);
}

void PersAdvertRewardPanel::MoveToObject()
{
    ::MapObject* character = MapObject();
    // A character that isn't on a map leaves the view where it is.
    if (character == nullptr || character->Container() == nullptr) {
        return;
    }
    if (IsoViewPort* viewPort = character->Container()->ViewPort.Get()) {
        viewPort->MoveTo(character, AdvertPersMoveSeconds, MapTouchController::ZOOM(), BesideAdvertPers).Done();
    }
}

std::optional<ServerLogsParams> PersAdvertRewardPanel::LogParams() const
{
    std::optional<ServerLogsParams> params = UiPanelBase::LogParams();
    const std::shared_ptr<UserPartnersPoint> partner = _persAward != nullptr ? _persAward->PartnerPoint() : nullptr;
    // Adds the reward only when the base supplied parameters; otherwise the result stays empty.
    if (params && partner != nullptr) {
        params->AddReward(partner->RewardItems);
    }
    return params;
}

void PersAdvertRewardPanel::OnDestroy()
{
    // The timer and the clicks call back through a plain this, so both must end before the panel
    // does.
    _watchCheck.Dispose();
    _clicks.Dispose();
    UiPanelBase::OnDestroy();
}
