/*
 * Emits the members that the header's extern declaration keeps other sources from instantiating.
 */
#include "Network/Queries/Operations/OperationAnswers.h"

template class OperationAnswers<BaseApiResponse>;
