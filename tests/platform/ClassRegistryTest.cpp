// A class's registration may be spread over files: handlers registered by an
// extension block reach content whichever file's block runs first.
#include <gtest/gtest.h>

#include "platform/object/ClassInfo.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::test {
namespace {

class SplitScript : public Behaviour {
 public:
  int calls = 0;
  void Early() { calls += 1; }
  void Late(int n) { calls += n; }
};

// The extension comes first in this file, as it may in static initialisation.
DK_EXTEND_CLASS(SplitScript, Early) {
  c.Handler("Early", &SplitScript::Early).Looks({"EarlyName"});
}
DK_REGISTER_CLASS(SplitScript) {
  c.Field("calls", &SplitScript::calls).Handler("Late", &SplitScript::Late).Looks({"LateName"});
}

TEST(ClassRegistry, ExtensionsJoinTheClassWhicheverRunsFirst) {
  const ClassInfo* info = ClassRegistry::Get().Find("SplitScript");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info, ClassRegistry::Get().Find(TypeOf<SplitScript>()));
  ASSERT_NE(info->FindHandler("Early"), nullptr);
  ASSERT_NE(info->FindHandler("Late"), nullptr);
  EXPECT_NE(info->FindField("calls"), nullptr);
  EXPECT_EQ(info->looks, (std::vector<std::string>{"EarlyName", "LateName"}));

  auto made = info->create();
  info->FindHandler("Early")->call0(*made);
  info->FindHandler("Late")->call1(*made, 4);
  EXPECT_EQ(static_cast<SplitScript&>(*made).calls, 5);
}

}  // namespace
}  // namespace dk::test
