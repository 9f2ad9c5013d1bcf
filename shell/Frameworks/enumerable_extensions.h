#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Frameworks/disposable.h"
#include "shell/Frameworks/string_extensions.h"
#include "shell/Frameworks/well512.h"

namespace bc::shell::EnumerableExtensions {

// Calls `action` with each element in order; none does nothing.
template <std::ranges::input_range R, typename F>
void ForEach(R&& source, F&& action) {
  for (auto&& element : source) action(element);
}
template <std::ranges::input_range R, typename F>
void ForEach(R* source, F&& action) {
  if (source != nullptr) ForEach(*source, std::forward<F>(action));
}

// True for none or a sequence (or text) without elements.
template <std::ranges::range R>
  requires(!std::is_array_v<R>)  // a literal text counts its characters, not its terminator
bool IsNullOrEmpty(const R& data) {
  return std::ranges::empty(data);
}
inline bool IsNullOrEmpty(const char* text) { return StringExtensions::IsEmpty(text); }
template <std::ranges::range R>
bool IsNullOrEmpty(const R* data) {
  return data == nullptr || std::ranges::empty(*data);
}

// Shuffles in place: from the last position down to the second, each element
// swaps with one drawn from all positions of the list (not only the ones
// before it), as the client always has.
template <std::ranges::random_access_range R>
void Shuffle(R& values) {
  const auto count = static_cast<std::int32_t>(std::ranges::size(values));
  auto first = std::ranges::begin(values);
  for (std::int32_t i = count - 1; i >= 1; --i) {
    using std::swap;
    swap(first[i], first[static_cast<std::int32_t>(Well512::Next(count))]);
  }
}

namespace detail {

template <typename T>
T* Resolve(T* element) {
  return engine::IsAlive(element) ? element : nullptr;
}
template <typename T>
T* Resolve(const engine::ObjectRef<T>& element) {
  return element.Get();
}

template <typename E>
using Pointee = std::remove_pointer_t<decltype(Resolve(std::declval<const E&>()))>;

}  // namespace detail

// Destroys (at the end of the frame) every object of the list that still
// exists, then empties the list. For components, a disposable one is released
// first, and its whole object is destroyed. Elements are pointers or object
// references; a reference keeps an element freed meanwhile from being touched.
template <typename E>
void ClearAll(std::vector<E>& source) {
  using T = detail::Pointee<E>;
  for (const E& element : source) {
    T* object = detail::Resolve(element);
    if constexpr (std::derived_from<T, engine::Component>) {
      if (auto* disposable = dynamic_cast<IDisposable*>(object)) disposable->Dispose();
      object = detail::Resolve(element);  // Dispose may have destroyed it
      if (object != nullptr && engine::IsAlive(&object->gameObject())) {
        engine::SceneManager::Destroy(object->gameObject());
      }
    } else {
      if (object != nullptr) engine::SceneManager::Destroy(*object);
    }
  }
  source.clear();
}
template <typename E>
void ClearAll(std::vector<E>* source) {
  if (source != nullptr) ClearAll(*source);
}

}  // namespace bc::shell::EnumerableExtensions
