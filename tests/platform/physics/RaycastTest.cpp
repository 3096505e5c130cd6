/*
 * Checks how screen points map to the world and which collider a ray from such a point hits. A Kit
 * supplies the camera at z = -10, looking along +z; the ray tests turn a world point into a screen
 * point and cast from there. They then move, remove or deactivate objects and cast again, so later
 * expectations depend on the earlier changes.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsKit.hpp"

namespace dk::test {
namespace {

TEST(Camera, ScreenAndWorldMapBothWaysAtADepthInFrontOfTheCamera) {
  Kit k;
  Camera* cam = Camera::Main();
  ASSERT_NE(cam, nullptr);
  Vec2 screen = Input::Current().screenSize;  // 600 x 900: portrait 2:3
  EXPECT_FLOAT_EQ(screen.x / screen.y, 2.0f / 3);
  struct Case {
    Vec2 s;
    Vec3 world;  // at depth 10: the z = 0 plane
  } cases[] = {
      {{300, 450}, {0, 0, 0}},
      {{0, 0}, {-3, -4.5f, 0}},
      {{600, 900}, {3, 4.5f, 0}},
      {{450, 675}, {1.5f, 2.25f, 0}},
  };
  // At depth 10 the 600 pixels span 6 units, so 100 pixels make one unit around the centre (300,
  // 450): x 450 gives (450 - 300) / 100 = 1.5.
  for (const Case& c : cases) {
    Vec3 w = cam->ScreenToWorld(c.s, 10);
    EXPECT_NEAR(w.x, c.world.x, 1e-5);
    EXPECT_NEAR(w.y, c.world.y, 1e-5);
    EXPECT_NEAR(w.z, c.world.z, 1e-5);
    Vec2 back = cam->WorldToScreen(c.world);
    EXPECT_NEAR(back.x, c.s.x, 1e-3);
    EXPECT_NEAR(back.y, c.s.y, 1e-3);
  }
  EXPECT_FLOAT_EQ(cam->ScreenToWorld({300, 450}, 0).z, -10) << "depth 0: the camera's plane";
  // A moved camera moves the mapping with it.
  cam->gameObject().SetPosition({1, 2, -10});
  Vec3 w = cam->ScreenToWorld({300, 450}, 10);
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  Ray r = cam->ScreenPointToRay({300, 450});
  EXPECT_NEAR(r.origin.z, -10 + cam->nearClipPlane, 1e-5);
  EXPECT_NEAR(r.direction.z, 1, 1e-6);
}

TEST(Raycast, NearestTaggedHitWithinOneHundredUnits) {
  Kit k;
  Vec2 s = k.Screen({1, 1, 0});
  ObjectRef far = k.Box3D("Far", {1, 1, 50});
  far.SetTag("Untagged");
  ObjectRef bee = k.Box3D("Marker", {1, 1, 20});
  bee.SetTag("bee");
  k.Box3D("Beyond", {1, 1, 150}).SetTag("bee");
  k.Box3D("Beside", {-2, 1, 5}).SetTag("bee");

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(s, 100, hit));
  EXPECT_EQ(hit.object, bee);
  EXPECT_EQ(hit.tag, "bee");
  // The ray starts on the near plane at z = -9.7 and the near face is at 19.5, which makes 29.2;
  // Beyond would be 159.2 away, past the limit.
  EXPECT_NEAR(hit.distance, 20 - 0.5f - (-10 + 0.3f), 1e-4) << "to the box's near face";
  EXPECT_NEAR(hit.point.z, 19.5f, 1e-4);
  EXPECT_EQ(hit.collider3D, bee.GetComponent<BoxCollider3D>());

  // Its collider destroyed: the next ray, the same frame, passes it.
  bee.RemoveComponent<BoxCollider3D>();
  ASSERT_TRUE(Physics::Raycast(s, 100, hit));
  EXPECT_EQ(hit.object, far);
  far.SetPosition({1, 1, 120});
  EXPECT_FALSE(Physics::Raycast(s, 100, hit)) << "only hits within the distance";
  EXPECT_FALSE(Physics::Raycast(k.Screen({2.5f, -4, 0}), 100, hit)) << "nothing there";
}

TEST(Raycast, TwoDeeRayCrossesTheNearestPlaneInsideAnOutline) {
  Kit k;
  ObjectRef back = k.Box2D("Back", {0, 0, 0}, {4, 4});
  ObjectRef front = k.Box2D("Front", {1, 0, -1}, {1, 1});
  front.SetEulerAngles({0, 0, 45});
  RaycastHit hit;
  ASSERT_TRUE(Physics2D::Raycast(k.Screen({1, 0, 0}), 100, hit));
  EXPECT_EQ(hit.object, front);
  EXPECT_EQ(hit.collider2D, front.GetComponent<BoxCollider2D>());
  // From Front's centre the point is 0.45 + 0.45 = 0.9 away along the axes, more than the
  // diamond's reach of 0.707, yet within its bounds.
  ASSERT_TRUE(Physics2D::Raycast(k.Screen({1.45f, 0.45f, 0}), 100, hit))
      << "outside the turned outline, so the one behind";
  EXPECT_EQ(hit.object, back);
  back.SetActive(false);
  EXPECT_FALSE(Physics2D::Raycast(k.Screen({-1.5f, 0, 0}), 100, hit));
  // Only 0.6 from the centre along x: past the unturned half width of 0.5 but within 0.707.
  EXPECT_EQ(Physics2D::OverlapPoint({1.6f, 0}), front.GetComponent<BoxCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({1.45f, 0.45f}), nullptr);
}

}  // namespace
}  // namespace dk::test
