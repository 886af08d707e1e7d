#include "support/MisuseStops.h"

#include <gtest/gtest.h>

namespace {

class MisuseStopsInTests : public ::testing::Environment {
public:
    void SetUp() override { eng::setMisuseStops(true); }
};

const ::testing::Environment* const g_misuseStops = ::testing::AddGlobalTestEnvironment(new MisuseStopsInTests);

}  // namespace
