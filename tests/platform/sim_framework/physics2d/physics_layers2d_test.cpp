/*
 * Checks how layer names map to numbers and mask bits, and which names are refused.
 */
#include "platform/sim_framework/physics2d/physics_layers2d.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"

namespace bc::fw {
namespace {

// Numbers follow the order of the names, from "Default" at 0 to "Enemy_BreakableProjectile" at 5.
const PhysicsLayers2D kLayers{"Default", "Enemy", "Boss", "Character", "Wall", "Enemy_BreakableProjectile"};

TEST(PhysicsLayers2D, LayerMasksComeFromNames) {
  EXPECT_EQ(kLayers.GetMask({"Enemy", "Boss"}), (1u << 1) | (1u << 2));
  // An unknown name adds no bit and raises no error.
  EXPECT_EQ(kLayers.GetMask({"Wall", "Nowhere"}), 1u << 4);
  EXPECT_EQ(kLayers.NameToLayer("Nowhere"), PhysicsLayers2D::kNoLayer);
  EXPECT_EQ(kLayers.LayerToName(5), "Enemy_BreakableProjectile");
  PhysicsLayers2D layers;
  EXPECT_THROW(layers.SetLayerName(32, "Far"), core::ArgumentException);
  layers.SetLayerName(3, "Character");
  EXPECT_THROW(layers.SetLayerName(4, "Character"), core::ArgumentException) << "a name names one layer";
  EXPECT_THROW(layers.SetLayerName(4, ""), core::ArgumentException);
}

TEST(PhysicsLayers2D, TooManyNamesAreRefused) {
  // That is 33 names, one more than the layers 0 to 31 can hold.
  EXPECT_THROW((PhysicsLayers2D{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                                "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31",
                                "32"}),
               core::ArgumentException);
  // No layer gives an empty mask, so it can be combined with others harmlessly.
  EXPECT_EQ(PhysicsLayers2D::LayerBit(PhysicsLayers2D::kNoLayer), 0u);
  EXPECT_EQ(PhysicsLayers2D::LayerBit(31), 0x80000000u);
}

}  // namespace
}  // namespace bc::fw
