/*
 * Holds one stage of a pass: it merges server records into the stage, tells whether the held
 * tokens open it, and answers questions about its prize. The type text read by update becomes the
 * key from which the chest's title and descriptions are localized. The prize checks read the items
 * that update stored.
 */
#include "User/FramerPass/UserOfferFarmerPassThreshold.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPassStage.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Museum/Collections.h"
#include "Static/Museum/MuseumData.h"
#include "Static/StaticData.h"
#include "User/FramerPass/UserOfferFarmerPass.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr std::string_view CHEST_PREFIX = "chest_";

std::string Lower(std::string text)
{
    // Taking unsigned char matters, as std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

// Absent fields leave the stage as it was, so partial records can be applied one after another.
void UserOfferFarmerPassThreshold::update(const ServerOfferFarmPassStage& stage)
{
    if (stage.End) {
        End = *stage.End > 0;
    }
    NeedTokens = stage.needTokens.value_or(NeedTokens);
    if (stage.Items) {
        Items = {*stage.Items};
    }
    if (stage.EntityId && Game::Static != nullptr && Game::Static->Entities != nullptr) {
        Entity = Game::Static->Entities->Get(*stage.EntityId);
    }
    if (stage.Premium) {
        Premium = *stage.Premium > 0;
    }
    // Type is a plain string, so empty is what marks it as absent.
    if (stage.Type.empty()) {
        return;
    }
    // Stored as sent first; this stays the value for other types and for chests whose number does
    // not read.
    ThresholdType = stage.Type;
    if (stage.Type.rfind(CHEST_PREFIX, 0) != 0) {
        return;
    }
    // "chest_<n>"; a number that does not read keeps the chest as it was.
    const std::string number = stage.Type.substr(CHEST_PREFIX.size(), stage.Type.find('_', CHEST_PREFIX.size()) - CHEST_PREFIX.size());
    // From "chest_3_x" the number is "3". Without a second underscore the length is huge and
    // substr stops at the end of the text.
    int chest = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), chest);
    // The whole text must be digits read to the end: "3x" stops early and is refused.
    if (error == std::errc{} && end == number.data() + number.size() && !number.empty()) {
        СhestType = chest;
        ThresholdType = "Chest_" + number;
    }
}

bool UserOfferFarmerPassThreshold::canOpenThreshold() const
{
    return canOpenThresholdByCount(UserOfferFarmerPass::TokenCount());
}

// "Chest_3" becomes "fp_chest_3", and the title key is then "fp_chest_3_title".
std::string UserOfferFarmerPassThreshold::ChestKey() const { return "fp_" + Lower(ThresholdType); }

std::string UserOfferFarmerPassThreshold::getChestTitle() const { return Game::Localize(ChestKey() + "_title"); }

std::string UserOfferFarmerPassThreshold::getChestDesc(bool needPremium) const
{
    return Game::Localize(ChestKey() + (needPremium ? "_premium_desc" : "_desc"));
}

bool UserOfferFarmerPassThreshold::isPrizeForZoo() const
{
    if (Items.size() != 1) {
        return false;
    }
    auto item = Items[0].GetItem();
    return item != nullptr && item->IsZooAttractionCollection;
}

bool UserOfferFarmerPassThreshold::isMuseumItem() const
{
    if (Items.size() != 1 || Game::Static == nullptr || Game::Static->Items == nullptr) {
        return false;
    }
    auto museum = Game::Static->Items->MuseumItem();
    // Compares object identity, not ids. The null test comes first because two null pointers would
    // compare equal.
    return museum != nullptr && Items[0].GetItem() == museum;
}

std::shared_ptr<Collection> UserOfferFarmerPassThreshold::getCollection() const
{
    const auto* museum = Game::Static != nullptr ? Game::Static->MuseumData.get() : nullptr;
    const auto* collections = museum != nullptr ? museum->Collections().get() : nullptr;
    if (collections == nullptr) {
        return nullptr;
    }
    for (const ItemCount& prize : Items) {
        const auto item = prize.GetItem();
        if (item != nullptr && item->IsCollectionItem()) {
            // A prize whose collection is not found does not end the search; the next prize is
            // tried.
            if (auto collection = collections->Get(item->CollectionId)) {
                return collection;
            }
        }
    }
    return nullptr;
}
