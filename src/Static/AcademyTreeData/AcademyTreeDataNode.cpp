/*
 * Turns the fields read from JSON into the links and lookups used at run time.
 * StaticInitialization handles one node by itself: it resolves entity ids to codes, builds the
 * level bonuses and derives totals, token item and pen entities. UpdateParents is a second pass,
 * because it looks up other nodes in the tree and registers this node with each parent it finds.
 * Unknown entities and parents are logged and skipped over, and lookups for an absent level or
 * parent give null or 0.
 */
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/AcademyTreeData/AcademyTreeData.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

// The level the token item is read from: the first one that is bought.
constexpr int TokenLevel = 2;

const Entities* EntityCatalogue()
{
    return Game::Static ? Game::Static->Entities.get() : nullptr;
}

void Warn(int nodeId, const std::string& what)
{
    engine::Log::Write(engine::LogLevel::Warning, "[AcademyTreeData] Node " + std::to_string(nodeId) + " " + what);
}

} // namespace

// The order matters: the bonuses must exist before ConvertDeltaToAbsolute and UpdateExtraCorral
// search them, and the code list must be rebuilt before UpdateExtraCorral appends to it.
void AcademyTreeDataNode::StaticInitialization()
{
    AffectedEntitiesModelId.reset();
    if (EntitiesIds && !EntitiesIds->empty()) {
        const auto* entities = EntityCatalogue();
        auto& codes = AffectedEntitiesModelId.emplace();
        for (int entityId : *EntitiesIds) {
            auto entity = entities ? entities->Get(entityId) : nullptr;
            if (!entity) {
                Warn(Id, "names the unknown entity " + std::to_string(entityId));
            }
            // An unknown id still takes a slot: ids 5, 9, 7 with 9 unknown give the code of 5, an
            // empty text and the code of 7.
            codes.push_back(entity ? entity->ModelId : std::string());
        }
    }
    for (auto& [key, level] : Levels) {
        level.Id = key;
        level.CreateBonuses(*this);
    }
    ConvertDeltaToAbsolute();
    CalculateTokenItem();
    UpdateExtraCorral();
}

void AcademyTreeDataNode::UpdateParents(const AcademyTreeData& tree)
{
    if (!parentsData) {
        return;
    }
    ParentItems.clear();
    // Null when no shared pointer owns this node, where shared_from_this() would throw. The
    // parents are then still recorded, but they do not learn of this child.
    auto self = weak_from_this().lock();
    for (const auto& [parentId, needLevel] : *parentsData) {
        auto parent = tree.Get(parentId);
        if (!parent) {
            Warn(Id, "names the unknown parent " + std::to_string(parentId));
            continue;
        }
        if (self) {
            parent->AddNextItem(self);
        }
        ParentItems.push_back({parent, needLevel});
    }
}

std::shared_ptr<Item> AcademyTreeDataNode::AffectedItem() const
{
    if (ItemId < 1 || !Game::Static || !Game::Static->Items) {
        return nullptr;
    }
    return Game::Static->Items->Get(ItemId);
}

std::shared_ptr<Entity> AcademyTreeDataNode::AffectedEntity() const
{
    const auto* entities = EntityCatalogue();
    // Only the first slot counts: an empty text there gives none, even if later slots hold codes.
    if (!AffectedEntitiesModelId || AffectedEntitiesModelId->empty() || AffectedEntitiesModelId->front().empty()
        || entities == nullptr) {
        return nullptr;
    }
    return entities->Get(std::string_view(AffectedEntitiesModelId->front()));
}

bool AcademyTreeDataNode::IsAffectedEntity(const Entity& entity) const
{
    // Without the empty check, an entity that has no code would match the empty slots left by
    // unknown ids.
    return AffectedEntitiesModelId && !entity.ModelId.empty()
        && std::find(AffectedEntitiesModelId->begin(), AffectedEntitiesModelId->end(), entity.ModelId)
        != AffectedEntitiesModelId->end();
}

const AcademyTreeDataLevel* AcademyTreeDataNode::GetAcademyTreeDataLevel(int levelId) const
{
    auto found = Levels.find(levelId);
    return found == Levels.end() ? nullptr : &found->second;
}

// Null both for an absent level and for a level without the list. Otherwise the pointer leads into
// this node's own Levels, so it must not outlive the node.
const std::vector<ItemCount>* AcademyTreeDataNode::GetItemCountsForLevel(int levelId) const
{
    const auto* level = GetAcademyTreeDataLevel(levelId);
    return level && level->NeedItems ? &*level->NeedItems : nullptr;
}

