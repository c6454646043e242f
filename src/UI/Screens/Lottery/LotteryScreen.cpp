/*
 * Runs a scratch card from the deal to the payout. Init fills the texts and deals nine slots from
 * a template; a cover's release calls MaskErased, and the release that finds all nine scratched
 * claims the prize through AllMasksErased. A successful answer starts RevealSlots, and
 * SlotAnimFinished counts nine ends before it opens the prize overlay. Closing the overlay leads
 * back to Init for the next card or closes the screen. The copied prize, the slot handles and the
 * two subscription groups carry the state between these steps, and DealCard resets the handles and
 * both groups.
 */
#include "UI/Screens/Lottery/LotteryScreen.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Lottery/LotteryData.h"
#include "Static/StaticData.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Lottery/FridgeSlot.h"
#include "UI/Screens/Lottery/MaskDrawer.h"
#include "UI/Screens/Lottery/PrizeWindow.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Rewards/UserLottery.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <cmath>
#include <exception>

namespace {

constexpr const char* SLOT_TEMPLATE = "Windows/LotteryFridgeSlot";
constexpr const char* SCRATCH_LOOP = "lottery_scratch_loop";
constexpr float JACKPOT_PERIOD = 1;
constexpr int FRIDGE_COLUMNS = 3;
constexpr float SLOT_SPACING = 190;

// Passed to WindowTemplates::Load in BindLayout to equip the slot template, so that DealCard can
// find a FridgeSlot on its copies. The flying item's view and the cover are attached only when
// their nodes exist.
void AttachFridgeSlot(engine::GameObject& root)
{
    auto& slot = root.AddComponent<FridgeSlot>();
    slot.fridgeShadow = TrainLayout::Node(root, "fridgeShadow");
    slot.fridgeWin = TrainLayout::Node(root, "fridgeWin");
    slot.fridgeMask = TrainLayout::Node(root, "fridgeMask");
    slot.fridgeItem = TrainLayout::Node(root, "fridgeItem");
    slot.itemCountView = TrainLayout::Cell(root, "slotItem");
    if (slot.fridgeItem != nullptr) {
        slot.fridgeItemView = &TrainLayout::Cell(*slot.fridgeItem);
    }
    if (slot.fridgeMask != nullptr) {
        auto& cover = slot.fridgeMask->AddComponent<MaskDrawer>();
        cover.mask = slot.fridgeMask->GetComponent<engine::Image>();
        slot.maskDrawer = &cover;
    }
}

// The cell's place in the card's three rows, the first row on top.
engine::Vector2 SlotPosition(int index)
{
    // Places are counted from the middle cell, which lies at the origin: index 0 gives (-190,
    // 190), index 5 is column 2 of row 1 and gives (190, 0), and index 7 gives (0, -190).
    const int column = index % FRIDGE_COLUMNS;
    const int row = index / FRIDGE_COLUMNS;
    return {static_cast<float>(column - 1) * SLOT_SPACING, static_cast<float>(1 - row) * SLOT_SPACING};
}

bool SameId(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b)
{
    return a != nullptr && b != nullptr && a->Id == b->Id;
}

template <class Cells>
bool OnCard(const Cells& cells, const std::shared_ptr<Item>& item)
{
    for (const auto& cell : cells) {
        if (SameId(cell, item)) {
            return true;
        }
    }
    return false;
}

} // namespace

LotteryScreen* LotteryScreen::Of(UserLottery& userLottery)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, userLottery) : nullptr;
}

LotteryScreen* LotteryScreen::Of(WindowsController& windows, UserLottery& userLottery)
{
    return windows.ScreenChange<LotteryScreen>(false, [&userLottery](LotteryScreen& window) { window.Init(userLottery); });
}

LotteryScreen::~LotteryScreen()
{
    _maskSubscriptions.Dispose();
    _slotSubscriptions.Dispose();
    _prizeClose.Dispose();
    _jackpotTimer.Dispose();
}

