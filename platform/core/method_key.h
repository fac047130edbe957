#pragma once
// A member-function pointer as comparable bytes, so a listener bound to (object, method) can be
// found again from the same pair: the callback lists and the event bus listeners share it.
// Member-function pointers have no common type and their size differs between class kinds, so the
// key keeps their bytes together with a tag of their exact pointer type, and can give the pointer
// back to code that knows that type.
#include <cstring>
#include <type_traits>

namespace engine {

class MethodKey {
public:
    MethodKey() = default;

    template <typename M>
        requires std::is_member_function_pointer_v<M>
    static MethodKey Of(M method) {
        static_assert(sizeof(M) <= kSize, "member function pointer larger than expected");
        MethodKey key;
        std::memcpy(key.bytes_, &method, sizeof(M));
        key.type_ = &TypeTag<M>;
        return key;
    }

    // The pointer again; M must be the type it was made from.
    template <typename M>
    M As() const {
        M method;
        std::memcpy(&method, bytes_, sizeof(M));
        return method;
    }

    explicit operator bool() const { return type_ != nullptr; }
    friend bool operator==(const MethodKey& a, const MethodKey& b) {
        return a.type_ == b.type_ && std::memcmp(a.bytes_, b.bytes_, kSize) == 0;
    }

private:
    static constexpr size_t kSize = 2 * sizeof(void*);  // what the Itanium ABI uses for every class kind
    template <typename M>
    static constexpr char TypeTag = 0;

    alignas(void*) unsigned char bytes_[kSize] = {};
    const void* type_ = nullptr;
};

}  // namespace engine
