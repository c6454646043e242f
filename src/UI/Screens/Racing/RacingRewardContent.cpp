/*
 * Builds and runs the rewards tab, keeping the player's marks as one separated string, Skip, with
 * a field per threshold. Init creates the rows and a blank selection; Refresh hands each threshold
 * row its offer and decides whether the two buttons show. Taps in the rows come back through
 * OnRewardItemClick, which rewrites one field. The mix and take buttons send Skip to the user's
 * racing model, and their replies reach the tab through a handle, because it may be gone by then.
 */
#include "UI/Screens/Racing/RacingRewardContent.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Racing/RacingLeague.h"
#include "Static/Racing/RacingData.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Racing/RacingRewardItemEmptyLeague.h"
#include "UI/Screens/Racing/RacingThresholdRewardItemClip.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string_view>

namespace {

UserGlobalRacing* RewardModel() { return Game::User != nullptr ? Game::User->GlobalRacing.get() : nullptr; }

std::vector<std::string> Fields(const std::string& skip)
{
    std::vector<std::string> fields;
    for (const std::string_view field : Utils::Split(skip, RacingRewardContent::SEPARATOR)) {
        fields.emplace_back(field);
    }
    return fields;
}

// Puts a separator between fields but none at the ends, so empty fields keep their positions: "",
// "2", "" becomes "|2|".
std::string Joined(const std::vector<std::string>& fields)
{
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        joined += (i == 0 ? "" : std::string(1, RacingRewardContent::SEPARATOR)) + fields[i];
    }
    return joined;
}

// Gives 0 when there is no league or no threshold list for that many participants, which makes the
// locked-row loop in Init add nothing.
std::size_t ThresholdsOf(const RacingLeague* league, std::size_t participants)
{
    const RacingThresholds* found = league != nullptr ? league->GetThresholdsByUsersCount(static_cast<int>(participants)) : nullptr;
    return found != nullptr ? found->All.size() : 0;
}

const RacingLeague* ReferenceLeague()
{
    const RacingData* racing = Game::Static != nullptr ? Game::Static->RacingData.get() : nullptr;
    return racing != nullptr ? racing->Get(RacingRewardContent::REFERENCE_LEAGUE).get() : nullptr;
}

} // namespace

RacingRewardContent* RacingRewardContent::On(engine::GameObject* node, RacingWindow* window)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& tab = node->AddComponent<RacingRewardContent>();
    tab.window = window;
    tab.desc1 = WindowLayout::TextAt(*node, "desc1");
    tab.desc3 = WindowLayout::TextAt(*node, "desc3");
    tab.count = WindowLayout::TextAt(*node, "count");
    tab.scrollContent = engine::Handle<engine::GameObject>(WindowLayout::Node(*node, "scrollContent"));
    tab.btnGet = WindowLayout::ButtonAt(*node, "btnGet");
    tab.btnMix = WindowLayout::ButtonAt(*node, "btnMix");
    return &tab;
}

// Reads the old league, the one the race was run in, and picks its list by the number of active
// participants. Init, the mix reply and OnGetClick all use it, so row count and selection length
// come from one source.
RacingThresholds RacingRewardContent::Thresholds() const
{
    const RacingCommunity* racing = window != nullptr ? window->Racing.get() : nullptr;
    const RacingLeague* league = racing != nullptr ? racing->OldLeague() : nullptr;
    const RacingThresholds* found =
        league != nullptr ? league->GetThresholdsByUsersCount(static_cast<int>(racing->ActiveParticipants.size())) : nullptr;
    return found != nullptr ? *found : RacingThresholds{};
}

// n fields need n - 1 separators: 4 thresholds give "|||". The check for more than one also keeps
// 0 from wrapping round in the unsigned subtraction.
std::string RacingRewardContent::EmptySelection(std::size_t thresholds)
{
    return thresholds > 1 ? std::string(thresholds - 1, SEPARATOR) : std::string();
}