std::array<std::shared_ptr<Item>, LotteryScreen::FRIDGE_SIZE> LotteryScreen::DealContent(
    const std::shared_ptr<Item>& prize, const std::vector<std::shared_ptr<Item>>& possibleItems)
{
    std::array<std::shared_ptr<Item>, FRIDGE_SIZE> cells;
    for (int copy = 0; prize != nullptr && copy < PRIZE_COPIES; ++copy) {
        // If the drawn cell already holds the prize, the next free one is taken, wrapping at the
        // end: 8 drawn while 8 is taken gives 0. The search ends because three copies cannot fill
        // nine cells.
        int cell = engine::Random::Index(FRIDGE_SIZE);
        while (SameId(cells[static_cast<std::size_t>(cell)], prize)) {
            cell = (cell + 1) % FRIDGE_SIZE;
        }
        cells[static_cast<std::size_t>(cell)] = prize;
    }
    const int count = static_cast<int>(possibleItems.size());
    for (auto& cell : cells) {
        if (cell != nullptr) {
            continue;
        }
        // The list is walked once round from a random start, so every candidate is tried before
        // the cell is left empty: with four items and a start of 3 the order is 3, 0, 1, 2. OnCard
        // also sees the prize's copies and the cells filled earlier, so the prize shows no more
        // than three times and no other item twice.
        int index = engine::Random::Index(count);
        for (int tries = 0; tries < count; ++tries, index = (index + 1) % count) {
            const std::shared_ptr<Item>& candidate = possibleItems[static_cast<std::size_t>(index)];
            if (candidate != nullptr && !OnCard(cells, candidate)) {
                cell = candidate;
                break;
            }
        }
    }
    return cells;
}

std::string LotteryScreen::JackpotText(std::int64_t now, std::int64_t tm, int speed)
{
    if (speed <= 0) {
        return "0";
    }
    const float jackpot = static_cast<float>(now - tm) / static_cast<float>(speed);
    // Rounding is done in hundredths: 1000 seconds at a speed of 300 give 3.333, then 333, then
    // 3.33. Trailing zeros are not written, so 750 seconds give "2.5".
    const float rounded = std::nearbyint(jackpot * 100.0f) / 100.0f;
    // The shortest form that reads back as the same number; never a locale's comma.
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the range that ends at
    // written.ptr.
    const auto written = std::to_chars(text, text + sizeof(text), rounded);
    return std::string(text, written.ptr);
}

void LotteryScreen::PlayScratchSound()
{
    if (Game::Sound) {
        Game::Sound->PlayLoopSound(SCRATCH_LOOP);
    }
}

void LotteryScreen::StopScratchSound()
{
    if (Game::Sound) {
        Game::Sound->StopLoopSound(SCRATCH_LOOP);
    }
}

void LotteryScreen::PlayWinSound()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("lottery_win");
    }
}

void LotteryScreen::OnAwake() { BindLayout(); }

void LotteryScreen::OnStart()
{
    PrizeWindow::PlayJackpotIn(jackpotGraph.Get());
    AbstractWindow::OnStart();
}

void LotteryScreen::BindLayout()
{
    const engine::GameObject& root = GetGameObject();
    fridgeContainer = TrainLayout::Node(root, "fridgeContainer");
    itemListContainer = TrainLayout::Node(root, "itemListContainer");
    fridgePf = WindowTemplates::Load(SLOT_TEMPLATE, AttachFridgeSlot);
    userAvatar = TrainLayout::Image(root, "userAvatar");
    lotteryHeader = TrainLayout::Text(root, "lotteryHeader");
    winner_header = TrainLayout::Text(root, "winner_header");
    winner_name = TrainLayout::Text(root, "winner_name");
    erase_here = TrainLayout::Text(root, "erase_here");
    prize_header = TrainLayout::Text(root, "prize_header");
    posible_prize_header = TrainLayout::Text(root, "posible_prize_header");
    jackpotAmount = TrainLayout::Text(root, "jackpotAmount");
    prevWinnerJpAmount = TrainLayout::Text(root, "prevWinnerJpAmount");
    if (engine::GameObject* overlay = TrainLayout::Node(root, "prizeWindow")) {
        prizeWindow = &overlay->AddComponent<PrizeWindow>();
    }
    if (engine::GameObject* graph = TrainLayout::Node(root, "jackpotGraph")) {
        jackpotGraph = graph->GetComponent<engine::SkeletonGraphic>();
    }
}

