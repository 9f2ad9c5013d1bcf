/*
 * Checks small helpers one at a time: enum conversion, Bezier points, component lookup, JSON text,
 * text emptiness and transform reset. The inputs are small enough to work out by hand, so results
 * are compared exactly. Only the component test needs a scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/errors.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Frameworks/bezier_curve.h"
#include "shell/Frameworks/component_extensions.h"
#include "shell/Frameworks/enum_extensions.h"
#include "shell/Frameworks/serialize_extension.h"
#include "shell/Frameworks/string_extensions.h"
#include "shell/Frameworks/transform_extension.h"

namespace bc::shell {
namespace {

using engine::Vector3;

// The underlying types take one, four and eight bytes. High lies above 127, where signed and
// unsigned bytes part, and Big is 2^40, which no 32-bit integer can hold.
enum class ByteKind : std::uint8_t { A = 2, High = 200 };
enum class IntKind : std::int32_t { Seven = 7 };
enum class WideKind : std::int64_t { Big = 1LL << 40 };

TEST(EnumExtensions, WidthsConvertBothWays) {
  EXPECT_EQ(EnumExtensions::ToInt32(ByteKind::A), 2);
  EXPECT_EQ(EnumExtensions::ToInt32(ByteKind::High), 200);  // zero-extended, not -56
  EXPECT_EQ(EnumExtensions::ToInt32(IntKind::Seven), 7);
  // The low 32 bits of 2^40 are all zero, so a plain cast would quietly return 0; the conversion
  // throws instead.
  EXPECT_THROW(EnumExtensions::ToInt32(WideKind::Big), core::OverflowException);
  EXPECT_EQ(EnumExtensions::ToEnum<ByteKind>(2), ByteKind::A);
  // 0x1C8 is 456, and 456 - 256 = 200. Unlike ToInt32, this direction drops the upper bits without
  // throwing.
  EXPECT_EQ(EnumExtensions::ToEnum<ByteKind>(0x1C8), ByteKind::High);  // truncated to the byte
}

TEST(BezierCurve, EndsAreTheFirstAndLastControlPoints) {
  const Vector3 p0{1, 2, 3}, p1{-4, 5, 0}, p2{7, -8, 9}, p3{10, 11, -12};
  EXPECT_EQ(BezierCurve::Get(p0, p1, p2, 0), p0);
  EXPECT_EQ(BezierCurve::GetBezierCurve(p0, p1, p2, 1), p2);
  EXPECT_EQ(BezierCurve::GetBezierCurve(p0, p1, p2, p3, 0), p0);
  EXPECT_EQ(BezierCurve::GetBezierCurve(p0, p1, p2, p3, 1), p3);
  // Halfway, the quadratic weights are 1/4, 1/2, 1/4: x = 1/2 + 2/4 = 1 and y = 2/2 = 1.
  EXPECT_EQ(BezierCurve::Get({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), (Vector3{1, 1, 0}));
  // The cubic weights are 1/8, 3/8, 3/8, 1/8: x = 9/8 + 3/8 = 1.5 and y = 9/8 + 9/8 = 2.25. Both
  // are exact in binary, so equality holds.
  EXPECT_EQ(BezierCurve::GetBezierCurve({0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}, 0.5f), (Vector3{1.5f, 2.25f, 0}));
}

class Marker : public engine::Component {};

TEST(ComponentExtensions, AddsOnlyWhenMissing) {
  auto& object = engine::SceneManager::CreateScene("S").CreateGameObject("o");
  auto& anchor = object.AddComponent<Marker>();
  struct Extra : engine::Component {};
  Extra& added = ComponentExtensions::GetOrAddComponent<Extra>(anchor);
  EXPECT_EQ(&ComponentExtensions::AddOrGetComponent<Extra>(anchor), &added);
  EXPECT_EQ(&ComponentExtensions::GetOrAddComponent<Marker>(anchor), &anchor);
  // Marker and a single Extra: the three lookups together added one component.
  EXPECT_EQ(object.components().size(), 2u);
}

struct Reward {
  std::string name;
  int count = 0;
};
// Has to stay in Reward's namespace, where argument-dependent lookup finds it. The expected text
// keeps the key order written here.
void to_json(core::Json& json, const Reward& r) { json = core::Json{{"name", r.name}, {"count", r.count}}; }

TEST(SmallExtensions, JsonTextEmptinessAndTransformReset) {
  EXPECT_EQ(SerializeExtension::ToJson(Reward{"gem", 3}), R"({"name":"gem","count":3})");

  const std::string* none = nullptr;
  EXPECT_TRUE(StringExtensions::IsEmpty(none));
  EXPECT_TRUE(StringExtensions::IsEmpty(""));
  EXPECT_FALSE(StringExtensions::IsEmpty(" "));

  engine::Transform t{{1, 2, 3}, engine::Quaternion::Euler(0, 0, 45), {2, 2, 2}};
  TransformExtension::Reset(t);
  EXPECT_EQ(t.localPosition, (Vector3{0, 0, 0}));
  EXPECT_EQ(t.localRotation, engine::Quaternion::identity());
  EXPECT_EQ(t.localScale, (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace bc::shell
