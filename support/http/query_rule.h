#pragma once

#include <boost/url/url.hpp>

#include <string>
#include <string_view>

#include "platform/core/text_map.h"

namespace bc::support::http {

// Rebuilds the query of `uri` with `pairs` added: the existing query is
// decoded into keys with values (first appearance order), each pair adds a
// value to its key, and every key is written once as key=v1,v2 with the
// joined values form-encoded. An empty result removes the query.
void AppendQueryPairs(boost::urls::url& uri, const core::TextMap& pairs);

// Form encoding: letters, digits and !()*-._ stay, a blank becomes "+", every
// other byte becomes "%" and two lower-case hex digits.
std::string FormEncode(std::string_view text);

}  // namespace bc::support::http
