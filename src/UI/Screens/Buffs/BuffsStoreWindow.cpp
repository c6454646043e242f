/*
 * Shows the running and the stored buffs as two rows of cards and keeps them current while the
 * window is open. Init wires the window, calls RefreshBuffs to build the rows and starts a
 * one-second timer, whose OnTick drops expired buffs and rebuilds. A click opens
 * BuffsActivateWindow or BuffsRemoveActiveWindow, unless a replace callback was given; then a
 * stored card is handed to the callback and running cards do nothing. Handlers and timers reach
 * the window through handles, since they may fire after it is gone.
 */
#include "UI/Screens/Buffs/BuffsStoreWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/Screens/Buffs/BuffsActivateWindow.h"
#include "UI/Screens/Buffs/BuffsRemoveActiveWindow.h"
#include "UI/Screens/Buffs/BuffsTutorWindow.h"
#include "UI/Screens/Buffs/BuffsWindowLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffs.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace {

// Cards sit side by side from the left of their container.
constexpr float CARD_STEP = 190;

void PlayClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClick();
    }
}

// A row of `count` cards stands in the middle of its container, so that a
// short row leaves no half of the panel empty.
void PlaceInRow(engine::GameObject& node, std::size_t index, std::size_t count)
{
    // Anchors and pivot all sit at the centre, so the position set below is an offset from the
    // middle of the container.
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // With three cards the offsets are -1, 0 and 1, giving x = -190, 0 and 190; with four they run
    // from -1.5 to 1.5, giving -285, -95, 95 and 285. count must be at least 1, because count - 1
    // is unsigned and would wrap.
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    rect.SetAnchoredPosition({CARD_STEP * fromMiddle, 0});
}

} // namespace

void BuffsStoreWindow::Of(ReplaceCallback onReplaceCallback)
{
    return Of(nullptr, std::move(onReplaceCallback));
}

// There is no promise here: a pick is reported through the callback alone, and an empty callback
// opens the store for normal use.
void BuffsStoreWindow::Of(WindowsController* windows, ReplaceCallback onReplaceCallback)
{
    windows = windows != nullptr ? windows : Game::Windows();
    BuffsStoreWindow* window = windows != nullptr ? windows->ScreenChange<BuffsStoreWindow>(
        false, [&](BuffsStoreWindow& opened) { opened.Init(std::move(onReplaceCallback)); }, true) : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[BuffsStoreWindow] The window did not open");
        return;
    }
}

void BuffsStoreWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    activeTitle = WindowLayout::TextAt(root, "activeTitle");
    storeTitle = WindowLayout::TextAt(root, "storeTitle");
    activeContainer = WindowLayout::Node(root, "activeContainer");
    storeContainer = WindowLayout::Node(root, "storeContainer");
    emptyActive = WindowLayout::Node(root, "emptyActive");
    shineContainer = WindowLayout::Node(root, "shineContainer");
    btnInfo = WindowLayout::BasicButtonAt(root, "btnInfo");
    btnClose = WindowLayout::BasicButtonAt(root, "btnClose");
    WindowLayout::AddCloser(*this);
}

void BuffsStoreWindow::Init(ReplaceCallback onReplaceCallback)
{
    OnReplaceCallback = std::move(onReplaceCallback);
    WindowLayout::SetText(title, Utils::Localize("buffs_store_title"));
    WindowLayout::SetText(activeTitle, Utils::Localize("buffs_active"));
    if (engine::GameObject* placeholder = emptyActive.Get()) {
        // The placeholder is looked up under its own name, as the node that is switched on and off
        // also carries the text.
        WindowLayout::SetText(WindowLayout::TextAt(*placeholder, placeholder->Name()), Utils::Localize("buffs_no_active"));
    }
    if (btnInfo != nullptr) {
        // Ends the subscription of an earlier Init, so that one click does not open the help
        // window twice.
        _info.Dispose();
        engine::Handle<BuffsStoreWindow> self(this);
        _info = btnInfo->onClick().Subscribe([self](engine::Unit) {
            PlayClick();
            BuffsTutorWindow::Of(self ? self->Controller.Get() : nullptr);
        });
    }
    RefreshBuffs();
    engine::Handle<BuffsStoreWindow> self(this);
    // A timer left from an earlier Init would go on ticking beside the new one.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([self] {
        if (BuffsStoreWindow* window = self.Get()) {
            window->OnTick();
        }
    });
}

