#pragma once
// The enabled components an engine system drives, kept by their OnEnable/OnDisable. A component
// may leave or join while the list is being walked (an animation event disabling its object, a
// particle burst enabling another): leavers leave a hole filled in after the walk, joiners are
// walked in the same pass.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class ComponentList {
public:
    void Add(T& item) {
        if (std::find(items_.begin(), items_.end(), &item) == items_.end()) items_.push_back(&item);
    }
    void Remove(T& item) {
        auto it = std::find(items_.begin(), items_.end(), &item);
        if (it == items_.end()) return;
        if (walking_ > 0) {
            *it = nullptr;
            holes_ = true;
        } else {
            items_.erase(it);
        }
    }
    template <typename F>
    void ForEach(F&& visit) {
        ++walking_;
        for (size_t i = 0; i < items_.size(); ++i)
            if (T* item = items_[i]) visit(*item);
        if (--walking_ == 0 && holes_) {
            std::erase(items_, nullptr);
            holes_ = false;
        }
    }
    // In joining order; may hold nulls while a walk is under way.
    const std::vector<T*>& items() const { return items_; }
    bool empty() const { return items_.empty(); }

private:
    std::vector<T*> items_;
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace engine
