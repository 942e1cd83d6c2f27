// Owns elements of any class and destroys them in the reverse order of
// their creation. It knows nothing of what the elements are.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

class ElementStack {
 public:
  // Told each element's name just before the element is destroyed.
  using DestructionObserver = std::function<void(std::string_view name)>;

  explicit ElementStack(DestructionObserver observer = {}) : observer_(std::move(observer)) {}
  ElementStack(const ElementStack&) = delete;
  ElementStack& operator=(const ElementStack&) = delete;
  ~ElementStack() {
    while (!entries_.empty()) {
      if (observer_) observer_(entries_.back().Name);
      entries_.pop_back();
    }
  }

  template <class Element, class... Arguments>
  Element& Create(std::string_view name, Arguments&&... arguments) {
    Owned element(new Element(std::forward<Arguments>(arguments)...), &DeleteAs<Element>);
    auto& created = *static_cast<Element*>(element.get());
    entries_.push_back({name, std::move(element)});
    return created;
  }

  std::vector<std::string_view> Names() const {
    std::vector<std::string_view> names;
    for (const Entry& entry : entries_) names.push_back(entry.Name);
    return names;
  }

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  struct Entry {
    std::string_view Name;  // a literal
    Owned Element;
  };

  template <class Element>
  static void DeleteAs(void* element) {
    delete static_cast<Element*>(element);
  }

  DestructionObserver observer_;
  std::vector<Entry> entries_;
};

}  // namespace app
