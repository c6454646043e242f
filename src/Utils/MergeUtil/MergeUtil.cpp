/*
 * Serves the merge templates with the error for a record whose member list is undeclared or empty,
 * and the class name used when none is declared.
 */
#include "Utils/MergeUtil/MergeUtil.h"

#include "Utils/TypeName.h"

void MergeUtil::ThrowIfWasNotMerge(std::string_view className)
{
    throw MergeException("Nothing to merge in " + std::string(className)
        + " class.\n1) Use [Merge] Attribute in class.\n2) Check if field has readonly mark.\n3) Check if property has "
          "private set access.\n4) Change UPDATE type to REWRITE in parent class.");
}

std::string MergeUtil::DemangledName(const std::type_info& type)
{
    return ShortTypeName(type);
}
