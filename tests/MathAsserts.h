/*
 * Compares two vectors axis by axis; a miss on one axis does not stop the others being checked.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/Math.h"

namespace TestSupport {

inline void ExpectNear(Platform::Vector3 a, Platform::Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace TestSupport