// Gives null when the template fails to load or there is no scroll content, and then nothing is
// added to the list of rows. The offset is the new row's own height times the rows already made:
// with a height of 100 the third row sits at -200. Both templates therefore need equal heights to
// stack evenly.
engine::GameObject* RacingRewardContent::AddRow(const char* templatePath)
{
    const std::optional<engine::Template> made = WindowTemplates::Load(templatePath);
    if (!made || !scrollContent) {
        return nullptr;
    }
    engine::GameObject& node = made->Instantiate(scrollContent.Get());
    // Rows stack downwards in the order they are made.
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    rect.SetAnchoredPosition({0, -rect.SizeDelta().y * static_cast<float>(all.size())});
    all.emplace_back(&node);
    return &node;
}

// The window's Racing must be set before the first call, because later calls return at once and
// would not pick it up. Texts and buttons are set up even without a community or league; only the
// rows are left out.
void RacingRewardContent::Init()
{
    if (inited) {
        return;
    }
    inited = true;
    Skip.clear();
    const RacingCommunity* racing = window != nullptr ? window->Racing.get() : nullptr;
    const RacingLeague* league = racing != nullptr ? racing->OldLeague() : nullptr;
    if (btnMix) {
        btnMix->SetText(Utils::Localize("mix_it_for", {std::to_string(league != nullptr ? league->MixForcePrice : 0)}));
        btnMix->SetOnDoubleClick([this] { OnMixClick(); });
    }
    if (btnGet) {
        btnGet->SetText(Utils::Localize("take_it"));
        _getClick = btnGet->onClick().Subscribe([this](engine::Unit) { OnGetClick(); });
    }
    WindowLayout::SetText(desc1, Utils::Localize("racing_rating_reward_desc1"));
    WindowLayout::SetText(desc3, Utils::Localize("racing_rating_reward_desc3"));
    WindowLayout::SetText(count, std::to_string(racing != nullptr ? racing->GetScore() : 0));
    if (racing == nullptr || league == nullptr) {
        return;
    }
    const RacingThresholds thresholds = Thresholds();
    if (thresholds.All.empty()) {
        return;
    }
    Skip = EmptySelection(thresholds.All.size());
    for (const RacingThreshold& threshold : thresholds.All) {
        if (RacingThresholdRewardItemClip* row = RacingThresholdRewardItemClip::On(AddRow(ROW_TEMPLATE))) {
            row->Init(threshold, racing->Lid);
        }
    }
    const std::size_t reference = ThresholdsOf(ReferenceLeague(), racing->ActiveParticipants.size());
    // Locked rows fill the gap up to the reference league: with 4 own thresholds and 6 there, i
    // runs over 4 and 5 and two rows are added. If the own league has as many or more, none are.
    for (std::size_t i = thresholds.All.size(); i < reference; ++i) {
        RacingRewardItemEmptyLeague::On(AddRow(LOCKED_ROW_TEMPLATE));
    }
}

void RacingRewardContent::OnDestroy() { _getClick.Dispose(); }

void RacingRewardContent::Refresh()
{
    const RacingCommunity* racing = window != nullptr ? window->Racing.get() : nullptr;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Locked rows carry no threshold component, so they are passed over here. The index in the
        // list doubles as the index into ThresholdsReward, which is why threshold rows must come
        // first.
        auto* row = all[i] ? all[i]->GetComponent<RacingThresholdRewardItemClip>() : nullptr;
        if (row == nullptr) {
            continue;
        }
        // Stays unset when the community has no offer for this row, which differs from an offer
        // with an empty item list.
        std::optional<std::vector<ItemCount>> offered;
        if (racing != nullptr && i < racing->ThresholdsReward.size()) {
            offered = racing->ThresholdsReward[i];
        }
        row->Refresh(offered, this);
    }
    UserGlobalRacing* model = RewardModel();
    const auto mine = model != nullptr ? model->MyRacingCommunity() : nullptr;
    // Both buttons show only while an offer exists and has not been taken, so they disappear on
    // the next Refresh after taking.
    const bool waiting = mine != nullptr && !mine->ThresholdsReward.empty() && !mine->IsThresholdsRewardTaken();
    WindowLayout::SetActive(btnGet ? &btnGet->GetGameObject() : nullptr, waiting);
    WindowLayout::SetActive(btnMix ? &btnMix->GetGameObject() : nullptr, waiting);
}

