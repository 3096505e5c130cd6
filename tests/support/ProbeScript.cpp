/*
 * Awake, Start and Update each append their name and the label to one shared list, so call order
 * across objects can be read back.
 */
#include "support/ProbeScript.hpp"

#include "platform/object/ClassInfo.hpp"

namespace dk::test {

std::vector<std::string>& Trace() {
  // Lives until the process exits, so entries pile up across worlds unless a caller clears them
  // through the returned reference.
  static std::vector<std::string> t;
  return t;
}

void ProbeScript::Awake() {
  Trace().push_back("awake " + label);
  if (survive) gameObject().DontDestroyOnLoad();
}
void ProbeScript::Start() {
  Trace().push_back("start " + label);
}
void ProbeScript::Update() {
  Trace().push_back("update " + label);
}

DK_REGISTER_CLASS(ProbeScript) {
  c.Field("label", &ProbeScript::label)
      .Field("survive", &ProbeScript::survive)
      .Field("target", &ProbeScript::target)
      .Field("targets", &ProbeScript::targets)
      .Handler("Hit", &ProbeScript::Hit)
      .Handler("HitBy", &ProbeScript::HitBy);
}

}  // namespace dk::test
