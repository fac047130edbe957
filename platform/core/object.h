#pragma once
// The base of every engine object (game objects, components, assets) and `Ref<T>`, the weak handle
// that answers empty once its object has been destroyed, so "exists and not destroyed" is one test.
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class TypeInfo;
class Object;

namespace detail {
// Shared by an object and every handle to it; cleared when the object goes away.
struct Liveness {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    // True from the moment Destroy was requested (the object itself lives until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

    virtual const TypeInfo& GetType() const = 0;
    static const TypeInfo& StaticType();

    const std::shared_ptr<detail::Liveness>& Liveness() const { return liveness_; }

private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    int instanceId_;
    bool destroyRequested_ = false;
    std::shared_ptr<detail::Liveness> liveness_;
};

// A weak handle to an engine object or to an interface one implements. Empty once the object is
// destroyed; never keep a raw pointer to another object across frames, keep a Ref.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    Ref(T& p) { Reset(&p); }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    // The object this handle names (also for interface handles).
    Object* GetObject() const { return life_ ? life_->object : nullptr; }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (!p) {
            life_.reset();
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            life_ = static_cast<const Object*>(p)->Liveness();
        } else {
            const Object* o = dynamic_cast<const Object*>(p);
            life_ = o ? o->Liveness() : nullptr;
            if (!life_) ptr_ = nullptr;
        }
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Liveness> life_;
};

// How logs, scene dumps and written references name an object: "Root/Child/Leaf" for a game object
// or a component's object, the data path for an asset loaded from a file, the name otherwise.
std::string PathOf(const Object& object);
// The name of an object's reflected type ("Button"), for reports made below the reflection layer.
const std::string& TypeNameOf(const Object& object);

// Downcasts a handle (empty when the object is not a U).
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.Get()));
}

}  // namespace engine
