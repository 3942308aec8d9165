// The kitchen's classes stand up on a headless App before any level exists.
#include "kitchen/MatureType.h"

#include <gtest/gtest.h>

TEST(Kitchen, MatureTypesKeepTheirSavedNumbers) {
    EXPECT_EQ(static_cast<int>(ladle::MatureType::Used), 4);
}
