/*
 * Runs a text search over communities and lists what the model found. A request and its display
 * are separate: RefreshSearch only asks the model for a list, and UpdateSearch, subscribed to the
 * model's Updated signal, rebuilds the rows from CommunityBySearch. Setup binds the nodes,
 * subscribes and sends the first request, so a new view fills itself.
 */
#include "UI/Screens/Community/CommunitySearchView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/VerticalScrollList.h"
#include "UI/Screens/Community/CommunityItemView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>

namespace {

UserCommunities* SearchViewCommunities() { return Game::User != nullptr ? Game::User->Communities.get() : nullptr; }

// The parent of the result rows, or null when the scroll node or its "content" child is absent;
// drawing, Rows and Setup all look it up here.
engine::GameObject* SearchViewContent(const engine::Handle<engine::GameObject>& scroll)
{
    return scroll ? WindowLayout::Node(*scroll, "content") : nullptr;
}

} // namespace

CommunitySearchView* CommunitySearchView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<CommunitySearchView>();
    view.Setup();
    return &view;
}

void CommunitySearchView::Setup()
{
    engine::GameObject& root = GetGameObject();
    search_title = WindowLayout::TextAt(root, "search_title");
    search_desc = WindowLayout::TextAt(root, "search_desc");
    empty = WindowLayout::TextAt(root, "empty");
    searchScroll = WindowLayout::Node(root, "searchScroll");
    VerticalScrollList::Setup(searchScroll.Get(), SearchViewContent(searchScroll), VerticalScrollList::ROW_SPACING);
    search_btn = WindowLayout::ButtonAt(root, "search_btn");
    if (engine::GameObject* node = WindowLayout::Node(root, "search")) {
        auto& input = node->AddComponent<engine::InputField>();
        // The input field is added in code, so it has to be told which text shows what is typed.
        // Without a "text" child it is left without one.
        if (engine::GameObject* label = node->Find("text")) {
            input.SetTextComponent(label->GetComponent<engine::Text>());
        }
        search = &input;
    }
    WindowLayout::SetText(search_title, Utils::Localize("community_search_title"));
    WindowLayout::SetText(search_desc, Utils::Localize("community_search_desc"));
    WindowLayout::SetText(empty, Utils::Localize("search_empty_result"));
    // Hidden until an update arrives, so the view does not claim an empty result before it has
    // one.
    WindowLayout::SetActive(empty ? &empty->GetGameObject() : nullptr, false);
    if (ButtonText* find = search_btn.Get()) {
        find->SetText(Utils::Localize("find"));
        _subscriptions.Add(find->onClick().Subscribe([this](engine::Unit) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickIcons();
            }
            // The text is read at the moment of the click. Without an input field the search uses
            // an empty string, the same request that Setup makes.
            RefreshSearch(search ? search->GetText() : std::string());
        }));
    }
    // Subscribed before the first request below, so that its update cannot be missed.
    if (UserCommunities* communities = SearchViewCommunities()) {
        _subscriptions.Add(communities->Updated.Subscribe([this] { UpdateSearch(); }));
    }
    RefreshSearch("");
}

// Nothing is drawn here and both outcomes are ignored: a failed request leaves the present rows
// standing until the next update. Without a user model the call does nothing.
void CommunitySearchView::RefreshSearch(const std::string& searchStr)
{
    if (UserCommunities* communities = SearchViewCommunities()) {
        communities->GetCommunitiesList(searchStr).Done([] {}, [](const std::exception_ptr&) {});
    }
}

// Rebuilds the whole list on each update, whatever caused it, so row objects must not be kept from
// one update to the next. It returns before touching anything if the model or the content node is
// missing.
void CommunitySearchView::UpdateSearch()
{
    const UserCommunities* communities = SearchViewCommunities();
    engine::GameObject* content = SearchViewContent(searchScroll);
    if (communities == nullptr || content == nullptr) {
        return;
    }
    WindowLayout::SetActive(empty ? &empty->GetGameObject() : nullptr, communities->CommunityBySearch.empty());
    // The old rows are destroyed at once rather than later, so they are not still under content
    // when the new ones are added and the list is refreshed.
    for (engine::GameObject* old : content->Children()) {
        engine::Object::DestroyImmediate(old);
    }
    // Loaded after the clearing, so a missing template leaves an empty list and not outdated rows.
    const std::optional<engine::Template> row = WindowTemplates::Load(CommunityItemView::TEMPLATE);
    if (!row) {
        return;
    }
    for (const auto& result : communities->CommunityBySearch) {
        engine::GameObject& made = row->Instantiate(content);
        if (CommunityItemView* shown = CommunityItemView::On(&made)) {
            shown->SetData(result);
        }
    }
    // Comes last, when content holds its final set of rows. searchScroll is set at this point
    // because content was found through it.
    VerticalScrollList::Refresh(searchScroll->GetComponent<engine::ScrollRect>());
}

// Collects the rows from the scene on each call, in child order, and skips children without a
// CommunityItemView. The pointers are borrowed and end with the next UpdateSearch, which destroys
// those rows.
std::vector<CommunityItemView*> CommunitySearchView::Rows() const
{
    std::vector<CommunityItemView*> rows;
    if (engine::GameObject* content = SearchViewContent(searchScroll)) {
        for (engine::GameObject* child : content->Children()) {
            if (auto* row = child->GetComponent<CommunityItemView>()) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

// Ends both the button click and the model's Updated subscription. The model can outlive this
// view, and its next update would otherwise call into a destroyed object.
void CommunitySearchView::OnDestroy() { _subscriptions.Dispose(); }
