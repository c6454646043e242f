/*
 * Draws one row of the farmer pass list, which is either a threshold with its prize, token count
 * and three-part progress bar or the closing row with the season's door, and carries out the claim
 * when its button is pressed. Awake binds the layout nodes once; SetData then gives the row a
 * threshold and picks up the current offer and window, and Refresh redraws from those, so a reused
 * row needs SetData before anything else. A claim runs through Open: the offer's answer, the
 * redraw, the window of received items, then the flight of entities and the tutorials. Answers
 * arrive later, so callbacks hold a handle to the row and check it before touching it. The
 * flight's input lock, the tween and the copied shop button outlive single calls and are released
 * in OnDestroy.
 */
#include "UI/Screens/FarmerPass/FarmerPassItemView.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/FarmerPass/FarmerPassSeason.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "Tutors/TutorZoo.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/Hints/FPPrizeHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayOrMovingClose.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudButtonCopy.h"
#include "UI/HUD/HudContent.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassPremiumThresholdsWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassPremiumWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassScenery.h"
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using ThresholdPtr = std::shared_ptr<UserOfferFarmerPassThreshold>;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

engine::RectTransform* RectAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

// A missing node counts as zero width, which Awake reads as "not measurable".
float WidthOf(const engine::Handle<engine::RectTransform>& rect)
{
    return rect ? rect->LocalRect().width : 0.0f;
}

// Fills grow from their left edge: the width shown is the share of the full one.
void ShowFill(const engine::Handle<engine::RectTransform>& rect, float share)
{
    if (engine::RectTransform* fill = rect.Get()) {
        engine::Vector3 scale = fill->LocalScale();
        scale.x = share;
        fill->SetLocalScale(scale);
    }
}

void SetShown(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void SetGrey(engine::GameObject* node, bool grey)
{
    if (node != nullptr) {
        Utils::SetEnabled(node, !grey);
    }
}

// Looks up by consecutive id, so the row before the first threshold, or any gap in the ids, gives
// null and the callers choose their own end-of-list rule.
ThresholdPtr Neighbour(const UserOfferFarmerPass& pass, int id)
{
    const auto found = pass.thresholds.find(id);
    return found != pass.thresholds.end() ? found->second : nullptr;
}

// The known item is passed as a pointer to an Items getter, so one null check covers static data
// that is not loaded and an item the catalogue lacks; both give false.
bool IsItem(const ItemCount& count, std::shared_ptr<Item> (Items::*known)() const)
{
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const auto item = items != nullptr ? (*items.*known)() : nullptr;
    return item != nullptr && count.ItemId == item->Id;
}

TutorFarmerPass* PassTutorials()
{
    TutorController* tutor = Game::Tutor();
    return tutor != nullptr ? tutor->FarmerPass.get() : nullptr;
}

TutorZoo* ZooTutorials()
{
    TutorController* tutor = Game::Tutor();
    return tutor != nullptr ? &tutor->Zoo() : nullptr;
}

} // namespace

void FarmerPassItemView::Attach(engine::GameObject& root) { root.AddComponent<FarmerPassItemView>(); }

// Share of a half bar that is filled, clamped to 0..1: a value of 2 over a span of 5 gives 0.4,
// and -2 over 5 gives 0. Two thresholds with equal token needs make the span zero; the division is
// then skipped and the bar is simply full from zero upwards and empty below.
float FarmerPassItemView::HalfBarShare(float value, float span)
{
    if (!(span > 0.0f)) {
        return value >= 0.0f ? 1.0f : 0.0f;
    }
    return Clamp01(value / span);
}

void FarmerPassItemView::Awake()
{
    Bind();
    // The centre piece is measured in units of the left bar, because SetProgress and MakeAnim run
    // over one scale on which the left bar is 1 long. If either width is zero the field keeps its
    // initial value.
    const float left = WidthOf(ProgressLeft);
    const float centre = WidthOf(ProgressCenterFill);
    if (left > 0.0f && centre > 0.0f) {
        progCenterPercent = centre / left;
    }
}

