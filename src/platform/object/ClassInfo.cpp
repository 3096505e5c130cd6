#include "platform/object/ClassInfo.hpp"

#include <cassert>

namespace dk {

const FieldInfo* ClassInfo::FindField(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const HandlerInfo* ClassInfo::FindHandler(std::string_view n) const {
  auto it = handlers.find(std::string(n));
  return it == handlers.end() ? nullptr : &it->second;
}

ClassRegistry& ClassRegistry::Get() {
  // Lives to the very end and is never taken apart: static objects may still
  // ask for it while the process exits, and freeing a few hundred entries
  // then only makes every run's exit slower.
  static ClassRegistry* registry = new ClassRegistry;
  return *registry;
}

ClassInfo& ClassRegistry::Entry(TypeId type) {
  if (auto it = byType_.find(type); it != byType_.end()) return *it->second;
  auto info = std::make_unique<ClassInfo>();
  info->type = type;
  ClassInfo& ref = *info;
  byType_[type] = &ref;
  classes_.push_back(std::move(info));
  return ref;
}

void ClassRegistry::Name(ClassInfo& info, std::string name) {
  assert(info.name.empty() && "a class is registered once");
  info.name = std::move(name);
  byName_[info.name] = &info;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::Find(TypeId type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::All() const {
  std::vector<const ClassInfo*> out;
  for (auto& c : classes_)
    if (!c->name.empty()) out.push_back(c.get());  // extended but never declared: not a class
  return out;
}

}  // namespace dk