// Runs for the first card and again from PrizeWindow_onWindowClose for each further one, so every
// step must bear being repeated. The lottery is kept as a plain pointer which the jackpot timer
// reads on each tick, so it must stay alive that long.
void LotteryScreen::Init(UserLottery& lottery)
{
    userLottery = &lottery;
    if (!lottery.Prize()) {
        // Every card shows its prize: without one there is no card to deal.
        Close();
        return;
    }
    ShowPossibleItems();
    ShowLastWinner();
    OfferViews::SetText(winner_header.Get(), Utils::Localize("last_winner"));
    OfferViews::SetText(erase_here.Get(), Utils::Localize("fridge_title"));
    OfferViews::SetText(prize_header.Get(), Utils::Localize("last_winner_count_title"));
    OfferViews::SetText(posible_prize_header.Get(), Utils::Localize("today_prize_title"));
    UpdateAvailableAttempts();
    DealCard();
    WriteJackpot();
    // The previous card's timer is stopped first, so a single timer writes the jackpot however
    // many cards are dealt.
    _jackpotTimer.Dispose();
    _jackpotTimer = engine::FrameStreams::Interval(JACKPOT_PERIOD, _alive.Wrap([this] { WriteJackpot(); }));
}

void LotteryScreen::ShowPossibleItems()
{
    if (itemListContainer == nullptr) {
        return;
    }
    const std::vector<std::shared_ptr<Item>>& possible = userLottery->PosibleItems();
    std::size_t index = 0;
    for (engine::GameObject* child : itemListContainer->Children()) {
        // A shorter list than the row leaves the spare views hidden.
        const bool shown = index < possible.size() && possible[index] != nullptr;
        child->SetActive(shown);
        if (shown) {
            TrainLayout::Cell(*child).SetItem(possible[index]).Done();
        }
        ++index;
    }
}

void LotteryScreen::ShowLastWinner()
{
    const std::string name = userLottery->UserFirstName() + userLottery->UserLastName();
    if (engine::Image* avatar = userAvatar.Get()) {
        // The winner's initials stand until the picture comes, and for good without one.
        avatar->SetSprite(IconStandIn::SpriteOf(IconStandIn::PLAYER_KIND, name, name));
        if (!userLottery->JpUserAvatar().empty()) {
            IconPlacer::LoadTexture(avatar, userLottery->JpUserAvatar()).Done([] {}, [](const std::exception_ptr&) {});
        }
    }
    OfferViews::SetText(winner_name.Get(), name);
    OfferViews::SetText(prevWinnerJpAmount.Get(), std::to_string(userLottery->PrevJpValue()));
}

void LotteryScreen::UpdateAvailableAttempts()
{
    if (userLottery != nullptr) {
        OfferViews::SetText(lotteryHeader.Get(),
            Utils::Localize("lottery_title") + "(x" + std::to_string(userLottery->AvailableAttempts()) + ")");
    }
}

// Zero stands for missing static data or an unset speed; JackpotText and GetJpReward both answer
// zero for it instead of dividing.
float LotteryScreen::JackpotSpeed() const
{
    const LotteryData* data = Game::Static != nullptr ? Game::Static->LotteryData.get() : nullptr;
    return data != nullptr ? static_cast<float>(data->Jackpotspeed.value_or(0)) : 0;
}

std::string LotteryScreen::GetJpRewardForScreen() const
{
    return userLottery != nullptr
        ? JackpotText(GameTime::Now(), userLottery->Tm(), static_cast<int>(JackpotSpeed()))
        : std::string("0");
}

int LotteryScreen::GetJpReward() const
{
    const float speed = JackpotSpeed();
    if (userLottery == nullptr || speed <= 0) {
        return 0;
    }
    // Rounded up to whole units: an end 1000 seconds after the start at a speed of 300 gives 3.33
    // and so 4, while the running text keeps two decimals.
    return static_cast<int>(std::ceil(static_cast<float>(userLottery->Ntm() - userLottery->Tm()) / speed));
}

void LotteryScreen::WriteJackpot() { OfferViews::SetText(jackpotAmount.Get(), GetJpRewardForScreen()); }

