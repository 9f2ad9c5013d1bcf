#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace bc::support::word_matcher {

// Input iterator over an enumerator with `bool MoveNext()` and `Current()`.
// Copies of one iterator share the enumerator, as one pass is all it offers.
template <typename Enumerator>
class EnumeratorIterator {
 public:
  using value_type = std::remove_cvref_t<decltype(std::declval<const Enumerator&>().Current())>;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::input_iterator_tag;
  using reference = const value_type&;
  using pointer = const value_type*;

  EnumeratorIterator() = default;
  explicit EnumeratorIterator(Enumerator enumerator)
      : state_(std::make_shared<Enumerator>(std::move(enumerator))) {
    Advance();
  }

  reference operator*() const { return state_->Current(); }
  pointer operator->() const { return &state_->Current(); }
  EnumeratorIterator& operator++() {
    Advance();
    return *this;
  }
  void operator++(int) { Advance(); }
  bool operator==(const EnumeratorIterator& other) const { return state_ == other.state_; }

 private:
  void Advance() {
    if (!state_->MoveNext()) state_.reset();
  }

  std::shared_ptr<Enumerator> state_;
};

// A lazy sequence: every `begin` starts a new pass through `Source::GetEnumerator`.
template <typename Source>
class LazySequence {
 public:
  using Enumerator = decltype(std::declval<const Source&>().GetEnumerator());
  using iterator = EnumeratorIterator<Enumerator>;

  explicit LazySequence(Source source) : source_(std::move(source)) {}

  iterator begin() const { return iterator(source_.GetEnumerator()); }
  iterator end() const { return iterator(); }
  Enumerator GetEnumerator() const { return source_.GetEnumerator(); }

 private:
  Source source_;
};

template <typename Sequence>
auto ToVector(const Sequence& sequence) {
  std::vector<typename Sequence::iterator::value_type> items;
  for (const auto& item : sequence) items.push_back(item);
  return items;
}

}  // namespace bc::support::word_matcher