void FarmerPassItemView::Bind()
{
    engine::GameObject& root = GetGameObject();
    BottImage = {WindowLayout::ImageAt(root, "BottImage0"), WindowLayout::ImageAt(root, "BottImage1")};
    GrndDekor = {WindowLayout::ImageAt(root, "GrndDekor0"), WindowLayout::ImageAt(root, "GrndDekor1")};
    Hint = WindowLayout::ImageAt(root, "Hint");
    RewardPrefab = WindowLayout::ImageAt(root, "RewardPrefab");
    DoorBack = WindowLayout::ImageAt(root, "DoorBack");
    Door = WindowLayout::ImageAt(root, "Door");
    PrizeToken = RectAt(root, "PrizeToken");
    PrizePremium = RectAt(root, "PrizePremium");
    Progress = RectAt(root, "Progress");
    ProgressBack = RectAt(root, "ProgressBack");
    ProgressLeft = RectAt(root, "ProgressLeft");
    ProgressCenterFill = RectAt(root, "ProgressCenterFill");
    ProgressRight = RectAt(root, "ProgressRight");
    Galka = WindowLayout::Node(root, "Galka");
    Lock = WindowLayout::Node(root, "Lock");
    TokenCnt = WindowLayout::TextAt(root, "TokenCnt");
    Btn = WindowLayout::ButtonAt(root, "Btn");
    GreenBtn = WindowLayout::Node(root, "GreenBtn");
    TextBtn = WindowLayout::Node(root, "TextBtn");
    Anim = root.GetComponent<engine::Animator>();
    // The prefab node serves only as a template: RefreshPrize copies its size to each picture it
    // creates, so it must stay bound although it is hidden.
    if (RewardPrefab) {
        RewardPrefab->GetGameObject().SetActive(false);
    }
    TokenBox = WindowLayout::Node(root, "box");
    if (engine::GameObject* lock = Lock.Get()) {
        IconPlacer::LoadOrStandIn(lock->GetComponent<engine::Image>(), LOCK_PICTURE,
            IconStandIn::SpriteOf(LOCK_KIND, Game::Localize("fp_premium_title"), LOCK_KIND)).Done();
    }
}

void FarmerPassItemView::OnDestroy()
{
    // The tween's finish handler is also hooked to its kill, so stopping it settles the promise
    // MakeAnim returned instead of leaving its caller waiting.
    countTween.Kill();
    _flight.Dispose();
    HideShopButtonCopy();
    // The flight's interval dies with the row: a row closed mid-flight must not keep input locked.
    if (_flightLocked && Game::Locker != nullptr) {
        Game::Locker->Unlock(ENTITY_FLIGHT_LOCK_KEY);
    }
    _flightLocked = false;
}

void FarmerPassItemView::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    // The cast is unchecked: whatever fills the list must pass a UserOfferFarmerPassThreshold or
    // null. With null, or with no offer, the row returns early and keeps the picture it had.
    threshold = std::static_pointer_cast<UserOfferFarmerPassThreshold>(data);
    offer = UserOfferFarmerPass::getOfferFarmerPass();
    WindowsController* windows = Game::Windows();
    fpwindow = windows != nullptr ? windows->GetOpenWindow<FarmerPassWindow>() : nullptr;
    needEntity = false;
    if (threshold == nullptr || offer == nullptr) {
        return;
    }
    // The folder must be known before Refresh, since the closing row loads its door picture from
    // it.
    url = "img/fp/" + std::to_string(offer->Id) + "/";
    for (const auto& image : BottImage) {
        if (image) {
            FarmerPassScenery::LoadOrHide(image.Get(), url + "FP_layer1");
        }
    }
    for (const auto& image : GrndDekor) {
        // A draw of 0 means no new decoration for this image; other values pick the numbered
        // ground picture of the season.
        const int k = engine::Random::Index(offer->GroundObjCount + 1);
        if (image && k > 0) {
            FarmerPassScenery::LoadOrHide(image.Get(), url + "FP_ground" + std::to_string(k));
            image->GetGameObject().SetActive(true);
        }
    }
    Refresh();
    DrawDoor();
}

// While the window plays its progress animation, the rows keep to the token count that animation
// last reached, so a redraw in the middle does not jump ahead to the real total.
int FarmerPassItemView::CurrentTokens() const
{
    if (fpwindow && fpwindow->IsAnim() && offer != nullptr) {
        return offer->wasLastAnimTokens;
    }
    return UserOfferFarmerPass::TokenCount();
}