// Rebuilds both rows from scratch out of UserBuffs. It destroys the cards it replaces, so it must
// not be called while a loop is walking allCards, allShine, allActive or allStore.
void BuffsStoreWindow::RefreshBuffs()
{
    for (auto& list : {&allCards, &allShine}) {
        for (const auto& node : *list) {
            // A node may already have been destroyed elsewhere, in which case its handle is empty.
            if (engine::GameObject* object = node.Get()) {
                engine::Object::DestroyImmediate(object);
            }
        }
    }
    // All four lists have to be emptied, because their sizes serve as the next position in a row
    // and a leftover entry would shift the new cards.
    allCards.clear();
    allShine.clear();
    allActive.clear();
    allStore.clear();
    UserBuffs* buffs = BuffsWindowLayout::Buffs();
    // Copied, so the loop below does not depend on the model's list staying unchanged.
    const std::vector<std::shared_ptr<UserBuff>> active = buffs != nullptr ? buffs->Active : decltype(active){};
    const std::vector<std::shared_ptr<ItemBuff>> stored = buffs != nullptr ? buffs->Store : decltype(stored){};
    WindowLayout::SetActive(emptyActive.Get(), active.empty());
    engine::Handle<BuffsStoreWindow> self(this);
    if (engine::GameObject* container = activeContainer.Get()) {
        for (const auto& buff : active) {
            // The position counts the cards made so far, so a card that cannot be created leaves
            // no gap before the next one.
            if (BuffCard* card = AddCard(*container, allActive.size(), active.size())) {
                card->OfUserBuff(buff, [self](const std::shared_ptr<UserBuff>& picked) {
                    if (BuffsStoreWindow* window = self.Get()) {
                        window->OnSelectActiveCard(picked);
                    }
                });
                allActive.emplace_back(card);
                // Given the same count as the card, so the shine lands at the same offset in its
                // own container.
                AddShine(active.size());
            }
        }
    }
    const int slots = Game::Static != nullptr && Game::Static->Settings != nullptr ? Game::Static->Settings->BUFF_STORE_SLOTS : 0;
    // The row is as long as the larger of the two numbers: 3 buffs and 5 slots give 5 places, 7
    // buffs and 5 slots give 7. A negative slot count is raised to 0 before the cast, which would
    // otherwise make it huge.
    const std::size_t places = std::max(stored.size(), static_cast<std::size_t>(std::max(slots, 0)));
    if (engine::GameObject* container = storeContainer.Get()) {
        for (const auto& buff : stored) {
            if (BuffCard* card = AddCard(*container, allStore.size(), places)) {
                card->OfItem(buff, [self](const std::shared_ptr<ItemBuff>& picked) {
                    if (BuffsStoreWindow* window = self.Get()) {
                        window->OnSelectCard(picked);
                    }
                });
                allStore.emplace_back(card);
            }
        }
        const std::optional<engine::Template> empty = WindowTemplates::Load(EMPTY_CARD_TEMPLATE);
        // Fills the rest of the row with empty cards. With 3 buffs and 5 slots they take places 3
        // and 4; with at least as many buffs as slots there are none, nor when the template fails
        // to load.
        for (std::size_t place = stored.size(); empty && place < static_cast<std::size_t>(std::max(slots, 0)); ++place) {
            engine::GameObject& node = empty->Instantiate(container);
            PlaceInRow(node, place, places);
            // Empty cards go into allCards only, so the next rebuild removes them but they never
            // count as stored buffs.
            allCards.emplace_back(&node);
        }
    }
    WindowLayout::SetText(storeTitle,
        Utils::Localize("storage_count", {std::to_string(stored.size()) + "/" + std::to_string(slots)}));
}

BuffCard* BuffsStoreWindow::AddCard(engine::GameObject& container, std::size_t index, std::size_t count)
{
    BuffCard* card = BuffCard::Create(container);
    if (card != nullptr) {
        PlaceInRow(card->GetGameObject(), index, count);
        // Recorded here for both rows, so RefreshBuffs can destroy the cards without knowing which
        // row they belong to.
        allCards.emplace_back(&card->GetGameObject());
    }
    return card;
}

