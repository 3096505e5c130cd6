#include "platform/object/ClassInfo.hpp"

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
  static ClassRegistry registry;
  return registry;
}

ClassInfo& ClassRegistry::Add(std::unique_ptr<ClassInfo> info) {
  ClassInfo& ref = *info;
  byName_[ref.name] = &ref;
  byType_[ref.type] = &ref;
  classes_.push_back(std::move(info));
  return ref;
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
  for (auto& c : classes_) out.push_back(c.get());
  return out;
}

}  // namespace dk