void LotteryScreen::DealCard()
{
    // The old slots' subscriptions and handles go before the slots are destroyed, so none of their
    // events is counted for the new card.
    _maskSubscriptions.Clear();
    _slotSubscriptions.Clear();
    fridgeSlots = {};
    if (fridgeContainer == nullptr || !fridgePf) {
        return;
    }
    for (engine::GameObject* child : fridgeContainer->Children()) {
        engine::Object::Destroy(child);
    }
    const std::optional<ItemCount>& drawn = userLottery->Prize();
    const auto cells = DealContent(drawn ? drawn->GetItem() : nullptr, userLottery->PosibleItems());
    for (int index = 0; index < FRIDGE_SIZE; ++index) {
        engine::GameObject& node = fridgePf->Instantiate(fridgeContainer);
        engine::RectTransform::Ensure(node).SetAnchoredPosition(SlotPosition(index));
        FridgeSlot* slot = node.GetComponent<FridgeSlot>();
        // Stored even when the copy has no FridgeSlot, so that the index still matches the cell;
        // MaskErased and RevealSlots test for the empty handle.
        fridgeSlots[static_cast<std::size_t>(index)] = slot;
        if (slot == nullptr) {
            continue;
        }
        slot->SetItem(cells[static_cast<std::size_t>(index)]);
        if (MaskDrawer* cover = slot->GetMaskDrawer()) {
            _maskSubscriptions.Add(cover->erasedComplete.Subscribe(_alive.Wrap([this](bool) { MaskErased(); })));
        }
    }
}

// Any reported release checks the whole card, so a cover that the stroke merely passed over counts
// too, though it raised no event of its own. A missing slot or cover ends the check without a
// claim.
void LotteryScreen::MaskErased()
{
    for (const engine::Handle<FridgeSlot>& slot : fridgeSlots) {
        const MaskDrawer* cover = slot ? slot->GetMaskDrawer() : nullptr;
        if (cover == nullptr || !cover->Erased()) {
            return;
        }
    }
    // Cleared before the claim: a stroke that starts on one cover and ends on another raises two
    // events in one release, and the second must not claim again.
    _maskSubscriptions.Clear();
    AllMasksErased();
}

void LotteryScreen::AllMasksErased()
{
    if (!userLottery->Prize()) {
        return;
    }
    // Copied before the request, so the reveal and the overlay show what was drawn even if
    // applying the answer changes the lottery's own prize.
    prize = *userLottery->Prize();
    const int prizeId = prize.ItemId;
    PlayWinSound();
    userLottery->GetReward().Done(
        _alive.Wrap([this, prizeId](const std::shared_ptr<BaseApiResponse>& answer) {
            // The answer is applied before the header is written and the slots reveal, so that the
            // header can show the attempts left after this claim.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            UpdateAvailableAttempts();
            RevealSlots(prizeId);
        }),
        // A failed claim is answered by the request manager's own windows; the card stays scratched.
        [](const std::exception_ptr&) {});
}

void LotteryScreen::RevealSlots(int prizeId)
{
    finishedSlotAnimations = 0;
    for (const engine::Handle<FridgeSlot>& handle : fridgeSlots) {
        FridgeSlot* slot = handle.Get();
        if (slot == nullptr) {
            // A missing slot cannot raise its end, so it is counted here; otherwise the count
            // would stop short of nine and the overlay would not open.
            SlotAnimFinished();
            continue;
        }
        // Subscribed before the animation starts, so an end raised at once is counted as well.
        _slotSubscriptions.Add(slot->onAnimFinish.Subscribe(_alive.Wrap([this] { SlotAnimFinished(); })));
        // The prize's copies are recognised by item id alone. An empty cell has the id -1 and
        // takes the losing reveal.
        if (slot->ItemId() == prizeId) {
            slot->PlayWinAnim();
        } else {
            slot->PlayShadowAnim();
        }
    }
}

void LotteryScreen::SlotAnimFinished()
{
    if (++finishedSlotAnimations < FRIDGE_SIZE) {
        return;
    }
    finishedSlotAnimations = 0;
    _slotSubscriptions.Clear();
    if (PrizeWindow* overlay = prizeWindow.Get()) {
        // The former subscription is dropped first, so one closing of the overlay leads to one
        // next step.
        _prizeClose.Dispose();
        _prizeClose = overlay->onWindowClose.Subscribe(_alive.Wrap([this] { PrizeWindow_onWindowClose(); }));
        overlay->PlayPrizeAnimation(prize);
    }
}

void LotteryScreen::PrizeWindow_onWindowClose()
{
    _prizeClose.Dispose();
    // The user's present lottery is preferred; the pointer from Init serves when there is no user
    // or the user has no lottery. Init then stores whichever was chosen.
    UserLottery* current = Game::User != nullptr && Game::User->Lottery != nullptr ? Game::User->Lottery.get() : userLottery;
    if (current->AvailableAttempts() < 1 || !current->Prize()) {
        Close();
        return;
    }
    Init(*current);
}
