// ClassInfo and the class registry: every component class, built-in or game
// script, registers its content name, its public fields (so scene files fill
// them) and its handlers (so buttons, animation events and checks can call
// them by name with no argument or one int).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/content/FieldCodec.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/FieldCopy.hpp"

namespace dk {

class Routine;
class Behaviour;
class Collider2D;
class Collider3D;
void StartRoutineOn(Component& owner, Routine&& r);

// The ScriptHooks that T declares itself or inherits from a class between it
// and Behaviour: a hook T leaves alone is still Behaviour's own.
template <class T>
constexpr uint8_t TriggerHooksOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    uint8_t m = 0;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Behaviour::*)(Collider2D&)>)
      m |= kHookTriggerEnter2D;
    if (!std::is_same_v<decltype(&T::OnTriggerStay2D), void (Behaviour::*)(Collider2D&)>)
      m |= kHookTriggerStay2D;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(Collider3D&)>)
      m |= kHookTriggerEnter;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), void (Behaviour::*)(Collider3D&)>)
      m |= kHookTriggerStay;
    if (!std::is_same_v<decltype(&T::OnTouchDrag), void (Behaviour::*)()>) m |= kHookTouchDrag;
    if (!std::is_same_v<decltype(&T::OnTouchDown), void (Behaviour::*)()>) m |= kHookTouchDown;
    return m;
  }
}

// What a loaded scene can still be refused for once every object exists: a
// handler named in content that its target cannot answer. A failure names
// the file and the object of the component being checked.
class LoadCheck {
 public:
  // Fails unless `target` has a script with `handler` (of class `script`, when
  // given). `what` says which field named it.
  virtual void Handler(ObjectRef target, std::string_view handler, std::string_view script,
                       std::string_view what) = 0;
  virtual void Fail(const std::string& why) = 0;

 protected:
  ~LoadCheck() = default;
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const ContentValue&, LoadContext&)> read;
  std::function<void(Component&, const RefRemap&)> remap;
  std::function<void(const Component&, LoadCheck&)> check;
};

struct HandlerInfo {
  std::function<void(Component&)> call0;
  std::function<void(Component&, int)> call1;
};

class ClassInfo {
 public:
  std::string name;
  TypeId type = 0;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  bool script = false;  // a Behaviour
  uint8_t hooks = 0;    // the ScriptHooks it overrides
  std::vector<FieldInfo> fields;
  std::unordered_map<std::string, HandlerInfo> handlers;
  // Object names the class finds by name at run time: `looks` must exist in
  // every scene that holds the class (the content lint proves it);
  // `looksIfPresent` are tested for first.
  std::vector<std::string> looks, looksIfPresent;
  // Checks beyond the fields' own, run once the scene is built.
  std::vector<std::function<void(const Component&, LoadCheck&)>> checks;

  const FieldInfo* FindField(std::string_view n) const;
  const HandlerInfo* FindHandler(std::string_view n) const;
};

