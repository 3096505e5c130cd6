#include "ingredients/RecipeRow.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ingredients/Drag.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/text/Language.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/UI.hpp"

namespace dk::game {

bool RecipeRow::Added() const {
  if (Items.empty()) return false;
  return std::none_of(Items.begin(), Items.end(),
                      [](dk::ObjectRef o) { return o && HasDragScript(o); });
}

namespace {
// UTF-8 continuation bytes belong to the character before them.
bool Continues(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string RecipeRow::Typed() const {
  auto* text = Label.GetComponent<dk::UIText>();
  auto* strip = Cover.GetComponent<dk::SpriteRenderer>();
  std::string name = Name.empty() ? Name : dk::Tr(Name);
  if (!text || !strip || name.empty() || Span <= 0) return name;
  float coverLeft = Cover.Position().x - strip->size.x * 0.5f;
  float shown = (coverLeft - Label.Position().x) / Span;
  // Typed by characters, not bytes: a name in any language is cut only
  // between its letters, so the label never holds half a character.
  size_t letters =
      size_t(std::count_if(name.begin(), name.end(), [](char c) { return !Continues(c); }));
  size_t n = size_t(std::lround(std::clamp(shown, 0.0f, 1.0f) * float(letters)));
  size_t end = 0;
  for (size_t seen = 0; end < name.size(); ++end)
    if (!Continues(name[end]) && seen++ == n) break;
  return name.substr(0, end);
}

void RecipeRow::Update() {
  if (auto* text = Label.GetComponent<dk::UIText>()) text->text = Typed();
  bool added = Added();
  if (added == ticked_) return;
  ticked_ = added;
  Tick.SetActive(added);
  // Seen for the first time: the tick pops, so the child notices it.
  if (added) dk::Tween::PunchScale(Tick, {0.4f, 0.4f, 0}, 0.5f, 4, 0.5f);
}

DK_REGISTER_CLASS(RecipeRow) {
  c.Field("Items", &RecipeRow::Items)
      .Field("Tick", &RecipeRow::Tick)
      .Field("Label", &RecipeRow::Label)
      .Field("Name", &RecipeRow::Name)
      .Field("Cover", &RecipeRow::Cover)
      .Field("Span", &RecipeRow::Span);
}

}  // namespace dk::game
