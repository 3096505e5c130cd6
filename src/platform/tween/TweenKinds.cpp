// What each kind of tween reads when it starts and writes as it runs.
#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Paint.hpp"
#include "platform/tween/TweenMath.hpp"
#include "platform/tween/TweenService.hpp"

namespace dk::tween {

namespace {

// The slot arrays hold four floats; vector kinds use the first three, and the fourth serves
// colours and quaternions.
Vec3 V3(const float* f) {
  return {f[0], f[1], f[2]};
}
void Put(float* f, Vec3 v) {
  f[0] = v.x;
  f[1] = v.y;
  f[2] = v.z;
}
// Returns a reference, so the same helper reads from a copy and writes into a live position. Any
// axis other than 0 or 1 means z.
float& Axis(Vec3& v, uint8_t axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

}  // namespace

// The eased fraction a tween rests on when done. With Yoyo, 2 loops end back at the start (0) and
// 3 loops at the end value (1). An endless tween that is killed with completion also gets 1.
float EndFraction(const Hot& h, const Slot& s) {
  return ((h.flags & kYoyo) && s.loops > 0 && s.loops % 2 == 0) ? 0.0f : 1.0f;
}

// Runs once per tween, when Begin takes it from waiting to running. Relative end values become
// absolute in place here, so a second call would add the start twice.
void CaptureStart(Hot& h, Slot& s) {
  const bool rel = h.flags & kRelative;
  ObjectRef o = s.target;
  switch (h.kind) {
    case Kind::Move:
    case Kind::Jump:
      Put(s.from, o.Position());
      if (rel) Put(s.to, V3(s.from) + V3(s.to));
      break;
    case Kind::LocalMove:
    case Kind::LocalJump:
      Put(s.from, o.LocalPosition());
      if (rel) Put(s.to, V3(s.from) + V3(s.to));
      break;
    case Kind::MoveAxis:
    case Kind::LocalMoveAxis: {
      // One-axis kinds keep their numbers in the Hot record, not in the slot's arrays; Apply gets
      // them as `from` and `to`.
      Vec3 p = h.kind == Kind::MoveAxis ? o.Position() : o.LocalPosition();
      h.from = Axis(p, s.axis);
      if (rel) h.to += h.from;
      break;
    }
    case Kind::Rotate:
    case Kind::LocalRotate: {
      const bool local = h.kind == Kind::LocalRotate;
      // Keeps the start as a quaternion and leaves `to` as the turn to add, so the relative flag
      // changes nothing in this mode.
      if (s.mode == RotateMode::WorldAxisAdd) {
        SceneObject* so = o.Get();
        Quat q = !so ? Quat{} : (local ? so->localRotation() : o.Rotation());
        s.from[0] = q.x, s.from[1] = q.y, s.from[2] = q.z, s.from[3] = q.w;
        break;
      }
      Vec3 from = local ? o.LocalEulerAngles() : o.EulerAngles();
      Put(s.from, from);
      Vec3 to = V3(s.to);
      // A relative turn skips ShortestTurn, which would reduce a -360 to no turn at all.
      if (rel) {
        to = from + to;
      } else if (s.mode == RotateMode::Fast) {
        // From 350 to 10 the difference is -340, which becomes +20, so the stored end is 370. The
        // lerp then passes through 360 and does not swing back through 180.
        to = {from.x + ShortestTurn(from.x, to.x), from.y + ShortestTurn(from.y, to.y),
              from.z + ShortestTurn(from.z, to.z)};
      }
      Put(s.to, to);
      break;
    }
    case Kind::Scale:
      Put(s.from, o.LocalScale());
      if (rel) Put(s.to, V3(s.from) + V3(s.to));
      break;
    // For the punch kinds `to` is the strength of the swing, not an end value, so relative is not
    // looked at.
    case Kind::PunchScale:
      Put(s.from, o.LocalScale());
      break;
    case Kind::PunchRotation:
      Put(s.from, o.LocalEulerAngles());
      break;
    case Kind::PunchPosition:
      Put(s.from, o.LocalPosition());
      break;
    case Kind::Fade:
    case Kind::Color: {
      // The kind of paint is looked up once and kept for the writes in Apply. Without a paint the
      // tween still runs its time and its actions, but writes nothing.
      s.paint = FindPaint(o);
      Color* c = PaintOf(o, s.paint);
      if (!c) {
        if (World* w = World::Current()) w->ReportMissingComponent(o, "SpriteRenderer");
        break;
      }
      s.from[0] = c->r, s.from[1] = c->g, s.from[2] = c->b, s.from[3] = c->a;
      if (h.kind == Kind::Fade) {
        h.from = c->a;
        // A relative fade of -0.4 on an alpha of 1 ends at 0.6.
        if (rel) h.to += c->a;
      } else if (rel) {
        for (int i = 0; i < 4; ++i) s.to[i] += s.from[i];
      }
      break;
    }
    case Kind::Float:
      // The start was given by the caller, so there is nothing to read from an object.
      if (rel) h.to += h.from;
      break;
    case Kind::Vector:
      if (rel) Put(s.to, V3(s.from) + V3(s.to));
      break;
    case Kind::Delay:
      break;
  }
}

// Writes a world position; a root object's is its local one.
void SetWorld(SceneObject* o, const Slot& s, Vec3 p) {
  // A child, or a null `o`, goes through the reference, since a child's world position depends on
  // its parent.
  if (!o || o->parent.IsValid())
    s.target.SetPosition(p);
  else
    o->localPosition = p;
}

// Writes the value for eased fraction `e`, which can leave 0..1 with eases that overshoot. `o` is
// null when the tween has no target.
void Apply(Kind kind, uint8_t flags, float from, float to, Slot& s, SceneObject* o, float e) {
  ObjectRef t = s.target;
  switch (kind) {
    case Kind::Float:
      break;  // the update writes floats itself
    case Kind::Vector:
      if (s.setVector) s.setVector(Lerp(V3(s.from), V3(s.to), e));
      break;
    case Kind::Move:
      SetWorld(o, s, Lerp(V3(s.from), V3(s.to), e));
      break;
    case Kind::LocalMove:
      if (o) o->localPosition = Lerp(V3(s.from), V3(s.to), e);
      break;
    case Kind::MoveAxis: {
      // Reading the position on each write lets a MoveX and a MoveY run on one object together, as
      // each changes just its own axis.
      Vec3 p = t.Position();  // the other axes stay live
      Axis(p, s.axis) = Lerp(from, to, e);
      SetWorld(o, s, p);
      break;
    }
    case Kind::LocalMoveAxis:
      if (o) Axis(o->localPosition, s.axis) = Lerp(from, to, e);
      break;
    case Kind::Jump:
    case Kind::LocalJump: {
      // Each hop is a parabola of height `power` over a baseline that goes start → end.
      Vec3 p = Lerp(V3(s.from), V3(s.to), e);
      // With 3 jumps and e = 0.5, hops is 1.5 and f is 0.5, so 4 * f * (1 - f) is 1 and the object
      // is at full `power`. A count below 1 is treated as one hop.
      float hops = e * float(std::max(1, s.count));
      float f = hops - std::floor(hops);
      // An ease that overshoots would otherwise begin an extra hop beyond the ends.
      if (e > 0 && e < 1) p.y += s.power * 4 * f * (1 - f);
      if (kind == Kind::Jump)
        SetWorld(o, s, p);
      else if (o)
        o->localPosition = p;
      break;
    }
    case Kind::Rotate:
    case Kind::LocalRotate: {
      Vec3 euler;
      if (s.mode == RotateMode::WorldAxisAdd) {
        Quat start{s.from[0], s.from[1], s.from[2], s.from[3]};
        // The turn is rebuilt from the start each time, so rounding errors don't add up. It
        // multiplies from the left, which turns about the fixed axes and not the object's own.
        euler = (Quat::FromEuler(V3(s.to) * e) * start).ToEuler();
      } else {
        euler = Lerp(V3(s.from), V3(s.to), e);
        // Read back in 0..360, as the angles of a turned object are.
        if (s.mode == RotateMode::Fast && !(flags & kRelative))
          euler = {WrapDegrees(euler.x), WrapDegrees(euler.y), WrapDegrees(euler.z)};
      }
      if (kind == Kind::Rotate)
        t.SetEulerAngles(euler);
      else
        t.SetLocalEulerAngles(euler);
      break;
    }
    case Kind::Scale:
      if (o) o->localScale = Lerp(V3(s.from), V3(s.to), e);
      break;
    case Kind::PunchScale:
    case Kind::PunchRotation:
    case Kind::PunchPosition: {
      // Punch is 0 at both ends, so the last write is exactly the start. With 10 half-swings and e
      // = 0.05 it gives 0.95, so a punch of 0.2 on a scale of 1 shows 1.19.
      Vec3 v = V3(s.from) + V3(s.to) * Punch(e, s.count, s.elasticity);
      if (kind == Kind::PunchScale)
        t.SetLocalScale(v);
      else if (kind == Kind::PunchRotation)
        t.SetLocalEulerAngles(v);
      else
        t.SetLocalPosition(v);
      break;
    }
    case Kind::Fade:
      // The colour is looked up again for each write, so no pointer is kept between frames and a
      // missing paint is skipped.
      if (Color* c = PaintOf(t, s.paint)) c->a = Lerp(from, to, e);
      break;
    case Kind::Color:
      // Alpha is written too, so a Fade running on the same sprite competes with this and the
      // later write wins.
      if (Color* c = PaintOf(t, s.paint))
        *c = Lerp(Color{s.from[0], s.from[1], s.from[2], s.from[3]},
                  Color{s.to[0], s.to[1], s.to[2], s.to[3]}, e);
      break;
    case Kind::Delay:
      break;
  }
}

}  // namespace dk::tween
