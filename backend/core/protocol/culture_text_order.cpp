#include "backend/core/protocol/culture_text_order.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "platform/core/errors.h"

namespace bc::backend {

std::vector<std::size_t> CultureSortedOrder(const std::vector<std::string_view>& texts) {
  UErrorCode status = U_ZERO_ERROR;
  // One collator per sort: building it is cheap beside the sort, and a
  // shared one would be process state for no gain.
  const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !collator) {
    throw core::InvalidOperationException("The culture-sensitive text comparison is unavailable.");
  }
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    UErrorCode compare_status = U_ZERO_ERROR;
    const auto piece = [](std::string_view s) {
      return icu::StringPiece(s.data(), static_cast<int32_t>(s.size()));
    };
    return collator->compareUTF8(piece(texts[a]), piece(texts[b]), compare_status) == UCOL_LESS;
  });
  return order;
}

}  // namespace bc::backend
