#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "support/native_buffer/native_type_name.h"

namespace bc::support {

// An owning buffer of unmanaged memory with a fixed element count. It is
// move-only: exactly one owner frees the block (Dispose, or destruction).
// The elements are uninitialised when allocated.
template <typename T>
  requires std::is_trivially_copyable_v<T>
class NativeAlloc {
 public:
  // Sizes from 2147483647 up cannot be held by the element count.
  static constexpr std::int64_t kSizeLimit = std::numeric_limits<std::int32_t>::max();

  explicit NativeAlloc(std::int32_t size) : NativeAlloc(static_cast<std::int64_t>(size)) {}
  explicit NativeAlloc(std::int64_t size) {
    if (size >= kSizeLimit) throw core::ArgumentOutOfRangeException(ParameterMessage(kOutOfRange, "size"));
    if (size <= 0) throw core::ArgumentException(ParameterMessage(kInvalid, "size"));
    if (static_cast<std::uint64_t>(size) > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
      throw std::bad_alloc();
    }
    ptr_ = static_cast<T*>(std::malloc(static_cast<std::size_t>(size) * sizeof(T)));
    if (ptr_ == nullptr) throw std::bad_alloc();
    size_ = static_cast<std::int32_t>(size);
  }

  NativeAlloc(NativeAlloc&& other) noexcept
      : size_(std::exchange(other.size_, 0)), ptr_(std::exchange(other.ptr_, nullptr)) {}
  NativeAlloc& operator=(NativeAlloc&& other) noexcept {
    if (this != &other) {
      Dispose();
      size_ = std::exchange(other.size_, 0);
      ptr_ = std::exchange(other.ptr_, nullptr);
    }
    return *this;
  }
  NativeAlloc(const NativeAlloc&) = delete;
  NativeAlloc& operator=(const NativeAlloc&) = delete;
  ~NativeAlloc() { Dispose(); }

  bool IsNull() const noexcept { return ptr_ == nullptr; }
  std::int32_t Length() const noexcept { return size_; }
  T* ToPointer() const noexcept { return ptr_; }

  // An index outside 0 .. Length - 1 is out of range; a disposed buffer has no elements to reach.
  T& operator[](std::int64_t index) const {
    if (index < 0 || index >= size_) throw core::ArgumentOutOfRangeException(ParameterMessage(kOutOfRange, "index"));
    if (ptr_ == nullptr) throw core::NullReferenceException("Item");
    return ptr_[index];
  }

  std::span<T> AsSpan() const {
    if (ptr_ == nullptr) throw core::NullReferenceException("AsSpan");
    return std::span<T>(ptr_, static_cast<std::size_t>(size_));
  }

  std::vector<T> ToArray() const {
    if (ptr_ == nullptr) throw core::NullReferenceException("ToArray");
    return std::vector<T>(ptr_, ptr_ + size_);
  }

  // The elements in order (through AsSpan, so a disposed buffer fails the same way).
  T* begin() const { return AsSpan().data(); }
  T* end() const { return AsSpan().data() + size_; }

  // Frees the block once; the length stays as it was.
  void Dispose() noexcept {
    if (ptr_ == nullptr) return;
    std::free(ptr_);
    ptr_ = nullptr;
  }

  std::string DebugName() const {
    if (ptr_ == nullptr) return "Empty";
    return NativeTypeName<T>() + "[" + std::to_string(size_) + "]";
  }

 private:
  static constexpr const char* kOutOfRange = "Specified argument was out of the range of valid values.";
  static constexpr const char* kInvalid = "Value does not fall within the expected range.";
  static std::string ParameterMessage(const char* text, const char* parameter) {
    return std::string(text) + " (Parameter '" + parameter + "')";
  }

  std::int32_t size_ = 0;
  T* ptr_ = nullptr;
};

}  // namespace bc::support
