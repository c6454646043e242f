/*
 * Shows the telegram count while telegrams fly to the HUD, driven by the drop events of the
 * player's items instead of OnUpdate. A drop's start switches the view on and forces it to the
 * front; its finish refreshes the views and starts a delay that switches it off. Init connects the
 * events, and OnDestroy must disconnect them and stop the delay, because those callbacks hold a
 * plain this.
 */
#include "UI/HUD/HudTaskIndicatorViewEstatePostmanTelegram.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/HudTaskIndicator.h"
#include "UI/IconPlacer.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace {


std::shared_ptr<Item> TelegramItem()
{
    // Null while the static data is not there; both callers test for it.
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->EstateTelegram() : nullptr;
}

} // namespace

std::string HudTaskIndicatorViewEstatePostmanTelegram::ProgressText() const
{
    // A plain count without a maximum: the base class's progress and gain fields play no part
    // here, and missing data reads as "0".
    const auto item = TelegramItem();
    if (item == nullptr || Game::User == nullptr || Game::User->Items == nullptr) {
        return "0";
    }
    return std::to_string(Game::User->Items->GetCountFromAreaAndMain(item->Id, false, Areas::FARM));
}

void HudTaskIndicatorViewEstatePostmanTelegram::Init(HudTaskIndicator& indicator)
{
    // Old subscriptions go first, so a repeated Init does not handle each drop twice.
    Unsubscribe();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        UserItems& items = *Game::User->Items;
        _dropSubs.push_back(items.OnDropStartEvent.Subscribe([this](const ItemCount& count) { OnDropStart(count); }));
        _dropSubs.push_back(items.OnDropFinishEvent.Subscribe([this](const ItemCount& count) { OnDropFinish(count); }));
    }
    if (const auto item = TelegramItem(); item != nullptr && taskImage) {
        IconPlacer::LoadItemImage(taskImage.Get(), *item).Done();
    }
    HudTaskIndicatorView::Init(indicator);
}

engine::Vector3 HudTaskIndicatorViewEstatePostmanTelegram::DropTargetPosition() const
{
    const engine::Transform& transform = taskImage ? taskImage->GetTransform() : GetTransform();
    engine::Vector3 position = transform.Position();
    // An icon at x 2.0 gives a target at x 1.5; y and z stay as they are. Without an icon the
    // view's own position is the base.
    position.x -= DROP_TARGET_SHIFT;
    return position;
}

void HudTaskIndicatorViewEstatePostmanTelegram::OnDestroy()
{
    Unsubscribe();
    _hideDelay.Kill();
}

void HudTaskIndicatorViewEstatePostmanTelegram::Unsubscribe()
{
    for (auto& sub : _dropSubs) {
        sub.Dispose();
    }
    _dropSubs.clear();
}

bool HudTaskIndicatorViewEstatePostmanTelegram::IsTelegram(const ItemCount& itemCount)
{
    const auto item = itemCount.GetItem();
    // Compared by model id, so the test does not need the static item table.
    return item != nullptr && item->ModelId == Item::ESTATE_TELEGRAM;
}

void HudTaskIndicatorViewEstatePostmanTelegram::OnDropStart(const ItemCount& itemCount)
{
    if (!IsTelegram(itemCount) || _indicator == nullptr) {
        return;
    }
    // A telegram still to land keeps the view up.
    _hideDelay.Kill();
    // The state must be set before UpdateViews, so that the view already counts as having
    // something to show when it is forced to the front.
    SetState(STATE_SHOW);
    MakeDirty();
    _indicator->UpdateViews(false);
    _indicator->ForceShowView(*this);
}

void HudTaskIndicatorViewEstatePostmanTelegram::OnDropFinish(const ItemCount& itemCount)
{
    if (!IsTelegram(itemCount) || _indicator == nullptr) {
        return;
    }
    _indicator->UpdateViews(false);
    // Each landing restarts the wait: with landings at 0 s and 1 s the first delay is dropped and
    // the view hides at 2.5 s, not 1.5 s.
    _hideDelay.Kill();
    _hideDelay = engine::Sequence::Create()
                     .AppendInterval(WAIT_BEFORE_HIDE)
                     .AppendCallback([this] {
                         SetState(STATE_HIDE);
                         MakeDirty();
                         if (_indicator != nullptr) {
                             _indicator->UpdateViews(false);
                         }
                     })
                     .SetLink(LifeToken())
                     .Play();
}