bool FarmerPassItemView::canOpenByPremium() const
{
    return threshold != nullptr && (!threshold->Premium || (offer != nullptr && offer->premiumBought));
}

engine::RectTransform* FarmerPassItemView::PrizePoint() const
{
    return threshold != nullptr && threshold->Premium ? PrizePremium.Get() : PrizeToken.Get();
}

// A chest type of zero or more marks a chest, whose picture is named by the threshold type.
// Otherwise the first item alone stands for the whole prize, and an empty path means there is
// nothing to draw.
std::string FarmerPassItemView::PrizePicturePath() const
{
    if (threshold->СhestType >= 0) {
        return "img/fp/" + threshold->ThresholdType;
    }
    if (threshold->Items.empty()) {
        return {};
    }
    const auto item = threshold->Items.front().GetItem();
    return item != nullptr ? item->Icon() : std::string();
}

void FarmerPassItemView::Refresh()
{
    if (threshold == nullptr || offer == nullptr) {
        return;
    }
    const int tokens = CurrentTokens();
    // Hidden up front for both kinds of row; RefreshBars turns it on again only for a threshold
    // that has ended.
    SetShown(Galka.Get(), false);
    if (threshold->Id == END_ROW_ID) {
        RefreshEndRow(tokens);
        return;
    }
    SetShown(Hint ? &Hint->GetGameObject() : nullptr, true);
    SetShown(DoorBack ? &DoorBack->GetGameObject() : nullptr, false);
    SetShown(TokenBox.Get(), true);
    // The prize comes before the hint, because SetupHint moves the hint under the same prize point
    // and it has to lie over the picture to catch the pointer.
    RefreshPrize();
    SetupHint();
    if (TokenCnt) {
        TokenCnt->SetText(std::to_string(threshold->NeedTokens));
    }
    RefreshBars(tokens);
    const bool locked = threshold->Premium && !offer->premiumBought;
    // The lock's visibility is set before LockUp, which raises the lock only when it is active.
    SetShown(Lock.Get(), locked);
    if (locked) {
        LockUp();
    }
    // A negative count tells showButton to ask the threshold itself whether it can be opened.
    showButton(-1);
}

void FarmerPassItemView::RefreshEndRow(int tokens)
{
    SetShown(Hint ? &Hint->GetGameObject() : nullptr, false);
    // The end has no prize and no count: only the next season's door, when there is one.
    const auto* seasons = Game::Static != nullptr ? Game::Static->FarmerPass.get() : nullptr;
    // Season ids are taken as consecutive: after season 3 the door shows only if the catalogue
    // holds season 4.
    const bool nextSeason = seasons != nullptr && offer->Season != nullptr
        && seasons->getSeasonById(offer->Season->Id + 1) != nullptr;
    SetShown(PrizeToken ? &PrizeToken->GetGameObject() : nullptr, false);
    SetShown(PrizePremium ? &PrizePremium->GetGameObject() : nullptr, nextSeason);
    SetShown(TokenBox.Get(), false);
    if (engine::Image* back = DoorBack.Get()) {
        back->GetGameObject().SetActive(true);
        // Without a next season the door's backing stays active but fully transparent. White
        // restores it on a row that was transparent before.
        back->SetColor(nextSeason ? engine::Color::White() : engine::Color{1, 1, 1, 0});
        if (nextSeason) {
            IconPlacer::LoadOrStandIn(back, url + "FP_door",
                IconStandIn::PortraitOf(DOOR_KIND, Game::Localize("fp_next_season"), DOOR_KIND)).Done();
        }
        // The backing becomes a child of the premium prize point, which is why RefreshPrize spares
        // it when it clears that point's children.
        if (PrizePremium) {
            back->GetGameObject().SetParent(&PrizePremium->GetGameObject(), false);
            back->GetTransform().SetLocalPosition({});
        }
    }
    // The closing row has no partial fill: its bar is empty until the tokens reach the season's
    // maximum and full from then on.
    if (tokens < offer->maxTokens) {
        SetFills(0, 0, 0);
        SetState(STATE_BELOW);
    } else {
        SetFills(1, 1, 1);
        SetState(STATE_DONE);
    }
    if (TokenCnt) {
        TokenCnt->SetText({});
    }
}

