#pragma once
// Prizes of an offer pass step shown behind one picture: a group with a
// picture stands for all its prizes, one without holds a single prize.

#include "Static/Items/SubjectCount.h"

#include <string>
#include <vector>

struct EntityCount;
struct ItemCount;

class OfferPassItemGroup {
public:
    std::vector<SubjectCount> Items;
    // The replacement picture of the first prize added; empty for none.
    std::string Icon;

    bool IsGroup() const { return !Icon.empty(); }
    std::string GetIconPath() const { return "img/icons/" + Icon; }
    std::string GetSpinePath() const { return "Spine/offer_pass/" + Icon; }

    // The prize's picture moves to the group (the first prize's becomes its
    // Icon); the prize is kept without it.
    void AddItem(ItemCount& item);
    void AddItem(EntityCount& entity);

private:
    void Add(SubjectCount subject, std::string& picture);
};
