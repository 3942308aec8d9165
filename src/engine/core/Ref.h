#pragma once
// Objects and the weak handles that point at them.
//
// Every engine object (node, component, tween, clip...) derives from Object. Anything that is not the owner
// holds a Ref<T>: it reads as null once the object has been destroyed, and using a null Ref throws NullRef,
// which the engine catches around each callback and logs with the node's path.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

/// Thrown when a null or dead Ref is dereferenced.
class NullRef : public std::runtime_error {
public:
    explicit NullRef(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

/// Base of every object that can be pointed at by a Ref.
class Object {
public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }
    /// How the log names this object: components give their node's path.
    virtual std::string LogName() const;

private:
    std::shared_ptr<detail::Life> life_;
};

/// A weak handle to an Object (or anything derived from it).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Object*>(object)->LifeToken();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Get()) {
        if (ptr_) life_ = static_cast<const Object*>(ptr_)->LifeToken();
    }

    /// The object, or nullptr once it is destroyed.
    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The same object as a U, or a null Ref when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T& Checked() const {
        T* p = Get();
        if (!p) throw NullRef(std::string("null reference to ") + TypeName());
        return *p;
    }
    static const char* TypeName();

    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

std::string DemangledName(const char* mangled);

template <class T>
const char* Ref<T>::TypeName() {
    static const std::string name = DemangledName(typeid(T).name());
    return name.c_str();
}

}  // namespace engine
