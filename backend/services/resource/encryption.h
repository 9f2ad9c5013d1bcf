#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"

// The build's default of the constant part of the resource key; a build may
// pass its own (it must match the one the archives were enciphered with).
#ifndef BC_RESOURCE_KEY_CONSTANT
#define BC_RESOURCE_KEY_CONSTANT "bc-resources-key-v0001"
#endif

namespace bc::backend {

// The constant part of every resource archive's key text: a setting with a
// build-time default and a run-time override, so no build has to carry one
// fixed key.
class ResourceKeySettings {
 public:
  static constexpr std::string_view kDefaultConstant = BC_RESOURCE_KEY_CONSTANT;
  static_assert(kDefaultConstant.size() == 22, "the constant of the resource key has 22 characters");

  static std::string Constant();
  static void SetConstant(std::string constant);
};

// Turns the enciphered entries of a resource archive back into its files.
class Encryption {
 public:
  using FileDecrypter = std::function<crypto::Bytes(crypto::ByteView)>;

  // The decrypter of every entry of one archive. Its key text, fixed here,
  // is project id "." version "." constant; the file name is not part of it.
  // A decrypter may run on several threads at once. It raises
  // ArgumentNullException for an empty entry and CryptographicException for
  // one enciphered under another key or damaged.
  static FileDecrypter GetFileDecrypter(std::string_view project_id, std::int64_t version, std::string_view file_name);
};

}  // namespace bc::backend
