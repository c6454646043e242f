/*
 * Runs the panel where the airship is loaded: the load bar, the reward slots and the two buttons.
 * Init has to come first, since it binds the handles the other methods use and subscribes to the
 * buttons and the bar. SetProgress moves only the slider; the slider's change event then leads to
 * OnProgressChange, which rewrites the text and places the glow. SetReward swaps the reward and
 * hint panels and fills the slots, whose parts lie in four vectors that share one index.
 */
#include "UI/Screens/Airship/AirshipRightLoadIntoContent.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace {

// The bar holds fractions while it glides, so both numbers are rounded: 12.6 of 50 reads "13/50".
std::string AirshipBarText(const engine::Slider& bar)
{
    return std::to_string(static_cast<int>(std::nearbyint(bar.Value()))) + "/"
        + std::to_string(static_cast<int>(std::nearbyint(bar.MaxValue())));
}

// The slot's row holds its icon and count as one cell and places it: in the
// middle, or at the top when the bonus line and count show beneath it.
engine::HorizontalLayoutGroup* RewardRow(engine::GameObject& slot)
{
    engine::GameObject* row = WindowLayout::Node(slot, "row");
    if (row == nullptr) {
        // The null still takes its place in _rewardItemsLayout, which keeps the slot indexes
        // aligned; SetReward tests for it.
        return nullptr;
    }
    auto* group = row->GetComponent<engine::HorizontalLayoutGroup>();
    return group != nullptr ? group : &engine::HorizontalLayoutGroup::AddCentredRow(*row, 0);
}

} // namespace

AirshipRightLoadIntoContent::~AirshipRightLoadIntoContent()
{
    // The click and bar listeners go with the panel, and so does a glide still under way.
    _subscriptions.Dispose();
    _barTween.Kill();
}

void AirshipRightLoadIntoContent::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    _title = WindowLayout::TextAt(root, "_title");
    _rewardText = WindowLayout::TextAt(root, "_rewardText");
    _loadText = WindowLayout::TextAt(root, "_loadText");
    _barText = WindowLayout::TextAt(root, "_barText");
    _upgradeButton = WindowLayout::ButtonAt(root, "_upgradeButton");
    _sendButton = WindowLayout::ButtonAt(root, "_sendButton");
    _rewardPanel = WindowLayout::Node(root, "_rewardPanel");
    _loadPanel = WindowLayout::Node(root, "_loadPanel");
    _glow = WindowLayout::Node(root, "_glow");
    if (engine::GameObject* bar = WindowLayout::Node(root, "_progressBar")) {
        auto* slider = bar->GetComponent<engine::Slider>();
        // A bar node without a slider gets one here, so the layout need only supply the node and
        // its "fill" child.
        _progressBar = slider != nullptr ? slider : &bar->AddComponent<engine::Slider>();
        if (engine::GameObject* fill = bar->Find("fill")) {
            _progressBar->SetFillRect(&engine::RectTransform::Ensure(*fill));
        }
    }
    // Each Init binds again; without clearing, the slots would be listed twice.
    _rewardItems.clear();
    _rewardItemsLayout.clear();
    _rewardExtraText.clear();
    _rewardLines.clear();
    // Slots are read from reward0 upwards until a name is missing, so reward0, reward1 and reward3
    // give two slots. Each slot adds one entry to all four vectors, even where a part is absent.
    for (int slot = 0;; ++slot) {
        engine::GameObject* node = WindowLayout::Node(root, "reward" + std::to_string(slot));
        if (node == nullptr) {
            break;
        }
        _rewardItems.emplace_back(&TrainLayout::Cell(*node));
        _rewardItemsLayout.emplace_back(RewardRow(*node));
        _rewardExtraText.push_back(WindowLayout::TextAt(*node, "extra"));
        _rewardLines.emplace_back(WindowLayout::Node(*node, "line"));
    }
}

