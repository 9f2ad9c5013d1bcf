/*
 * Converts the text of CSV cells into typed members of row objects. MakeColumn builds one
 * MemberColumn for a member, and the constructor adds child columns for an element type or for the
 * members of a nested class, so a row type becomes a tree fixed at build time. While reading,
 * Setter either puts a new object in place or passes the first cell to Convert. Integer, float,
 * date, enum and array values that fail to parse are recorded with InvalidValueCapture, and the
 * read goes on.
 */
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/csv/cell_parsers.h"
#include "data/csv/column.h"
#include "data/csv/column_kind.h"
#include "data/csv/csv_exceptions.h"
#include "data/csv/invalid_value_capture.h"
#include "data/csv/type_names.h"
#include "platform/core/enum_names.h"

namespace bc::data::csv {

// Owner of element columns, which stand for an element and no member.
struct NoOwner {};

// Without registered names the text must be the underlying number: " 3 " is trimmed to "3" and
// cast to E, with no check that an enumerator has that value. Blank text gives no value.
template <typename E>
std::optional<E> ParseEnumText(std::string_view text) {
  if constexpr (core::NamedEnum<E>) {
    return core::EnumTryParse<E>(text);
  } else {
    using U = std::underlying_type_t<E>;
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (auto value = ParseIntegerElement<U>(text)) return static_cast<E>(*value);
    return std::nullopt;
  }
}

// One piece of an array cell, by the element type's own parse.
template <typename E>
std::optional<E> ParseArrayElement(std::string_view piece) {
  // The bool case must come before the integral one, because std::is_integral_v<bool> is also
  // true.
  if constexpr (std::is_same_v<E, std::string>) return std::string(piece);
  else if constexpr (std::is_same_v<E, float>) return ParseSingleCell(piece);
  else if constexpr (std::is_enum_v<E>) return ParseEnumText<E>(piece);
  else if constexpr (std::is_same_v<E, bool>) return ParseBooleanElement(piece);
  else if constexpr (std::is_integral_v<E>) return ParseIntegerElement<E>(piece);
  else if constexpr (std::is_same_v<E, double>) return ParseDoubleElement(piece);
  else if constexpr (std::is_same_v<E, DateTime>) return ParseDateTimeCell(piece);
  else return std::nullopt;
}

// The column of one member of type T in class Owner (or of an element, when
// the member pointer is null). The kind of T decides the conversion.
template <typename Owner, typename T>
class MemberColumn final : public IColumn {
 public:
  static constexpr ColumnKind kKind = KindOf<T>();