// Apart from chests this needs at least one item that resolves, as it dereferences the first one.
// RefreshPrize guarantees that by leaving on an empty path before it calls here.
engine::Sprite FarmerPassItemView::PrizeStandIn() const
{
    if (threshold->СhestType >= 0) {
        // Chests differ only by name until they have pictures: the tile spells it out.
        return IconStandIn::PortraitOf(CHEST_KIND, threshold->getChestTitle(), threshold->ThresholdType);
    }
    const auto item = threshold->Items.front().GetItem();
    return ItemsIconFactory::StandInFor(*item);
}

void FarmerPassItemView::RefreshPrize()
{
    engine::RectTransform* point = PrizePoint();
    // A threshold's prize has one place: the other one is not a slot to fill.
    for (engine::RectTransform* place : {PrizePremium.Get(), PrizeToken.Get()}) {
        SetShown(place != nullptr ? &place->GetGameObject() : nullptr, place == point);
    }
    const std::string path = PrizePicturePath();
    // The picture is reused only if it shows the same path and already hangs under the right prize
    // point; a row that switches between free and premium needs a new one even for the same item.
    const bool keepPicture = lastRewardImage && path == _lastRewardItemName && point != nullptr
        && lastRewardImage->GetGameObject().Parent() == &point->GetGameObject();
    if (!keepPicture && lastRewardImage) {
        engine::Object::Destroy(&lastRewardImage->GetGameObject());
        lastRewardImage = nullptr;
    }
    // A different entity, including a change to or from none, empties both prize points. The hint
    // and the door's backing live there too but belong to the row, so they are kept.
    if (threshold->Entity != prevEntity) {
        for (engine::RectTransform* place : {PrizePremium.Get(), PrizeToken.Get()}) {
            for (engine::GameObject* child : place != nullptr ? place->GetGameObject().Children() : std::vector<engine::GameObject*>{}) {
                if (!(Hint && child == &Hint->GetGameObject()) && !(DoorBack && child == &DoorBack->GetGameObject())) {
                    engine::Object::Destroy(child);
                }
            }
        }
        prevEntityObject = nullptr;
    }
    // Must be compared before prevEntity is overwritten on the next line, otherwise it would
    // always be true.
    const bool sameEntity = threshold->Entity == prevEntity;
    prevEntity = threshold->Entity;
    if (point == nullptr) {
        return;
    }
    if (threshold->Entity != nullptr) {
        // An entity replaces the item picture, so the remembered path is dropped and cannot match
        // a later item by accident.
        _lastRewardItemName.clear();
        needEntity = true;
        if (sameEntity && prevEntityObject) {
            SetGrey(prevEntityObject.Get(), threshold->End);
            return;
        }
        engine::Handle<FarmerPassItemView> self(this);
        engine::Handle<engine::RectTransform> place(point);
        const auto entity = threshold->Entity;
        IconPlacer::InstantiateEntityIconInsideRect(*point, entity.get(), 1, 5).Done([self, place, entity](const engine::Handle<engine::GameObject>& icon) {
            FarmerPassItemView* row = self.Get();
            // The icon may arrive after the row was destroyed or given another threshold. It is
            // kept only if the row still wants this very entity; otherwise it is destroyed here,
            // as nobody else holds it.
            if (row == nullptr || !place || row->threshold == nullptr || row->threshold->Entity != entity) {
                if (icon) {
                    engine::Object::Destroy(icon.Get());
                }
                return;
            }
            SetGrey(icon.Get(), row->threshold->End);
            row->prevEntityObject = icon;
            // The icon was added after Refresh had ordered the children, so hint and lock are
            // raised above it once more.
            row->LockUp();
        });
        return;
    }
    if (keepPicture) {
        SetGrey(&lastRewardImage->GetGameObject(), threshold->End);
        return;
    }
    if (path.empty() || !RewardPrefab) {
        return;
    }
    engine::GameObject& copy = engine::GameObject::Create("reward", &point->GetGameObject());
    auto& rect = engine::RectTransform::Ensure(copy);
    rect.SetSizeDelta(RewardPrefab->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta());
    auto& picture = copy.AddComponent<engine::Image>();
    lastRewardImage = &picture;
    _lastRewardItemName = path;
    // The grey state is copied now and applied when the load ends, to the picture this call
    // created; the handle covers a picture destroyed in the meantime.
    const bool grey = threshold->End;
    IconPlacer::LoadOrStandIn(&picture, path, PrizeStandIn()).Done([image = engine::Handle<engine::Image>(&picture), grey](const std::optional<engine::Sprite>&) {
        if (image) {
            SetGrey(&image->GetGameObject(), grey);
        }
    });
}

