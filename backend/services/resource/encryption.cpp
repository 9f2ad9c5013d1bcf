#include "backend/services/resource/encryption.h"

#include <mutex>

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
  return [key_text = std::move(key_text)](crypto::ByteView entry) { return crypto::KeyTextAes::Decrypt(entry, key_text); };
}

}  // namespace bc::backend
