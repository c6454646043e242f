/*
 * Instantiates the merge of one AdvertGuestsCollection into another for linking.
 */
#include "Static/GuestOrders/AdvertGuestsCollection.h"

#include "Utils/MergeUtil/MergeUtil.h"

template AdvertGuestsCollection& MergeUtil::Merge(AdvertGuestsCollection&, const AdvertGuestsCollection&);