// Fluent registration helper: `Register<MainMenu>("MainMenu").Field(...).Handler(...)`.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class F, class C>
  requires std::is_base_of_v<C, T> ClassBuilder& Field(std::string name, F C::*member) {
    info_.fields.push_back(
        FieldInfo{std::move(name),
                  [member](Component& c, const ContentValue& v, LoadContext& ctx) {
                    ReadField(v, static_cast<C&>(static_cast<T&>(c)).*member, ctx);
                  },
                  [member](Component& c, const RefRemap& m) {
                    RemapField(static_cast<C&>(static_cast<T&>(c)).*member, m);
                  },
                  [member](const Component& c, LoadCheck& check) {
                    CheckField(static_cast<const C&>(static_cast<const T&>(c)).*member, check);
                  }});
    return *this;
  }

  // Names the class looks up (see ClassInfo::looks).
  ClassBuilder& Looks(std::initializer_list<std::string_view> names) {
    for (auto n : names) info_.looks.emplace_back(n);
    return *this;
  }
  ClassBuilder& Looks(const std::vector<std::string>& names) {
    info_.looks.insert(info_.looks.end(), names.begin(), names.end());
    return *this;
  }
  ClassBuilder& LooksIfPresent(std::initializer_list<std::string_view> names) {
    for (auto n : names) info_.looksIfPresent.emplace_back(n);
    return *this;
  }
  // A check of the loaded script as a whole (e.g. a handler named by a string field).
  ClassBuilder& Check(std::function<void(const T&, LoadCheck&)> fn) {
    info_.checks.push_back([fn = std::move(fn)](const Component& c, LoadCheck& chk) {
      fn(static_cast<const T&>(c), chk);
    });
    return *this;
  }

  // A field read by a function of the class (for values that must go through a setter).
  ClassBuilder& Custom(std::string name, void (*read)(T&, const ContentValue&, LoadContext&)) {
    info_.fields.push_back(FieldInfo{std::move(name),
                                     [read](Component& c, const ContentValue& v, LoadContext& ctx) {
                                       read(static_cast<T&>(c), v, ctx);
                                     },
                                     [](Component&, const RefRemap&) {},
                                     {}});
    return *this;
  }

  template <class R>
  ClassBuilder& Handler(const std::string& name, R (T::*fn)()) {
    auto& h = info_.handlers[name];
    h.call0 = [fn](Component& c) { Invoke(c, [&] { return (static_cast<T&>(c).*fn)(); }); };
    return *this;
  }
  template <class R>
  ClassBuilder& Handler(const std::string& name, R (T::*fn)(int)) {
    auto& h = info_.handlers[name];
    h.call1 = [fn](Component& c, int a) { Invoke(c, [&] { return (static_cast<T&>(c).*fn)(a); }); };
    return *this;
  }

 private:
  // A handler that returns a Routine starts it on the script.
  template <class Fn>
  static void Invoke(Component& c, Fn&& fn) {
    if constexpr (std::is_void_v<decltype(fn())>) {
      fn();
    } else {
      StartRoutineOn(c, fn());
    }
  }
  ClassInfo& info_;
};

class ClassRegistry {
 public:
  static ClassRegistry& Get();

  template <class T>
  ClassBuilder<T> Register(std::string name) {
    ClassInfo& ref = Entry(TypeOf<T>());
    ref.create = [] { return std::unique_ptr<Component>(new T()); };
    ref.clone = [](const Component& c) {
      return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
    };
    ref.script = std::is_base_of_v<Behaviour, T>;
    ref.hooks = TriggerHooksOf<T>();
    Name(ref, std::move(name));
    return ClassBuilder<T>(ref);
  }
  // More of an already declared class, registered in another file (handlers
  // that live with the records they touch). Order of files does not matter.
  template <class T>
  ClassBuilder<T> Extend() {
    return ClassBuilder<T>(Entry(TypeOf<T>()));
  }

  const ClassInfo* Find(std::string_view name) const;
  const ClassInfo* Find(TypeId type) const;
  std::vector<const ClassInfo*> All() const;

 private:
  ClassInfo& Entry(TypeId type);  // finds or adds the class of `type`
  void Name(ClassInfo& info, std::string name);
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, ClassInfo*> byName_;
  std::unordered_map<TypeId, ClassInfo*> byType_;
};

// Registers a class at static-initialisation time, next to its definition:
//   DK_REGISTER_CLASS(MainMenu) { c.Field("playBtn", &MainMenu::playBtn); }
#define DK_REGISTER_CLASS_NAMED(T, NAME)                     \
  static void dkRegister_##T(::dk::ClassBuilder<T>& c);      \
  [[maybe_unused]] static const bool dkRegistered_##T = [] { \
    auto c = ::dk::ClassRegistry::Get().Register<T>(NAME);   \
    dkRegister_##T(c);                                       \
    return true;                                             \
  }();                                                       \
  static void dkRegister_##T([[maybe_unused]] ::dk::ClassBuilder<T>& c)
#define DK_REGISTER_CLASS(T) DK_REGISTER_CLASS_NAMED(T, #T)
// Adds to class T's registration from another file; PART names this block:
//   DK_EXTEND_CLASS(StopAni, Dough) { c.Handler("StopDough", &StopAni::StopDough); }
#define DK_EXTEND_CLASS(T, PART)                                    \
  static void dkExtend_##T##_##PART(::dk::ClassBuilder<T>& c);      \
  [[maybe_unused]] static const bool dkExtended_##T##_##PART = [] { \
    auto c = ::dk::ClassRegistry::Get().Extend<T>();                \
    dkExtend_##T##_##PART(c);                                       \
    return true;                                                    \
  }();                                                              \
  static void dkExtend_##T##_##PART([[maybe_unused]] ::dk::ClassBuilder<T>& c)

}  // namespace dk
