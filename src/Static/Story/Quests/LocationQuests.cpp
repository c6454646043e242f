/*
 * Reads quests from a JSON object into a map by id, numbers them along their prerequisites and
 * gives ids to nodes that lack one; Serialize writes the map back. The constructor does all of the
 * reading, sorting and id giving, while Add only stores a quest and AddQuest stores one and sorts
 * again. The map shares ownership of the quests, and the raw pointers and references handed out do
 * not keep them alive. Sorting changes OrderId and SortedId in the quests, not their place in the
 * map.
 */
#include "Static/Story/Quests/LocationQuests.h"

#include "GameLogger.h"

#include "engine/json/Node.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace {

// The whole key has to be a decimal int: "12" gives 12, while "", "12a", " 12" and a number beyond
// int throw. A minus sign is accepted.
int QuestIdOfKey(std::string_view key)
{
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) {
        throw std::runtime_error("[LocationQuests] A quest key is no id: " + std::string(key));
    }
    return id;
}

} // namespace

LocationQuests::LocationQuests(const UserMap* userMap, const engine::json::Value& token) : _userMap(userMap)
{
    if (token.is_null()) {
        return;
    }
    try {
        if (!token.is_object()) {
            throw std::runtime_error("[LocationQuests] The quests are no object but " + std::string(token.type_name()));
        }
        for (const auto& [key, record] : token.items()) {
            if (!record.is_object()) {
                throw std::runtime_error("[LocationQuests] The quest " + key + " is no object");
            }
            // The member name keys the quest: a record's own "id" may be missing or differ.
            const int id = QuestIdOfKey(key);
            auto quest = std::make_shared<LocationQuest>();
            quest->Id = id;
            quest->Read(engine::json::Node(record));
            quest->Parent = this;
            // Keys such as "7" and "07" give the same id, and the later record then replaces the
            // earlier.
            _quests.insert_or_assign(id, std::move(quest));
        }
    } catch (const std::exception& error) {
        GameLogger::error(error.what());
        // Rethrowing ends the constructor, so a caller never gets a collection with only part of
        // its quests.
        throw;
    }
    SortByOrder();
    SetActionsIds();
}

engine::json::Value LocationQuests::Serialize() const
{
    engine::json::Value token = engine::json::Value::object();
    for (const auto& [id, quest] : _quests) {
        token[std::to_string(id)] = quest->Serialize();
    }
    return token;
}

LocationQuest* LocationQuests::operator[](int questId) const
{
    const auto found = _quests.find(questId);
    return found != _quests.end() ? found->second.get() : nullptr;
}

void LocationQuests::Add(std::shared_ptr<LocationQuest> quest)
{
    if (quest == nullptr) {
        return;
    }
    for (const auto& task : quest->Tasks) {
        if (task != nullptr) {
            task->Quest = quest.get();
        }
    }
    quest->Parent = this;
    const int id = quest->Id;
    _quests.insert_or_assign(id, std::move(quest));
}

std::vector<AbstractAction*> LocationQuests::GetAllActions() const
{
    std::vector<AbstractAction*> all;
    for (const auto& [id, quest] : _quests) {
        const std::vector<AbstractAction*> actions = quest->GetAllActions();
        all.insert(all.end(), actions.begin(), actions.end());
    }
    return all;
}

int LocationQuests::MaxQuestId() const
{
    // Starting at 0 gives the first quest of an empty location the id 1 in AddQuest; with quests 3
    // and 7 the next is 8.
    int max = 0;
    for (const auto& [id, quest] : _quests) {
        max = std::max(max, quest->Id);
    }
    return max;
}

int LocationQuests::MaxTaskId() const
{
    int max = 0;
    for (const auto& [id, quest] : _quests) {
        for (const auto& task : quest->Tasks) {
            max = std::max(max, task->Id());
        }
    }
    return max;
}

