#pragma once
// The workshop offer's old tutorial, kept as an inert marker: the start check
// lists one while the workshop offer is available, where it counts as a
// running tutorial. It never starts, ends or stores anything by itself.

#include "Tutors/AbstractTutor.h"

#include <memory>
#include <string>

class UserStoryOfferMeta1;

class Meta1Tutor_OBSOLETE : public AbstractTutor {
public:
    static constexpr const char* KEY = "meta1_tutor";

    Meta1Tutor_OBSOLETE();
    std::string ToString() const override { return "Meta1Tutor_OBSOLETE"; }

    std::weak_ptr<UserStoryOfferMeta1> Offer;
};
