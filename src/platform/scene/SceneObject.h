// A thing in the scene: a name, a place in the hierarchy, a transform and some components.
//
// The scene owns every object. Hold one through a `Ref`; a plain reference is good only until the
// running callback returns.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"
#include "platform/scene/PartPool.h"

/// Objects start on a line of the processor's cache, so that their layout decides which lines a frame reads.
inline constexpr size_t kCacheLine = 64;

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

class alignas(kCacheLine) SceneObject final : public Tracked, public FromPartPool {
 public:
  /// A new object, active and at its parent's origin; without a parent it is a root of the scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// A new last child, on this object's layer.
  SceneObject& AddChild(std::string name, Vec3 localPosition = kZero);
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Describe() const override { return name_; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);
  void SetLayerOfTree(Layer layer);

  // Life.

  /// Its own switch, whatever its ancestors' are.
  bool IsActiveSelf() const { return activeSelf_; }
  /// Switched on, with all its ancestors.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  /// Destroys it with its descendants at the end of the frame.
  void Destroy();
  /// The same, after `seconds` of game time.
  void DestroyAfter(float seconds);
  /// It or an ancestor will be destroyed at the end of this frame.
  bool IsDoomed() const;
  /// Spares this object's root, and so all its descendants, when another scene is loaded.
  void KeepAcrossLoads();

  // Hierarchy.

  Ref<SceneObject> Parent() const { return parent_; }
  SceneObject& Root();
  /// Makes it the last child of `parent`, or a root for null.
  enum class Keep { WorldPose, LocalPose };
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  /// True for the object itself too.
  bool IsInside(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  SceneObject& Child(int index) const { return *children_.at(index); }
  /// The first descendant of that name, active or not.
  Ref<SceneObject> FindDescendant(std::string_view name);
  /// Visits this object and its descendants depth first until `visit` returns true; true if it did.
  /// The visit must not move objects to other parents.
  bool Walk(Search search, const std::function<bool(SceneObject&)>& visit);

  // Components.

  /// Outside a `BuildScope` the component is created at once, before the caller can set its fields.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component& ComponentAt(int index) const { return *components_.at(index); }

  /// The first `T` on this object, active or not.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// The first `T` on this object or its descendants.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) {
    Ref<T> found;
    Walk(search, [&](SceneObject& object) { return static_cast<bool>(found = object.Get<T>()); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    Walk(search, [&](SceneObject& object) {
      for (const auto& component : object.components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
      return false;
    });
    return found;
  }
  /// The first `T` on this object or its ancestors, active or not.
  template <class T>
  Ref<T> GetInParents() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
      if (auto found = object->Get<T>()) return found;
    }
    return nullptr;
  }

  /// Calls `call` under guard for every created component, while the object is active and not doomed.
  void Notify(std::string_view callback, const std::function<void(Component&)>& call);

  // Messages go by name to the components of active objects that listen for them. Each returns whether
  // anybody did.

  bool Send(std::string_view message, double value = 0);
  /// To this object and its ancestors.
  bool SendUpward(std::string_view message, double value = 0);
  /// To this object and its descendants.
  bool Broadcast(std::string_view message, double value = 0);

  // The transform, relative to the parent.

  const Pose& LocalPose() const { return local_; }
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalEuler() const { return ToEuler(local_.rotation); }
  Vec3 LocalScale() const { return local_.scale; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  /// The point in the parent's frame from which the local position is measured. UI layout puts it on the
  /// element's anchor; for everything else it is zero.
  void SetAnchorPoint(Vec3 point);

  // The transform in the world.

  const Pose& WorldPose() const {
    if (stale_) UpdateWorldPose();
    return world_;
  }
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  void LookAt(Vec3 point) { SetForward(point - Position()); }
  /// Turns about one of its own axes.
  void Rotate(Vec3 localAxis, float degrees);
  /// Changes whenever the world pose may have: lets a follower skip an object that has not moved.
  uint32_t PoseVersion() const {
    WorldPose();
    return poseVersion_;
  }
  /// From now on `listener`, one of its components, gets `OnMoved`.
  void ReportMoves(Component& listener);

 private:
  friend class BuildScope;
  friend class Component;
  friend class SceneGraph;
  using List = std::vector<std::unique_ptr<SceneObject>>;

  explicit SceneObject(std::string name) : name_(std::move(name)) {}
  Component& Attach(std::unique_ptr<Component> component);
  List& Siblings();
  std::unique_ptr<SceneObject> Detach();
  void UpdateActivity();
  void PassDownActivity();
  void RefreshTree();
  void RetireTree();
  void CollectComponents(Search search, std::vector<Component*>& components);
  void MarkMoved();
  void TellOfMove();
  void UpdateWorldPose() const;

  // In the order that a frame reads them: a clip that poses a bone finds all it needs in the first cache
  // line, and working out its place in the world takes one more.
  Pose local_;
  mutable bool stale_ = true;
  /// How many of its children have worked out their world poses since they were last marked as moved.
  mutable uint32_t freshChildren_ = 0;
  bool activeSelf_ = true;
  bool active_ = true;
  bool doomed_ = false;
  bool kept_ = false;
  /// Being built: its components wait for the end of the `BuildScope`.
  bool held_ = false;
  SceneObject* parent_ = nullptr;
  mutable Pose world_;
  Vec3 anchorPoint_ = kZero;
  mutable uint32_t poseVersion_ = 0;
  List children_;
  Layer layer_ = kDefaultLayer;
  std::vector<std::unique_ptr<Component>> components_;
  /// Those of its components that hear of its moves. A move calls them alone, so that it reads nothing of
  /// the others.
  std::vector<Component*> listeners_;
  std::string name_;
  std::string tag_;
};