// tIndex counts rows from 1 and rIndex counts items from 1, with 0 clearing the mark. With three
// empty fields, tIndex 2 and rIndex 3 give "|3|"; a later rIndex 0 gives "||" again.
void RacingRewardContent::OnRewardItemClick(int tIndex, int rIndex)
{
    std::vector<std::string> fields = Fields(Skip);
    const std::size_t at = static_cast<std::size_t>(tIndex - 1);
    // For tIndex 0 the subtraction above wraps to a huge index, so this test has to come before
    // the index is used.
    if (tIndex < 1 || at >= fields.size()) {
        GameLogger::warning("[RacingRewardContent] No threshold " + std::to_string(tIndex) + " in '" + Skip + "'");
        return;
    }
    fields[at] = rIndex != 0 ? std::to_string(rIndex) : std::string();
    Skip = Joined(fields);
    GameLogger::debug("Racing reward selection " + Skip);
}

void RacingRewardContent::OnMixClick()
{
    UserGlobalRacing* model = RewardModel();
    const RacingCommunity* racing = window != nullptr ? window->Racing.get() : nullptr;
    const RacingLeague* league = racing != nullptr ? racing->OldLeague() : nullptr;
    if (model == nullptr || league == nullptr) {
        return;
    }
    // The reply may arrive after the tab is destroyed, so the callback holds a handle and checks
    // it instead of capturing this.
    const engine::Handle<RacingRewardContent> self(this);
    model->MixReward(league->MixForcePrice, Skip)
        .Then([self] {
            if (RacingRewardContent* live = self.Get()) {
                live->Refresh();
                // The old marks named items of the offer that was just replaced, so the selection
                // starts blank again. A failed request skips this and leaves Skip as it was.
                live->Skip = EmptySelection(live->Thresholds().All.size());
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void RacingRewardContent::OnGetClick()
{
    UserGlobalRacing* model = RewardModel();
    const RacingCommunity* racing = window != nullptr ? window->Racing.get() : nullptr;
    if (model == nullptr || racing == nullptr) {
        return;
    }
    const RacingThresholds thresholds = Thresholds();
    // The score decides how many rows can be taken; below the first threshold there is nothing to
    // request.
    const RacingThreshold* reached = thresholds.GetPreviousThresholdByScore(racing->GetScore());
    if (reached == nullptr) {
        GameLogger::debug("Racing reward: no threshold reached");
        return;
    }
    std::vector<std::string> fields = Fields(Skip);
    // Cuts the selection to the reached rows, dropping marks on higher ones. With Index 3 and the
    // fields "2", "", "", "1", the last is dropped and the loop below makes the request "2|1|1".
    fields.resize(static_cast<std::size_t>(reached->Index));
    for (std::string& field : fields) {
        // A reached row without a mark takes its first item.
        if (field.empty() || field == "0") {
            field = "1";
        }
    }
    Skip = Joined(fields);
    GameLogger::debug("Racing reward request " + Skip);
    const engine::Handle<RacingRewardContent> self(this);
    model->GetThresholdReward(Skip)
        .Then([self](const std::vector<ItemCount>& items) {
            // The inner promise is returned so that the racing window closes only after the items
            // window is done, and a failure in either step ends in the one Catch below.
            return YouGotItemsWindow::Of(items, YouGotItemsWindow::TYPE_GOT, nullptr, nullptr, nullptr, std::nullopt, true, true)
                .Then([self] {
                    if (RacingRewardContent* live = self.Get(); live != nullptr && live->window != nullptr) {
                        live->window->Close();
                    }
                });
        })
        .Catch([](const std::exception_ptr&) {});
}
