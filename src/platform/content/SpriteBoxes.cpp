/*
 * Loads a table of sprite boxes from JSON and looks them up by name. Load replaces the whole table
 * and turns pixel corners into fractions of the image; Find then only reads.
 */
#include "platform/content/SpriteBoxes.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/content/JsonText.hpp"

namespace dk {

void SpriteBoxes::Load(const std::string& contentDir) {
  // Cleared before the file is looked for, so a second Load never mixes two tables. If an entry is
  // malformed, those read before it remain.
  boxes_.clear();
  const std::string file = contentDir + "/sprites/opaque.json";
  if (!ContentPathExists(file)) return;
  nlohmann::json j;
  try {
    // By the content file rule: a FIFO or a huge file there must not stall the bot.
    j = ParseContentJson(ReadContentFile(file));
  } catch (const std::exception& e) {
    throw ContentError(file + ": " + e.what());
  }
  if (!j.is_object() || !j.contains("sprites") || !j.at("sprites").is_object())
    throw ContentError(file + ": expected {\"sprites\": {...}}");
  for (auto& [name, v] : j.at("sprites").items()) {
    bool ok = v.is_array() && v.size() == 6;
    for (size_t i = 0; ok && i < 6; ++i) ok = v[i].is_number();
    // Width and height are divisors below, so zero and negative values are refused here.
    if (!ok || v[0].get<float>() <= 0 || v[1].get<float>() <= 0)
      throw ContentError(file + ": sprite \"" + name + "\": expected [w, h, x0, y0, x1, y1]");
    float w = v[0].get<float>(), h = v[1].get<float>();
    SpriteBox b;
    // The entry [200, 100, 20, 10, 180, 90] gives a design of 2 by 1 units with corners (0.1, 0.1)
    // and (0.9, 0.9).
    b.designSize = {w / 100, h / 100};
    b.x0 = v[2].get<float>() / w;
    b.y0 = v[3].get<float>() / h;
    b.x1 = v[4].get<float>() / w;
    b.y1 = v[5].get<float>() / h;
    boxes_[name] = b;
  }
}

// The pointer holds until the next Load.
const SpriteBox* SpriteBoxes::Find(std::string_view sprite) const {
  auto it = boxes_.find(std::string(sprite));
  return it == boxes_.end() ? nullptr : &it->second;
}

}  // namespace dk
