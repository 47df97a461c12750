#pragma once

#include <utility>

// One way to hold a reference to a counted thing. Ref(T*) adds a reference; Ref<T>::adopt takes
// over one that the caller already owns (what every "returns a new reference" function hands
// out). The destructor drops it, so an exception passing through a function releases everything
// the function held.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* ptr) : ptr_(ptr) {
        if (ptr_)
            ptr_->retain();
    }
    static Ref adopt(T* ptr) {
        Ref ref;
        ref.ptr_ = ptr;
        return ref;
    }
    Ref(const Ref& other) : Ref(other.ptr_) {}
    Ref(Ref&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <class U>
    Ref(Ref<U>&& other) noexcept : ptr_(other.leak()) {}
    Ref& operator=(const Ref& other) {
        Ref copy(other);
        swap(copy);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        Ref moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~Ref() { reset(); }

    void reset() {
        if (T* old = std::exchange(ptr_, nullptr))
            old->release();
    }
    // Hands the reference to the caller, who must drop it.
    T* leak() { return std::exchange(ptr_, nullptr); }
    void swap(Ref& other) noexcept { std::swap(ptr_, other.ptr_); }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

  private:
    T* ptr_ = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const U* b) {
    return a.get() == b;
}