void FarmerPassItemView::SetupHint()
{
    engine::Image* hint = Hint.Get();
    engine::RectTransform* point = PrizePoint();
    if (hint == nullptr || point == nullptr) {
        return;
    }
    // The tip keeps its own reference to this threshold, so a row that is reused must pass here
    // again to show the new prize. Refresh does so for every row but the closing one.
    const auto shown = threshold;
    HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayOrMovingClose, FPPrizeHint>(
        "FPPrizeHint", hint->GetGameObject(), [shown](FPPrizeHint& tip) { tip.SetData(shown); });
    hint->GetGameObject().SetParent(&point->GetGameObject(), false);
    hint->GetTransform().SetLocalPosition({});
    // Zero alpha hides the hint's image while its object stays active as the pointer area over the
    // prize.
    hint->SetColor(engine::Color{1, 1, 1, 0});
}

// The stretch between two thresholds is shared: its first half is the earlier row's right bar, its
// second half the later row's left bar. With needs of 10, 20 and 40, holding 17 fills the left bar
// of the 20 row to (17 - 10 - 5) / 5 = 0.4; holding 25 fills its left and centre and the right bar
// to (25 - 20) / 10 = 0.5.
void FarmerPassItemView::RefreshBars(int tokens)
{
    const float need = static_cast<float>(threshold->NeedTokens);
    const float held = static_cast<float>(tokens);
    if (threshold->End) {
        SetState(STATE_DONE);
        SetShown(Galka.Get(), true);
    } else {
        SetState(threshold->NeedTokens <= tokens ? STATE_REACHED : STATE_BELOW);
    }
    // An ended threshold shows its centre full whatever the token count is now.
    const float centre = threshold->End || threshold->NeedTokens <= tokens ? 1.0f : 0.0f;
    const auto prev = Neighbour(*offer, threshold->Id - 1);
    const auto next = Neighbour(*offer, threshold->Id + 1);
    if (tokens < threshold->NeedTokens) {
        float left = 0;
        if (prev != nullptr) {
            const float half = (need - static_cast<float>(prev->NeedTokens)) / 2;
            left = HalfBarShare(held - static_cast<float>(prev->NeedTokens) - half, half);
        } else {
            // The first threshold has no row before it to draw the first half, so its left bar
            // covers the whole way from zero.
            left = HalfBarShare(held, need);
        }
        SetFills(left, centre, 0);
        return;
    }
    // With no following threshold there is nothing left to measure, and the right bar is full once
    // this one is reached.
    const float right = next != nullptr ? HalfBarShare(held - need, (static_cast<float>(next->NeedTokens) - need) / 2) : 1.0f;
    SetFills(1, centre, right);
}

// The order matters: the hint is moved last and then the lock, so the lock ends above the hint
// where they share a parent.
void FarmerPassItemView::LockUp()
{
    if (Hint) {
        Hint->GetGameObject().SetAsLastSibling();
    }
    if (Lock && Lock->ActiveSelf()) {
        Lock->SetAsLastSibling();
    }
}

// A count of zero or more is compared with the threshold's need, which lets a caller preview the
// button for a given total; a negative one uses the threshold's own test. Either way the button
// also needs the premium right, an unclaimed threshold and a row that is not the closing one.
void FarmerPassItemView::showButton(int byCount)
{
    if (threshold == nullptr) {
        return;
    }
    const bool reached = byCount >= 0 ? threshold->NeedTokens <= byCount : threshold->canOpenThreshold();
    const bool offered = reached && canOpenByPremium() && !threshold->End && threshold->Id != END_ROW_ID;
    if (offered && Btn) {
        Btn->SetText(Game::Localize("take_it"));
        // Refresh runs many times on one row, so the old subscription is removed first; otherwise
        // one press would call Open several times.
        Btn->onClick().Clear();
        engine::Handle<FarmerPassItemView> self(this);
        Btn->onClick().Subscribe([self](engine::Unit) {
            if (FarmerPassItemView* row = self.Get()) {
                row->Open().Done();
            }
        });
    }
    SetShown(GreenBtn.Get(), offered);
    SetShown(TextBtn.Get(), offered);
    // When the layout has neither of the two button nodes, the button's own object is switched
    // instead.
    if (Btn && !GreenBtn && !TextBtn) {
        Btn->GetGameObject().SetActive(offered);
    }
}

