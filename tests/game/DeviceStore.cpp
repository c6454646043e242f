/*
 * Hands GoogleTest a DeviceStoreEnvironment, which it then owns, during static initialisation.
 */
#include "support/DeviceStoreEnvironment.h"

namespace {

[[maybe_unused]] const auto* const deviceStore = ::testing::AddGlobalTestEnvironment(new test::DeviceStoreEnvironment);

} // namespace