  MemberColumn(const ColumnContext& context, const IColumn* parent, std::string_view name,
               const MemberAttributes& attributes, T Owner::*member)
      : IColumn(name, parent),
        member_(member),
        minimum_(attributes.constraint.Minimum),
        maximum_(attributes.constraint.Maximum),
        row_class_name_(context.row_class_name),
        segment_(context.array_segment) {
    if constexpr (kKind == ColumnKind::Int32) {
      // A 32-bit column keeps the low 32 bits of each bound.
      if (minimum_) minimum_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(*minimum_));
      // A maximum of 3000000000 becomes -1294967296 here.
      if (maximum_) maximum_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(*maximum_));
    }
    if constexpr (kKind == ColumnKind::Array || kKind == ColumnKind::List) {
      using Element = typename ElementOf<T>::type;
      // The element child shares this column's name and attributes; its null member pointer makes
      // its Setter return at once.
      children_.push_back(MakeColumn<NoOwner, Element>(context, this, name, attributes, nullptr));
    } else if constexpr (kKind == ColumnKind::Class) {
      const auto members = MemberList<T>::Of();
      for (const auto& entry : members.Entries()) {
        // An ignored member never reaches make_column, so it may have a type that no column kind
        // supports.
        if (!entry.attributes.ignored) children_.push_back(entry.make_column(context, this));
      }
    }
  }

  bool IsArray() const override { return kKind == ColumnKind::Array || kKind == ColumnKind::List; }

  // row must point to an Owner object, since the cast from void* checks nothing. A call without
  // cells counts as one empty cell.
  void Setter(void* row, std::span<const std::string_view> cells) const override {
    if (member_ == nullptr) return;
    T& target = static_cast<Owner*>(row)->*member_;
    if constexpr (kKind == ColumnKind::List) {
      target = Allocator<typename ElementOf<T>::type>::NewList();
    } else if constexpr (kKind == ColumnKind::Class) {
      // Replaces the whole nested object, so this has to run before the columns of its members
      // write into it.
      target = Allocator<T>::New();
    } else {
      Convert(cells.empty() ? std::string_view{} : cells.front(), target);
    }
  }

 private:
  // An empty cell and a bad one differ: empty sets numbers to 0, dates to kZeroDateTime and
  // booleans to false, while a bad one leaves the earlier value in place.
  void Convert(std::string_view cell, T& target) const {
    if constexpr (kKind == ColumnKind::Int32 || kKind == ColumnKind::Int64) {
      // Returns before the range check, so an empty cell gives 0 even when the minimum is 1.
      if (cell.empty()) {
        target = 0;
        return;
      }
      std::optional<T> value = ParseInteger(cell);
      if (!value && cell.find('"') != std::string_view::npos) {
        std::string buffer;
        value = ParseInteger(RemoveChar(cell, '"', buffer));
      }
      if (!value) {
        InvalidValueCapture::TryParseFailed(Path(), TypeDisplayName<T>(), cell);
        return;
      }
      // Both bounds are inclusive and an unset one is not checked: with 1 to 10, a 10 is stored
      // and an 11 is reported.
      if ((minimum_ && *value < *minimum_) || (maximum_ && *value > *maximum_)) {
        InvalidValueCapture::OutOfRange(Path(), *value, minimum_, maximum_);
        return;
      }
      target = *value;
    } else if constexpr (kKind == ColumnKind::Single) {
      if (cell.empty()) {
        target = 0;
      } else if (auto value = ParseSingleCell(cell)) {
        target = *value;
      } else {
        InvalidValueCapture::TryParseFailed(Path(), "Single", cell);
      }
    } else if constexpr (kKind == ColumnKind::String) {
      target.assign(cell);
    } else if constexpr (kKind == ColumnKind::DateTime) {
      if (cell.empty() || cell == "-") {
        target = kZeroDateTime;
        return;
      }
      std::string buffer;
      if (auto value = ParseDateTimeCell(RemoveChar(cell, '"', buffer))) {
        target = *value;
      } else {
        InvalidValueCapture::TryParseFailed(Path(), "DateTime", cell);
      }
    } else if constexpr (kKind == ColumnKind::Boolean) {
      if (cell.empty()) {
        target = false;
        return;
      }
      std::string lower(cell);
      for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      }
      // Any other text, such as "yes", changes nothing and records nothing.
      if (lower == "0" || lower == "false") target = false;
      else if (lower == "1" || lower == "true") target = true;
    } else if constexpr (kKind == ColumnKind::Enum) {
      if (cell.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos) return;
      if (auto value = ParseEnumText<T>(cell)) {
        target = *value;
      } else {
        InvalidValueCapture::EnumParseFailed(Path(), FullTypeDisplayName<T>(), cell);
      }
    } else if constexpr (kKind == ColumnKind::Array) {
      ConvertArray(cell, target);
    }
  }

  static std::optional<T> ParseInteger(std::string_view text) {
    if constexpr (kKind == ColumnKind::Int32) return ParseInt32Cell(text);
    else return ParseInt64Cell(text);
  }

  // For a number array separated by "|", the cell "1| 2" becomes "1|2"; text elements keep their
  // blanks.
  static bool Dropped(char c) {
    if constexpr (std::is_same_v<typename ElementOf<T>::type, std::string>) return c == '"';
    else return c == '"' || c == ' ';
  }

  void ConvertArray(std::string_view cell, T& target) const {
    target.clear();
    if (cell.empty()) return;
    // Quotes (and, unless the elements are text, blanks) are removed first.
    std::string_view text = cell;
    // Declared outside the block because text may view it until SplitArray returns.
    std::string buffer;
    if (std::any_of(cell.begin(), cell.end(), Dropped)) {
      buffer.reserve(cell.size());
      for (char c : cell) {
        if (!Dropped(c)) buffer += c;
      }
      text = buffer;
    }
    SplitArray(cell, text, target);
  }

  // Splits text but reports cell, so each bad piece adds a message that shows the whole original
  // cell. With "|" as separator, "a|b|" gives the pieces "a", "b" and an empty one: a string array
  // stores the empty piece, while other element types skip it unreported when it yields no value.
  void SplitArray(std::string_view cell, std::string_view text, T& target) const {
    using Element = typename ElementOf<T>::type;
    std::size_t start = 0;
    while (true) {
      const auto end = text.find(segment_, start);
      const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
      if (auto value = ParseArrayElement<Element>(piece)) {
        target.push_back(std::move(*value));
      } else if (!piece.empty()) {
        InvalidValueCapture::ArrayParseFailed(row_class_name_, FullTypeDisplayName<Element>(), Name(), cell);
      }
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }

  T Owner::*member_;
  std::optional<std::int64_t> minimum_;
  std::optional<std::int64_t> maximum_;
  std::string row_class_name_;
  // Fixed when the column is built, so a changed separator takes effect only in newly built
  // columns.
  char segment_;
};

template <typename Owner, typename T>
std::unique_ptr<IColumn> MakeColumn(const ColumnContext& context, const IColumn* parent, std::string_view name,
                                    const MemberAttributes& attributes, T Owner::*member) {
  // A type without a column kind fails here, while the columns are being built, and MemberColumn
  // is not instantiated for it.
  if constexpr (KindOf<T>() == ColumnKind::Unsupported) {
    throw ThrowHelper::UnexpectedColumnType(MemberPath(parent, name), TypeDisplayName<T>());
  } else {
    return std::make_unique<MemberColumn<Owner, T>>(context, parent, name, attributes, member);
  }
}

}  // namespace bc::data::csv