// Changes only the animator state; the button nodes keep the visibility showButton gave them.
void FarmerPassItemView::HideButton() { SetState(STATE_DONE); }

// Returns an already resolved promise, so in Open only the claim's answer is really waited for.
engine::Promise<void> FarmerPassItemView::AnimChest()
{
    SetState(STATE_DONE);
    return engine::Promise<void>::Resolved();
}

void FarmerPassItemView::SetState(int state)
{
    _state = state;
    if (Anim) {
        Anim->SetInteger("state", state);
    }
}

void FarmerPassItemView::SetFills(float left, float center, float right)
{
    _fills = {Clamp01(left), Clamp01(center), Clamp01(right)};
    ShowFill(ProgressLeft, _fills[0]);
    ShowFill(ProgressCenterFill, _fills[1]);
    ShowFill(ProgressRight, _fills[2]);
}

// One number drives all three bars: 0 to 1 is the left, the next c the centre, and the rest the
// right. With c = 0.5, a progress of 1.25 gives a full left, a half centre and an empty right, and
// 1.75 gives left and centre full and the right at 0.25. SetFills clamps the parts that fall
// outside their range.
void FarmerPassItemView::SetProgress(float progress)
{
    const bool reachedBefore = threshold != nullptr && threshold->Id != END_ROW_ID && offer != nullptr
        && threshold->NeedTokens <= offer->wasLastAnimTokens;
    SetState(progress < 1 ? STATE_BELOW : (reachedBefore ? STATE_REACHED : STATE_DONE));
    const float c = progCenterPercent;
    SetFills(progress, c > 0 ? (progress - 1) / c : (progress >= 1 ? 1.0f : 0.0f), progress - 1 - c);
}

// The arguments count the left and right bars as 1 each and leave out the centre, which is added
// here. With a centre of 0.5, from 0.5 to 1.5 on a threshold that can be opened becomes 0.5 to
// 2.0, a run of 1.5 at PROGRESSBAR_SPEED per second. An empty or backward range resolves at once
// and draws nothing.
engine::Promise<void> FarmerPassItemView::MakeAnim(float from, float to)
{
    if (from >= to) {
        return engine::Promise<void>::Resolved();
    }
    if (from >= 1) {
        from += progCenterPercent;
    }
    if (threshold != nullptr && threshold->canOpenThreshold()) {
        to += progCenterPercent;
    }
    SetProgress(from);
    countTween.Kill();
    engine::Promise<void> done;
    // The running value is shared by the tween's getter and setter, which go on being called after
    // this function has returned.
    auto value = std::make_shared<float>(from);
    engine::Handle<FarmerPassItemView> self(this);
    // Hooked to completion and to the kill of both the tween and its sequence, so it can run more
    // than once; the pending check keeps the promise from being resolved twice. An interrupted run
    // jumps to its end value.
    auto finish = [self, done, to]() mutable {
        if (FarmerPassItemView* row = self.Get()) {
            row->SetProgress(to);
        }
        if (done.IsPending()) {
            done.Resolve();
        }
    };
    engine::Tween tween = engine::Tween::To([value] { return *value; },
        [value, self](float now) {
            *value = now;
            if (FarmerPassItemView* row = self.Get()) {
                row->SetProgress(now);
            }
        },
        to, (to - from) / PROGRESSBAR_SPEED);
    tween.SetEase(engine::Ease::Linear).OnComplete(finish).OnKill(finish);
    countTween = engine::Sequence::Create().Append(tween);
    // The link ties the sequence to the row's lifetime.
    countTween.SetLink(LifeToken()).OnKill(finish);
    return done;
}