const std::vector<ItemCount>* AcademyTreeDataNode::GetRewardForLevel(int levelId) const
{
    const auto* level = GetAcademyTreeDataLevel(levelId);
    return level && level->reward ? &*level->reward : nullptr;
}

const AcademyTreeDataNodeParent* AcademyTreeDataNode::GetParentItemById(int id) const
{
    for (const auto& parent : ParentItems) {
        auto node = parent.ParentItem.lock();
        if (node && node->Id == id) {
            return &parent;
        }
    }
    return nullptr;
}

int AcademyTreeDataNode::GetNeedUpgradeLevelForParentItemId(int id) const
{
    const auto* parent = GetParentItemById(id);
    return parent ? parent->NeedLevel : 0;
}

// The file gives extra animal places per level as increments; each level shows
// the places gained up to it.
void AcademyTreeDataNode::ConvertDeltaToAbsolute()
{
    // Increments of 2 at level 1 and 3 at level 3, with no such bonus at level 2, become 2 and 5.
    // The values are overwritten in place, so this must run once per freshly made set of bonuses.
    int total = 0;
    // Counting up by id makes the sum follow level order; levels above MaxUpgradeLevel keep their
    // raw increment.
    for (int levelId = 1; levelId <= MaxUpgradeLevel; ++levelId) {
        auto level = Levels.find(levelId);
        if (level == Levels.end()) {
            continue;
        }
        auto& bonuses = level->second.Bonuses;
        auto bonus = std::find_if(bonuses.begin(), bonuses.end(),
            [](const auto& b) { return b.Type == AcademyTreeDataBonus::TYPE_EXTRA_CORRAL_ANIMAL; });
        if (bonus != bonuses.end()) {
            total += bonus->value;
            bonus->value = total;
        }
    }
}

void AcademyTreeDataNode::CalculateTokenItem()
{
    const auto* level = GetAcademyTreeDataLevel(TokenLevel);
    auto token = level ? level->TokenItemCount() : std::nullopt;
    // Null when the token level is absent or has no token, which also drops an item found by an
    // earlier run.
    TokenItem = token ? token->GetItem() : nullptr;
}

// A level that grants an extra pen also improves the pen's entity.
void AcademyTreeDataNode::UpdateExtraCorral()
{
    const auto* entities = EntityCatalogue();
    for (int levelId = 1; levelId <= MaxUpgradeLevel; ++levelId) {
        const auto* level = GetAcademyTreeDataLevel(levelId);
        const auto* pen = level ? level->GetBonusByType(AcademyTreeDataBonus::TYPE_EXTRA_CORRAL) : nullptr;
        if (!pen || !pen->RewardItem) {
            continue;
        }
        auto entity = entities ? entities->Get(pen->RewardItem->EntityId) : nullptr;
        if (!entity) {
            Warn(Id, "grants a pen of the unknown entity " + std::to_string(pen->RewardItem->EntityId));
            continue;
        }
        // A node without entity ids gets its list here, and the first pen's code then becomes the
        // one AffectedEntity looks up.
        auto& codes = AffectedEntitiesModelId ? *AffectedEntitiesModelId : AffectedEntitiesModelId.emplace();
        if (std::find(codes.begin(), codes.end(), entity->ModelId) == codes.end()) {
            codes.push_back(entity->ModelId);
        }
    }
}

// Comparing locked pointers keeps a repeated UpdateParents from listing the same child twice.
void AcademyTreeDataNode::AddNextItem(const std::shared_ptr<AcademyTreeDataNode>& child)
{
    bool known = std::any_of(
        NextItems.begin(), NextItems.end(), [&](const auto& next) { return next.lock() == child; });
    if (!known) {
        NextItems.push_back(child);
    }
}

template <>
struct engine::json::Mapping<AcademyTreeDataNode> {
    using T = AcademyTreeDataNode;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(Field("x", &T::X), Field("y", &T::Y), Field("l", &T::MaxUpgradeLevel), Field("type", &T::Type),
            Field("item", &T::ItemId), Field("entity", &T::EntitiesIds), Field("levels", &T::Levels),
            Field("parent", &T::parentsData)));
};

template struct engine::json::RecordCodec<AcademyTreeDataNode>;
