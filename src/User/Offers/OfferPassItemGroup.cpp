/*
 * Turns item and entity prizes into one common form and gathers them in a group, taking each
 * prize's picture away from its source.
 */
#include "User/Offers/OfferPassItemGroup.h"

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include <utility>

void OfferPassItemGroup::AddItem(ItemCount& item)
{
    SubjectCount subject;
    subject.ItemId = item.ItemId;
    subject.Count = item.Count;
    Add(std::move(subject), item.ReplaceIconPath);
}

void OfferPassItemGroup::AddItem(EntityCount& entity)
{
    SubjectCount subject;
    subject.EntityId = entity.EntityId;
    subject.Count = entity.Count;
    Add(std::move(subject), entity.ReplaceIconPath);
}

void OfferPassItemGroup::Add(SubjectCount subject, std::string& picture)
{
    // A moved-from string has an unspecified value, so it is cleared explicitly. Only the first
    // prize sets Icon; if that one had no picture, a later prize's picture does not make a group.
    std::string taken = std::move(picture);
    picture.clear();
    if (Items.empty()) {
        Icon = taken;
    }
    Items.push_back(std::move(subject));
}