void FarmerPassItemView::DrawDoor()
{
    if (threshold == nullptr || threshold->Id != END_ROW_ID) {
        // A row the scroll view reuses after the end keeps no door of it.
        SetShown(DoorBack ? &DoorBack->GetGameObject() : nullptr, false);
        SetShown(Door ? &Door->GetGameObject() : nullptr, false);
        return;
    }
    engine::Image* door = Door.Get();
    if (door == nullptr) {
        return;
    }
    IconPlacer::LoadOrStandIn(
        door, "img/fp/FP_door", IconStandIn::PortraitOf(DOOR_KIND, Game::Localize("fp_season_end"), DOOR_KIND)).Done();
    door->GetGameObject().SetActive(true);
    // A door the layout marks as a button takes the pass's own click.
    if (door->GetGameObject().GetComponent<engine::Button>() == nullptr) {
        return;
    }
    BasicButton* button = WindowLayout::BasicButtonAt(GetGameObject(), "Door");
    button->onClick().Clear();
    button->onClick().Subscribe([](engine::Unit) {
        // Offer and window are looked up at the moment of the click, not captured, as either may
        // have changed since the row was drawn.
        const auto pass = UserOfferFarmerPass::getOfferFarmerPass();
        WindowsController* windows = Game::Windows();
        FarmerPassWindow* open = windows != nullptr ? windows->GetOpenWindow<FarmerPassWindow>() : nullptr;
        // The pass's own confirmation needs its window open and the maximum of tokens held; in all
        // other cases the click leads to the entry window.
        if (open == nullptr || pass == nullptr || !pass->haveMaxTokens()) {
            FarmerPassEnterWindow::Of().Done();
            return;
        }
        // Read before onOkClick, so the window that follows depends on whether premium was owned
        // at the click.
        const bool premium = pass->premiumBought;
        open->onOkClick(premium).Done([premium] {
            if (premium) {
                FarmerPassEnterWindow::Of().Done();
            } else {
                FarmerPassPremiumThresholdsWindow::Of().value_or(engine::Promise<void>::Resolved()).Done();
            }
        });
    });
}

engine::Promise<void> FarmerPassItemView::Open()
{
    if (threshold == nullptr || offer == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // A premium prize without the premium pass claims nothing: it opens the offer to buy, whose
    // callback redraws the pass window if that is still open.
    if (threshold->Premium && !offer->premiumBought) {
        FarmerPassPremiumWindow::Of([] {
            WindowsController* windows = Game::Windows();
            if (FarmerPassWindow* open = windows != nullptr ? windows->GetOpenWindow<FarmerPassWindow>() : nullptr) {
                open->Refresh();
            }
        });
        return engine::Promise<void>::Resolved();
    }
    using Claimed = UserOfferFarmerPass::Claimed;
    // A threshold that has ended or cannot be opened yet sends no claim and goes on with an empty
    // answer, so the steps below are the same for both cases.
    engine::Promise<Claimed> claim = !threshold->End && threshold->canOpenThreshold()
        ? offer->openThreshold(threshold)
        : engine::Promise<Claimed>::Resolved(Claimed{});
    engine::Handle<FarmerPassItemView> self(this);
    // The answer is kept aside rather than the claim captured by its own chain: a claim that is
    // never answered would otherwise keep the whole chain alive.
    auto claimed = std::make_shared<Claimed>();
    engine::Promise<void> answered = claim.Then([claimed](const Claimed& answer) { *claimed = answer; });
    // AnimChest is called while this list is built, so the row shows the done state while the
    // answer is still on its way; Refresh afterwards sets the state from the threshold's data.
    return engine::Promise<void>::All({answered, AnimChest()})
        .Then([self, claimed] {
            FarmerPassItemView* row = self.Get();
            if (row != nullptr) {
                row->Refresh();
            }
            // Each half of the answer is optional, and a missing one is treated as an empty list.
            const std::vector<ItemCount> items = claimed->first.value_or(std::vector<ItemCount>{});
            const auto entities = claimed->second.value_or(std::vector<std::shared_ptr<Entity>>{});
            return YouGotItemsWindow::Of(items, YouGotItemsWindow::TYPE_GOT, nullptr, nullptr, nullptr, std::nullopt, true, true)
                .Then([self, items, entities] {
                    if (FarmerPassItemView* shown = self.Get()) {
                        // The flight starts first but reads _tutorialStarted only when its
                        // interval fires, by which time TellTutorials has set it.
                        shown->FlyEntities(entities);
                        shown->TellTutorials(items);
                    }
                });
        });
}

void FarmerPassItemView::FlyEntities(const std::vector<std::shared_ptr<Entity>>& entities)
{
    if (entities.empty()) {
        return;
    }
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(ENTITY_FLIGHT_LOCK_KEY);
        // Remembers that this row holds the lock, so that either the end of the flight or
        // OnDestroy releases it, and not both.
        _flightLocked = true;
    }
    ShowShopButtonCopy();
    if (DropController* drops = DropController::Instance()) {
        // Entities start from the premium prize point, or from the row itself when the layout
        // lacks one.
        const engine::Vector3 from = PrizePremium ? PrizePremium->Position() : GetTransform().Position();
        drops->DropEntities(entities, from, true);
    }
    _flight.Dispose();
    engine::Handle<FarmerPassItemView> self(this);
    _flight = engine::FrameStreams::Interval(ENTITY_FLIGHT_SECONDS, [self] {
        FarmerPassItemView* row = self.Get();
        if (row == nullptr) {
            return;
        }
        if (row->_flightLocked && Game::Locker != nullptr) {
            Game::Locker->Unlock(ENTITY_FLIGHT_LOCK_KEY);
        }
        row->_flightLocked = false;
        row->HideShopButtonCopy();
        TutorZoo* zoo = ZooTutorials();
        // The zoo decor tutorial waits for the landing and is skipped if this claim already
        // started another tutorial, so that two do not run together.
        if (row->threshold != nullptr && row->threshold->Entity != nullptr && !row->_tutorialStarted && zoo != nullptr
            && !zoo->IsZooDecorTutorComplete()) {
            zoo->OnFPDecorObtain().Done();
        }
        // The stream is an interval and would fire again; disposing it after the first tick makes
        // it a single delay.
        row->_flight.Dispose();
    });
}

