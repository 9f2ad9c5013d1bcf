/*
 * Sends the held list's hash to the endpoint and turns the reply into a Result. GetAsync does the
 * network part and ReadAnswer interprets status and body without any I/O, so it can be called with
 * made-up answers.
 */
#include "support/ban_word/common_word_downloader.h"

#include <string>

#include "support/ban_word/ban_word_settings.h"
#include "support/ban_word/binary_convert.h"
#include "support/http/velmora_web_request.h"

namespace bc::support::ban_word {

CommonWordDownloader::CommonWordDownloader() : CommonWordDownloader(BanWordSettings::Endpoint()) {}

CommonWordDownloader::CommonWordDownloader(std::string endpoint) : endpoint_(std::move(endpoint)) {}

async::Task<CommonWordDownloader::Result> CommonWordDownloader::GetAsync(Bytes hash) const {
  if (endpoint_.empty()) throw DownloadFailException("the ban-word endpoint is not configured");
  // A plain client: the endpoint wants no headers of ours, and the client and
  // its answer go away with this call.
  http::VelmoraWebRequest client = http::VelmoraWebRequestBuilder().UseBaseAddress(endpoint_).Build();
  core::TextMap query;
  // With no list held the hash is empty, and the parameter is sent with an empty value.
  query.Set("hash", BinUtils::HashToString(hash));
  const http::HttpResponseContext response = co_await client.GetAsync("/banwords", std::move(query));
  co_return ReadAnswer(response.StatusCode, response.RawBody, hash);
}

CommonWordDownloader::Result CommonWordDownloader::ReadAnswer(int status_code, ByteView body, ByteView sent_hash) {
  if (status_code < 200 || status_code > 299) throw DownloadFailException(std::to_string(status_code));
  Result result;
  if (body.empty()) {
    result.HashMatched = true;
    // The caller's list is still current, so its hash is echoed and Words stays empty; HashMatched
    // must be read before Words.
    result.Hash.assign(sent_hash.begin(), sent_hash.end());
    return result;
  }
  result.Words = BinUtils::Decompress(body);
  const ByteView hash = BinaryConvert::GetHash(result.Words);
  // Copied out, because the view points into Words, which a caller may move away.
  result.Hash.assign(hash.begin(), hash.end());
  return result;
}

}  // namespace bc::support::ban_word