// The shine sits behind its card, in the shines' own layer.
void BuffsStoreWindow::AddShine(std::size_t count)
{
    engine::GameObject* container = shineContainer.Get();
    // A missing container and a template that fails to load both end as an empty optional, and the
    // card then simply has no shine.
    const std::optional<engine::Template> shine = container != nullptr ? WindowTemplates::Load(SHINE_TEMPLATE) : std::nullopt;
    if (!shine) {
        return;
    }
    engine::GameObject& node = shine->Instantiate(container);
    // The position is the number of shines before this one, so it has to be read before the new
    // node is added to allShine.
    PlaceInRow(node, allShine.size(), count);
    node.SetActive(true);
    allShine.emplace_back(&node);
    // Each shine starts at its own moment, so the row does not pulse as one.
    engine::Handle<engine::SkeletonGraphic> graphic(node.GetComponentInChildren<engine::SkeletonGraphic>(true));
    // The wait can outlast the shine, as a rebuild may destroy it within that second; the handle
    // is therefore checked again when the wait ends.
    engine::Waits::Seconds(engine::Random::Range(0.0f, 1.0f)).Done([graphic] {
        engine::AnimationState* state = graphic ? graphic->GetAnimationState() : nullptr;
        if (state != nullptr) {
            state->SetAnimation(0, SHINE_ACTIVE, true);
        }
    });
}

void BuffsStoreWindow::OnTick()
{
    UserBuffs* buffs = BuffsWindowLayout::Buffs();
    if (buffs == nullptr) {
        return;
    }
    bool removed = false;
    for (const auto& handle : allActive) {
        const BuffCard* card = handle.Get();
        // A card is passed over while its buff has time left; exactly 0 already counts as expired.
        if (card == nullptr || card->Buff() == nullptr || card->Buff()->TimeLeft() > 0) {
            continue;
        }
        // The model's own timer may have dropped it already; the card goes either way.
        auto& active = buffs->Active;
        const auto at = std::find(active.begin(), active.end(), card->Buff());
        if (at != active.end()) {
            active.erase(at);
        }
        // Only noted here, because RefreshBuffs clears allActive and would break the loop that is
        // walking it. Several buffs expiring in the same second also cost just one rebuild.
        removed = true;
    }
    if (removed) {
        RefreshBuffs();
    }
}

void BuffsStoreWindow::OnSelectCard(const std::shared_ptr<ItemBuff>& buff)
{
    if (OnReplaceCallback) {
        // Called through a copy, so the function stays alive even if the call leads to this window
        // or its callback being replaced.
        const ReplaceCallback callback = OnReplaceCallback;
        // Runs before Close, so BuffsStoreFullWindow has its replace window opened while this one
        // is still there.
        callback(buff);
        Close();
        return;
    }
    PlayClick();
    engine::Handle<BuffsStoreWindow> self(this);
    BuffsActivateWindow::Of(Controller.Get(), buff).Done(
        [self](bool done) {
            // Closes only on true. If BuffsActivateWindow is closed without a choice its promise
            // stays pending, and the store remains open.
            if (BuffsStoreWindow* window = self.Get(); window != nullptr && done) {
                window->Close();
            }
        },
        [](const std::exception_ptr&) {});
}

void BuffsStoreWindow::OnSelectActiveCard(const std::shared_ptr<UserBuff>& buff)
{
    // While a stored buff is being picked for replacement, running buffs are no valid choice.
    if (OnReplaceCallback) {
        return;
    }
    PlayClick();
    engine::Handle<BuffsStoreWindow> self(this);
    BuffsRemoveActiveWindow::Of(Controller.Get(), buff).Done(
        [self](bool) {
            if (BuffsStoreWindow* window = self.Get()) {
                window->Close();
            }
        },
        [](const std::exception_ptr&) {});
}

void BuffsStoreWindow::Close()
{
    // The shines live in a container of their own, apart from the cards, and are switched off
    // before the base class starts closing.
    for (const auto& shine : allShine) {
        WindowLayout::SetActive(shine.Get(), false);
    }
    AbstractWindow::Close();
}

// Stops the timer and the info subscription with the window, so neither keeps firing for an object
// that no longer exists.
void BuffsStoreWindow::OnDestroy()
{
    _timer.Dispose();
    _info.Dispose();
    AbstractWindow::OnDestroy();
}