void AirshipRightLoadIntoContent::Init(std::function<void()> onSendCLick, std::function<void()> onUpgradeClick)
{
    BindLayout();
    WindowLayout::SetText(_title, Utils::Localize("airship_load_into_title"));
    WindowLayout::SetText(_rewardText, Utils::Localize("airship_load_into_desc"));
    WindowLayout::SetText(_loadText, Utils::Localize("airship_load_into_desc2"));
    // Drops the listeners of an earlier Init, so one click runs one callback.
    _subscriptions.Clear();
    if (ButtonText* upgrade = _upgradeButton.Get()) {
        upgrade->SetText(Utils::Localize("upgrade"));
        _subscriptions.Add(upgrade->onClick().Subscribe([onUpgradeClick](const engine::Unit&) {
            if (onUpgradeClick) {
                onUpgradeClick();
            }
        }));
    }
    if (ButtonText* send = _sendButton.Get()) {
        send->SetText(Utils::Localize("send"));
        _subscriptions.Add(send->onClick().Subscribe([onSendCLick](const engine::Unit&) {
            if (onSendCLick) {
                onSendCLick();
            }
        }));
    }
    if (engine::Slider* bar = _progressBar.Get()) {
        // Emptied without a change event, so the text and glow wait for the first real change.
        bar->SetValueWithoutNotify(0);
        engine::Handle<AirshipRightLoadIntoContent> self(this);
        _subscriptions.Add(bar->OnValueChanged().Subscribe([self](float value) {
            if (AirshipRightLoadIntoContent* content = self.Get()) {
                content->OnProgressChange(value);
            }
        }));
    }
}

// Both limits are exclusive: with a capacity of 100 the glow shows between 3 and 97. A capacity of
// 0 never shows it.
bool AirshipRightLoadIntoContent::GlowShown(float value, float maxValue)
{
    return value > maxValue * GLOW_MIN_SHARE && value < maxValue * GLOW_MAX_SHARE;
}

void AirshipRightLoadIntoContent::OnProgressChange(float value)
{
    engine::Slider* bar = _progressBar.Get();
    if (bar == nullptr) {
        return;
    }
    WindowLayout::SetText(_barText, AirshipBarText(*bar));
    engine::GameObject* glow = _glow.Get();
    if (glow == nullptr) {
        return;
    }
    glow->SetActive(GlowShown(value, bar->MaxValue()));
    // The fill is only tested for, not measured: a bar without one leaves the glow where it
    // stands.
    if (engine::RectTransform* fill = bar->FillRect()) {
        auto& rect = engine::RectTransform::Ensure(*glow);
        const engine::RectTransform& barRect = engine::RectTransform::Ensure(bar->GetGameObject());
        // The offset counts from the bar's middle: a bar 400 wide at 0.75 gives 300 - 200 = 100.
        // The glow keeps its own y.
        rect.SetAnchoredPosition({barRect.Size().x * bar->NormalizedValue() - barRect.Size().x / 2, rect.AnchoredPosition().y});
        static_cast<void>(fill);
    }
}

void AirshipRightLoadIntoContent::SetMaxProgress(int value)
{
    if (engine::Slider* bar = _progressBar.Get()) {
        bar->SetMaxValue(static_cast<float>(value));
        // A new maximum can leave the value as it was and so raise no event; the direct call keeps
        // the text and glow in step with the capacity.
        OnProgressChange(bar->Value());
    }
}

void AirshipRightLoadIntoContent::SetProgress(float value, float time)
{
    engine::Slider* bar = _progressBar.Get();
    if (bar == nullptr) {
        return;
    }
    // A new target replaces the running glide and sets out from the value the bar shows at that
    // moment, so quick changes do not jump back.
    _barTween.Kill();
    engine::Handle<engine::Slider> handle(bar);
    _barTween = engine::Tween::To([handle] { return handle ? handle->Value() : 0.0f; },
        [handle](float shown) {
            if (engine::Slider* slider = handle.Get()) {
                // SetValue, unlike the silent reset in Init, raises the change event that
                // refreshes the text and glow at each step.
                slider->SetValue(shown);
            }
        },
        value, time);
}

