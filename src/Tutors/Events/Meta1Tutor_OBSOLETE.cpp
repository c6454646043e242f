/*
 * Construction fills in the key and the workshop offer, nothing more.
 */
#include "Tutors/Events/Meta1Tutor_OBSOLETE.h"

#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferMeta1.h"

Meta1Tutor_OBSOLETE::Meta1Tutor_OBSOLETE() : AbstractTutor(KEY), Offer(OffersController::GetStoryOfferMeta1()) {}
