/*
 * Fills one star row: it shows as many stars as the row's number, writes the bonus in percent and
 * attaches a hint with a localized text. For a star earned by entity level it also marks the star
 * that stands for the required level. Init works on the widgets Awake has collected, so it has to
 * run after Awake.
 */
#include "UI/Screens/EntityStars/EntityStarsItemView.h"

#include "Static/Entities/EntityStar.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HeaderTextHintData.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdlib>

namespace {

// The marker child of an entity-level star and the level its first star stands for.
struct StarLevelMarker {
    std::size_t child;
    int first;
};

// For "DogsHouse" the marker is child 3 and the stars stand for levels 4, 5, 6 and so on; a model
// not named here uses child 0 and starts at level 2.
StarLevelMarker MarkerOf(const std::string& modelId)
{
    if (modelId == "DogsHouse") {
        return {3, 4};
    }
    if (modelId == "SquirrelsHouse") {
        return {2, 4};
    }
    if (modelId == "HedgehogsHouse") {
        return {1, 4};
    }
    return {0, 2};
}

} // namespace

void EntityStarsItemView::Awake()
{
    engine::GameObject& root = GetGameObject();
    for (engine::GameObject* star : TrainLayout::Children(root, "Stars")) {
        // A child without an image still takes an entry, so the index stays equal to the star's
        // place in the row.
        Stars.emplace_back(star->GetComponent<engine::Image>());
    }
    Text = TrainLayout::Text(root, "Text");
}

std::string EntityStarsItemView::BonusText(int value)
{
    // Only the plus is added by hand; a negative value brings its own sign, so -15 gives "-15%".
    return (value >= 1 ? "+" : "") + std::to_string(value) + "%";
}

void EntityStarsItemView::Init(int id, const EntityStar& starData, const std::string& entityModelID)
{
    for (std::size_t k = 0; k < Stars.size(); ++k) {
        if (engine::Image* star = Stars[k].Get()) {
            // The id counts from 1: an id of 2 shows the stars at 0 and 1.
            star->GetGameObject().SetActive(static_cast<int>(k) < id);
        }
    }
    if (engine::Text* bonus = Text.Get()) {
        bonus->SetText(BonusText(starData.Value()));
    }
    LoadHint(starData, entityModelID);
    if (starData.Type != EntityStar::EntityStarType::TYPE_ENTITY_LEVEL) {
        return;
    }
    const StarLevelMarker marker = MarkerOf(entityModelID);
    for (std::size_t k = 0; k < Stars.size(); ++k) {
        engine::Image* star = Stars[k].Get();
        const std::vector<engine::GameObject*> children
            = star != nullptr ? star->GetGameObject().Children() : std::vector<engine::GameObject*>{};
        if (marker.child < children.size()) {
            // With a first level of 4 and a required level of 5, only the star at index 1 shows
            // its marker. Stars with too few children are passed over.
            children[marker.child]->SetActive(static_cast<int>(k) + marker.first == starData.Bonus.EntityLevel);
        }
    }
}

void EntityStarsItemView::LoadHint(const EntityStar& starData, const std::string& entityModelID)
{
    const std::string desc = GetHintDesc(starData, entityModelID);
    auto& display = HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, HeaderTextHint>(
        "HeaderTextHint", GetGameObject(), [desc](HeaderTextHint& hint) { hint.SetData(HeaderTextHintData(std::string(), desc, 450)); });
    display.SetPivotPosition(FixPosition::Height);
}

std::string EntityStarsItemView::GetHintDesc(const EntityStar& starData, const std::string& entityModelID)
{
    const bool ownKey = entityModelID == "HedgehogsHouse" || entityModelID == "SquirrelsHouse" || entityModelID == "DogsHouse";
    const std::string key
        = "entity_star_desc_" + (ownKey ? entityModelID : std::to_string(static_cast<int>(starData.Type)));
    // The sign is dropped, so a bonus of -10 puts "10" into the text.
    return Utils::Localize(key, {std::to_string(std::abs(starData.Value()))});
}