// Both halves of a pair get the same count, so the other overload finds no bonus to show.
void AirshipRightLoadIntoContent::SetReward(const std::vector<ItemCount>& items)
{
    std::vector<std::pair<ItemCount, ItemCount>> pairs;
    pairs.reserve(items.size());
    for (const ItemCount& item : items) {
        pairs.emplace_back(item, item);
    }
    SetReward(pairs);
}

// In each pair the first count is the plain reward and the second the one with the bonus. An empty
// list brings up the hint panel instead and leaves the slots untouched.
void AirshipRightLoadIntoContent::SetReward(const std::vector<std::pair<ItemCount, ItemCount>>& items)
{
    if (items.empty()) {
        if (_rewardPanel) {
            Utils::FadeAndDisable(*_rewardPanel, false, 0.0f).Done();
        }
        if (_loadPanel) {
            Utils::FadeAndDisable(*_loadPanel, true, PANEL_FADE_TIME).Done();
        }
        return;
    }
    if (_rewardPanel) {
        // The panel coming in fades over PANEL_FADE_TIME while the other leaves in zero time, so
        // the two do not cross-fade.
        Utils::FadeAndDisable(*_rewardPanel, true, PANEL_FADE_TIME).Done();
    }
    if (_loadPanel) {
        Utils::FadeAndDisable(*_loadPanel, false, 0.0f).Done();
    }
    // Slot 0 takes only a count: its item is left as bound, and this method never hides it.
    if (!_rewardItems.empty() && _rewardItems[0]) {
        _rewardItems[0]->SetCount(items.front().first.Count);
    }
    for (std::size_t slot = 1; slot < _rewardItems.size(); ++slot) {
        ItemCountView* view = _rewardItems[slot].Get();
        if (view == nullptr) {
            continue;
        }
        // Slots past the end of the list are hidden, as are entries whose item is not found. Three
        // entries on five slots leave 3 and 4 hidden.
        const bool shown = slot < items.size() && items[slot].first.GetItem() != nullptr;
        view->GetGameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        const ItemCount& entry = items[slot].first;
        // A slot that already shows this item needs only the new count; SetItemCount is for a
        // change of item.
        if (view->GetItem() != nullptr && view->GetItem()->Id == entry.ItemId) {
            view->SetCount(entry.Count);
        } else {
            view->SetItemCount(entry).Done();
        }
    }
    // This pass includes slot 0 and ends with the shorter list. Slots beyond the entries were
    // hidden above, so their old bonus marks do not show.
    for (std::size_t index = 0; index < items.size() && index < _rewardItems.size(); ++index) {
        const auto& [plain, withBonus] = items[index];
        // 10 against 12 is a bonus; 10 against 10 is not, nor is 0 against 5.
        const bool bonus = plain.Count > 0 && withBonus.Count > 0 && plain.Count < withBonus.Count;
        if (index < _rewardItemsLayout.size() && _rewardItemsLayout[index]) {
            _rewardItemsLayout[index]->SetChildAlignment(bonus ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleCenter);
        }
        if (index < _rewardLines.size()) {
            WindowLayout::SetActive(_rewardLines[index].Get(), bonus);
        }
        if (index < _rewardExtraText.size() && _rewardExtraText[index]) {
            _rewardExtraText[index]->GetGameObject().SetActive(bonus);
            _rewardExtraText[index]->SetText(std::to_string(withBonus.Count));
        }
    }
}

// Sends the effect from the icon of slot 0 to the star. It does nothing unless the drop
// controller, that icon and the star are all there.
void AirshipRightLoadIntoContent::DropReward(engine::RectTransform* starImage)
{
    DropController* drops = DropController::Instance();
    ItemCountView* score = _rewardItems.empty() ? nullptr : _rewardItems[0].Get();
    engine::Image* icon = score != nullptr ? WindowLayout::ImageAt(score->GetGameObject(), "icon").Get() : nullptr;
    if (drops == nullptr || icon == nullptr || starImage == nullptr) {
        return;
    }
    drops->DropFakeItems(*icon, icon->GetGameObject().GetTransform().Position(),
        starImage->GetGameObject().GetTransform().Position(), true);
}