LocationQuest& LocationQuests::AddQuest(int type, LocationQuest* prev)
{
    auto quest = std::make_shared<LocationQuest>();
    quest->Id = MaxQuestId() + 1;
    quest->Type = type;
    quest->Parent = this;
    if (prev != nullptr) {
        quest->SetPrevQuests({prev});
    }
    // Taken before the move below, which leaves `quest` empty.
    LocationQuest& added = *quest;
    _quests.insert_or_assign(added.Id, std::move(quest));
    SortByOrder();
    return added;
}

void LocationQuests::RemoveQuest(const LocationQuest& quest)
{
    for (const auto& [id, other] : _quests) {
        other->RemovePrevQuest(&quest);
    }
    const auto found = _quests.find(quest.Id);
    // Comparing the address keeps another quest that merely has the same id. After the erase the
    // argument may be destroyed, if the map held its last pointer.
    if (found != _quests.end() && found->second.get() == &quest) {
        _quests.erase(quest.Id);
    }
}

// A depth-first pre-order along the prerequisites: each quest is followed by
// its whole subtree. Quests the walk never reaches keep their "id2".
void LocationQuests::SortByOrder()
{
    std::vector<LocationQuest*> order;
    order.reserve(_quests.size());
    std::unordered_set<const LocationQuest*> placed;
    PlaceChildren(nullptr, order, placed);
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->SortedId = static_cast<int>(i);
    }
    // The second pass merges in the quests the walk missed and closes gaps. If A and B were placed
    // at 0 and 1 and an unreached X, earlier in the map than B, still has 1, the stable sort gives
    // A, X, B and the numbers 0, 1, 2.
    std::vector<LocationQuest*> all;
    all.reserve(_quests.size());
    for (const auto& [id, quest] : _quests) {
        all.push_back(quest.get());
    }
    std::stable_sort(all.begin(), all.end(), [](const LocationQuest* a, const LocationQuest* b) { return a->SortedId < b->SortedId; });
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->SortedId = static_cast<int>(i);
    }
}

// Puts the direct children right behind their parent, then does the same for each child: [P]
// becomes [P, A, B], and a child C of A makes it [P, A, C, B]. A null parent stands for the quests
// without prerequisites.
void LocationQuests::PlaceChildren(
    const LocationQuest* prevQuest, std::vector<LocationQuest*>& order, std::unordered_set<const LocationQuest*>& placed) const
{
    std::vector<LocationQuest*> children;
    for (const auto& [id, quest] : _quests) {
        const std::vector<LocationQuest*>& prevs = quest->PrevQuests();
        const bool isChild = prevQuest == nullptr ? prevs.empty() : std::find(prevs.begin(), prevs.end(), prevQuest) != prevs.end();
        // A quest with several prerequisites goes under the one handled first. The check also ends
        // the recursion when prerequisites form a cycle.
        if (isChild && !placed.contains(quest.get())) {
            children.push_back(quest.get());
        }
    }
    std::sort(children.begin(), children.end(), [](const LocationQuest* a, const LocationQuest* b) {
        return a->OrderId != b->OrderId ? a->OrderId < b->OrderId : a->Id < b->Id;
    });
    const auto prevAt = std::find(order.begin(), order.end(), prevQuest);
    const std::ptrdiff_t start = prevQuest == nullptr ? 0 : (prevAt - order.begin()) + 1;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // OrderId becomes the rank among these siblings: 5, 2, 2 on the quests 10, 12, 11 turns
        // into 2, 1, 0.
        children[i]->OrderId = static_cast<int>(i);
        order.insert(order.begin() + start + static_cast<std::ptrdiff_t>(i), children[i]);
        placed.insert(children[i]);
    }
    for (const LocationQuest* child : children) {
        PlaceChildren(child, order, placed);
    }
}

// Generated ids go above every id seen in any location, so they never collide.
void LocationQuests::SetActionsIds() const
{
    for (AbstractAction* action : GetAllActions()) {
        // An id of 0 marks a node without one; other ids are left as they are.
        if (action->Id() == 0) {
            action->SetId(AbstractAction::MaxId() + 1);
        }
    }
}
