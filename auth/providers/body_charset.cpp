#include "auth/providers/body_charset.h"

#include <boost/algorithm/string/predicate.hpp>

#include <cerrno>
#include <iconv.h>

namespace bc::auth {
namespace {

std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The charset parameter of a Content-Type value, quotes removed; empty when absent.
std::string DeclaredCharset(std::string_view contentType) {
  std::size_t start = contentType.find(';');
  while (start != std::string_view::npos) {
    const std::size_t end = contentType.find(';', start + 1);
    auto param = TrimSpaces(contentType.substr(start + 1, end == std::string_view::npos ? end : end - start - 1));
    const auto equals = param.find('=');
    if (equals != std::string_view::npos && boost::iequals(TrimSpaces(param.substr(0, equals)), "charset")) {
      auto value = TrimSpaces(param.substr(equals + 1));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      return std::string(value);
    }
    start = end;
  }
  return {};
}

std::optional<std::string> Convert(std::string input, const std::string& charset) {
  iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  char* in = input.data();
  std::size_t in_left = input.size();
  char buffer[4096];
  bool ok = true;
  // Converts the input, then (in == nullptr) flushes any shift state.
  for (bool flushing = false;;) {
    char* next = buffer;
    std::size_t out_left = sizeof buffer;
    const std::size_t rc = flushing ? iconv(cd, nullptr, nullptr, &next, &out_left)
                                    : iconv(cd, &in, &in_left, &next, &out_left);
    out.append(buffer, static_cast<std::size_t>(next - buffer));
    if (rc == static_cast<std::size_t>(-1) && errno == E2BIG) continue;
    if (rc == static_cast<std::size_t>(-1)) {
      ok = false;  // invalid or incomplete sequence
      break;
    }
    if (flushing) break;
    flushing = true;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> BodyAsUtf8(const std::string& body, std::string_view contentType) {
  const std::string charset = DeclaredCharset(contentType);
  if (charset.empty()) return body;
  return Convert(body, charset);
}

}  // namespace bc::auth
