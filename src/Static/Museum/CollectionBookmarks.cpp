/*
 * Instantiates the merge of two group catalogues for other sources.
 */
#include "Static/Museum/CollectionBookmarks.h"

#include "Utils/MergeUtil/MergeUtil.h"

template CollectionBookmarks& MergeUtil::Merge(CollectionBookmarks&, const CollectionBookmarks&);
