#include "backend/services/resource/encryption.h"

#include <memory>
#include <mutex>
#include <optional>

#include "platform/core/statics.h"
#include "platform/crypto/key_text_aes.h"

namespace bc::backend {
namespace {

struct KeyState {
  std::mutex mutex;
  std::string constant{ResourceKeySettings::kDefaultConstant};
};

KeyState& State() {
  static KeyState state;
  return state;
}

const core::StaticReset kReset{"backend.ResourceKeySettings", [] {
                                 auto& state = State();
                                 std::lock_guard lock(state.mutex);
                                 state.constant = std::string(ResourceKeySettings::kDefaultConstant);
                               }};

// The AES key of one archive, derived from its key text on the first entry
// and kept: the derivation (PBKDF2, 4096 rounds) costs far more than
// deciphering an entry, and every entry of an archive has the same key. A
// derivation that fails is tried again, and fails alike, on the next entry.
class ArchiveKey {
 public:
  explicit ArchiveKey(std::string key_text) : key_text_(std::move(key_text)) {}

  crypto::Bytes Decrypt(crypto::ByteView entry) {
    // An empty entry is refused by the key-text routine itself, as before
    // any key is derived.
    if (entry.empty()) return crypto::KeyTextAes::Decrypt(entry, key_text_);
    return crypto::AesCbcDecryptIvFirst(Key(), entry);
  }

 private:
  const crypto::Bytes& Key() {
    std::lock_guard lock(mutex_);
    if (!key_) key_ = crypto::KeyTextAes::DeriveKey(key_text_);
    return *key_;
  }

  const std::string key_text_;
  std::mutex mutex_;
  std::optional<crypto::Bytes> key_;  // set once, never changed after
};

}  // namespace

std::string ResourceKeySettings::Constant() {
  std::lock_guard lock(State().mutex);
  return State().constant;
}

void ResourceKeySettings::SetConstant(std::string constant) {
  std::lock_guard lock(State().mutex);
  State().constant = std::move(constant);
}

Encryption::FileDecrypter Encryption::GetFileDecrypter(std::string_view project_id, std::int64_t version,
                                                       std::string_view /*file_name*/) {
  std::string key_text(project_id);
  key_text += '.';
  key_text += std::to_string(version);
  key_text += '.';
  key_text += ResourceKeySettings::Constant();
  auto key = std::make_shared<ArchiveKey>(std::move(key_text));
  return [key = std::move(key)](crypto::ByteView entry) { return key->Decrypt(entry); };
}

}  // namespace bc::backend
