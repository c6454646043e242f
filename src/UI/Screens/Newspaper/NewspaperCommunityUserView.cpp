/*
 * Draws one leader entry and keeps the two things that must outlast the drawing call: the
 * community record behind the emblem and the click subscription. The record reader is static and
 * is also used by the auction column, so both interpret community data alike. Entries are reused
 * when the newspaper changes, which is why the setters replace earlier state.
 */
#include "UI/Screens/Newspaper/NewspaperCommunityUserView.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityBySearch.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

NewspaperCommunityUserView* NewspaperCommunityUserView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* made = node->GetComponent<NewspaperCommunityUserView>()) {
        return made;
    }
    auto& view = node->AddComponent<NewspaperCommunityUserView>();
    view.clanUserName = WindowLayout::TextAt(*node, "clanUserName");
    view.scoreValue = WindowLayout::TextAt(*node, "scoreValue");
    view.emblem = CommunityEmblemView::On(WindowLayout::Node(*node, "emblem"));
    view.avatar = WindowLayout::ImageAt(*node, "avatar");
    // An entry may come without a button; its handle then stays empty and SetOnClick registers
    // nothing.
    if (WindowLayout::Node(*node, "button") != nullptr) {
        view.button = WindowLayout::BasicButtonAt(*node, "button");
    }
    return &view;
}

std::shared_ptr<CommunityBySearch> NewspaperCommunityUserView::ReadCommunity(const engine::json::Value& record)
{
    if (!record.is_object()) {
        return nullptr;
    }
    auto community = std::make_shared<CommunityBySearch>(CommunityBySearch::FromJson(record));
    const auto id = record.find("id");
    if (id != record.end()) {
        // The id may arrive as text or as a whole number, and both become text: 42 turns into
        // "42". A value of another kind gives an empty id, while a record with no "id" keeps
        // whatever FromJson set.
        community->Id = id->is_string() ? id->get<std::string>() : id->is_number_integer() ? std::to_string(id->get<long long>()) : std::string();
    }
    return community;
}

void NewspaperCommunityUserView::ShowCommunity(std::shared_ptr<CommunityBySearch> community)
{
    if (community == nullptr) {
        return;
    }
    // Stored before the emblem is filled, because the emblem gets a pointer into the kept record.
    Community = std::move(community);
    WindowLayout::SetText(clanUserName, Community->Name);
    if (CommunityEmblemView* view = emblem.Get()) {
        view->Init(&Community->Emblem);
    }
}

void NewspaperCommunityUserView::SetScore(const int* score)
{
    WindowLayout::SetText(scoreValue, Utils::Localize("newspaper_window_score") + " " + std::to_string(score != nullptr ? *score : 0));
}

void NewspaperCommunityUserView::SetOnClick(std::function<void()> onClick)
{
    // The old handler goes first, even when there is no button, so a refilled entry does not also
    // open its previous leader.
    _click.Dispose();
    if (BasicButton* tap = button.Get()) {
        _click = tap->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) { onClick(); });
    }
}