void FarmerPassItemView::ShowShopButtonCopy()
{
    // Removing the earlier copy first keeps at most one per row, also when a second flight begins
    // before the first has ended.
    HideShopButtonCopy();
    HudContent* hud = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    engine::GameObject* shop = hud != nullptr ? hud->shopButton.Get() : nullptr;
    WindowsController* windows = Game::Windows();
    FarmerPassWindow* window = windows != nullptr ? windows->GetOpenWindow<FarmerPassWindow>() : nullptr;
    if (shop == nullptr || window == nullptr) {
        return;
    }
    engine::GameObject& copy = HudButtonCopy::Make(*shop, window->GetGameObject());
    // As the last child of the pass window the copy is drawn over the window's other content.
    copy.SetAsLastSibling();
    _shopButtonCopy = &copy;
}

void FarmerPassItemView::HideShopButtonCopy()
{
    if (_shopButtonCopy) {
        engine::Object::Destroy(_shopButtonCopy.Get());
    }
    _shopButtonCopy = nullptr;
}

void FarmerPassItemView::TellTutorials(const std::vector<ItemCount>& items)
{
    // Cleared for each claim, so the result of an earlier one cannot hold back the decor tutorial.
    _tutorialStarted = false;
    TutorFarmerPass* pass = PassTutorials();
    // The first token or double token in the list decides and ends the search, so a prize that
    // contains either never reaches the zoo and museum checks below.
    for (const ItemCount& item : items) {
        if (IsItem(item, &Items::FPToken)) {
            _tutorialStarted = pass != nullptr && pass->OnFPTokenObtain(false);
            return;
        }
        if (IsItem(item, &Items::FPDoubleToken)) {
            if (pass != nullptr) {
                pass->OnFPDoubleTokenObtain().Done();
                _tutorialStarted = true;
            }
            return;
        }
    }
    if (threshold == nullptr) {
        return;
    }
    TutorZoo* zoo = ZooTutorials();
    // A zoo prize does not fall through to the museum check, even when the zoo tutorial declines
    // its collection.
    if (threshold->isPrizeForZoo()) {
        const auto collection = threshold->getCollection();
        if (zoo != nullptr && zoo->OnFPCollectionObtainCheck(collection.get())) {
            zoo->OnFPCollectionObtain(collection.get()).Done();
            _tutorialStarted = true;
        }
    } else if (threshold->isMuseumItem() && pass != nullptr) {
        pass->OnMuseumItemObtain().Done();
        _tutorialStarted = true;
    }
}
