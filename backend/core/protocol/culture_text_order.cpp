/*
 * Orders UTF-8 text by ICU's root collation, so the result does not follow the machine's locale. A
 * single comparison builds its own collator, while a sort builds one and uses it for all its
 * comparisons. The sort yields positions and leaves the texts alone, which lets a caller reorder
 * other data kept in step with them.
 */
#include "backend/core/protocol/culture_text_order.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "platform/core/errors.h"

namespace bc::backend {

namespace {

// A new collator per use: building it is cheap beside what it compares, and
// a shared one would be process state for no gain.
std::unique_ptr<icu::Collator> RootCollator() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !collator) {
    throw core::InvalidOperationException("The culture-sensitive text comparison is unavailable.");
  }
  return collator;
}

int Compare(const icu::Collator& collator, std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  // The piece is given an explicit length, so the views need no terminating zero.
  const auto piece = [](std::string_view s) { return icu::StringPiece(s.data(), static_cast<int32_t>(s.size())); };
  const auto result = collator.compareUTF8(piece(a), piece(b), status);
  return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

}  // namespace

int CultureCompare(std::string_view a, std::string_view b) { return Compare(*RootCollator(), a, b); }

std::vector<std::size_t> CultureSortedOrder(const std::vector<std::string_view>& texts) {
  const auto collator = RootCollator();
  // Starts as 0, 1, 2 and so on, and only these positions are moved. For the texts b, a, B the
  // result is 1, 0, 2.
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return Compare(*collator, texts[a], texts[b]) < 0; });
  return order;
}

}  // namespace bc::backend
