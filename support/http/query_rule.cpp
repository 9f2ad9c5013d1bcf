/*
 * Form-encodes text and rebuilds an address's query so that each key appears once with its values
 * joined by commas.
 */
#include "support/http/query_rule.h"

#include <boost/url/encoding_opts.hpp>
#include <boost/url/params_view.hpp>

#include <utility>
#include <vector>

namespace bc::support::http {

std::string FormEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Unsigned, so that bytes from 0x80 up give a valid index into kHex. A comma, 0x2C, becomes
    // "%2c".
    const auto byte = static_cast<unsigned char>(ch);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       byte == '!' || byte == '(' || byte == ')' || byte == '*' || byte == '-' || byte == '.' ||
                       byte == '_';
    if (plain) {
      out += ch;
    } else if (byte == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

// With the query "a=1&b=2&a=3" and the pair a=4 the result is "a=1%2c3%2c4&b=2". A key without a
// value, such as "flag", is written as "flag=".
void AppendQueryPairs(boost::urls::url& uri, const core::TextMap& pairs) {
  struct Key {
    std::string name;
    std::vector<std::string> values;
  };
  // A vector keeps the order of first appearance and owns copies of the text, so the address can
  // be changed afterwards.
  std::vector<Key> keys;
  auto add = [&keys](std::string_view name, std::string_view value) {
    for (auto& key : keys) {
      if (key.name == name) {
        key.values.emplace_back(value);
        return;
      }
    }
    keys.push_back({std::string(name), {std::string(value)}});
  };
  if (uri.has_query()) {
    boost::urls::encoding_opts form;
    // Reads "+" as a blank, matching FormEncode; otherwise a "+" would be rewritten as "%2b".
    form.space_as_plus = true;
    for (const auto& param : uri.params(form)) add(param.key, param.value);
  }
  for (const auto& [name, value] : pairs) add(name, value);

  std::string query;
  for (const auto& key : keys) {
    if (!query.empty()) query += '&';
    // Keys are encoded too, so that a key cannot break the query apart.
    query += FormEncode(key.name);
    query += '=';
    std::string joined;
    for (std::size_t i = 0; i < key.values.size(); ++i) {
      if (i) joined += ',';
      joined += key.values[i];
    }
    query += FormEncode(joined);
  }
  if (query.empty()) {
    uri.remove_query();
  } else {
    // The text is already encoded; a setter that takes plain text would encode each "%" again.
    uri.set_encoded_query(query);
  }
}

}  // namespace bc::support::http
