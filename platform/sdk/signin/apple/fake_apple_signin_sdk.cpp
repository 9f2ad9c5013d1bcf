/*
 * Plays the Apple sign-in plug-in without a device. A login is journaled, then paired with the
 * outcome scripted for its kind and queued; Update later hands that outcome to the matching
 * callback. The driver installs a scripted plug-in in the process-wide slot for as long as it
 * lives, and Get fills an empty slot on demand.
 */
#include "platform/sdk/signin/apple/fake_apple_signin_sdk.h"

#include <utility>

#include "platform/core/statics.h"

namespace bc::sdk::apple_signin {

namespace {

std::shared_ptr<IAppleSigninSdk>& Slot() {
  static std::shared_ptr<IAppleSigninSdk> sdk;
  return sdk;
}

const core::StaticReset reset_sdk{"sdk.apple_signin", [] { Slot().reset(); }};

// Keeps absent and empty apart: nullopt stays nullopt, "" gives an empty vector, and "ab" gives
// the two bytes 97 and 98.
TokenBytes ToBytes(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

}  // namespace

void FakeAppleAuthManager::QuickLogin(const AppleAuthQuickLoginArgs& args, SuccessCallback onSuccess,
                                      ErrorCallback onError) {
  calls.push_back({LoginCall::Kind::QuickLogin, args.Nonce, args.State, LoginOptions::None});
  Answer(nextQuickLogin, std::move(onSuccess), std::move(onError));
}

void FakeAppleAuthManager::LoginWithAppleId(const AppleAuthLoginArgs& args, SuccessCallback onSuccess,
                                            ErrorCallback onError) {
  calls.push_back({LoginCall::Kind::LoginWithAppleId, args.Nonce, args.State, args.Options});
  Answer(nextLoginWithAppleId, std::move(onSuccess), std::move(onError));
}

void FakeAppleAuthManager::Answer(std::optional<LoginOutcome>& scripted, SuccessCallback onSuccess,
                                  ErrorCallback onError) {
  // Without a script both callbacks are dropped here, so an outcome scripted afterwards serves the
  // next login, not this one.
  if (!scripted) return;
  pending_.push_back({std::move(*scripted), std::move(onSuccess), std::move(onError)});
  // Moving the value out leaves the optional engaged; without the reset, the next login of this
  // kind would be answered with a moved-from outcome. One script thus answers one login.
  scripted.reset();
}

void FakeAppleAuthManager::Update() {
  ++updates;
  // A callback may start another login: its answer waits for the next Update.
  auto due = std::move(pending_);
  // A moved-from deque has unspecified content, so it is emptied explicitly before callbacks can
  // add to it.
  pending_.clear();
  for (auto& answer : due) {
    // The variant's active type picks the callback, so a null credential pointer still counts as
    // success. An empty callback is skipped and its answer is consumed all the same.
    if (auto* credential = std::get_if<std::shared_ptr<ICredential>>(&answer.outcome)) {
      if (answer.onSuccess) answer.onSuccess(*credential);
    } else if (answer.onError) {
      answer.onError(std::get<std::shared_ptr<IAppleError>>(answer.outcome));
    }
  }
}

std::shared_ptr<IAppleAuthManager> FakeAppleSigninSdk::CreateManager(
    std::shared_ptr<PayloadDeserializer> payloadDeserializer) {
  ++managersCreated;
  lastPayloadDeserializer = std::move(payloadDeserializer);
  // Repeated calls share this one manager, and with it the scripts, the journal and the queued
  // answers.
  return manager;
}

AppleSigninDriver::AppleSigninDriver(bool supported) : sdk_(std::make_shared<FakeAppleSigninSdk>()) {
  sdk_->supported = supported;
  // The slot and the driver share ownership, so tests can go on scripting through the driver what
  // the code under test obtains from Get.
  AppleSigninSdk::Set(sdk_);
}

AppleSigninDriver::~AppleSigninDriver() { AppleSigninSdk::Set(nullptr); }

std::shared_ptr<ICredential> AppleSigninDriver::AppleIdCredential(std::string user,
                                                                  std::optional<std::string> identityToken,
                                                                  std::optional<std::string> authorizationCode) {
  auto credential = std::make_shared<FakeAppleIDCredential>();
  credential->user = std::move(user);
  credential->identityToken = ToBytes(identityToken);
  credential->authorizationCode = ToBytes(authorizationCode);
  return credential;
}

std::shared_ptr<ICredential> AppleSigninDriver::PasswordCredential(std::string user) {
  auto credential = std::make_shared<FakePasswordCredential>();
  credential->user = std::move(user);
  return credential;
}

std::shared_ptr<IAppleError> AppleSigninDriver::Error(int code) { return std::make_shared<FakeAppleError>(code); }

std::shared_ptr<IAppleSigninSdk> AppleSigninSdk::Get() {
  auto& sdk = Slot();
  if (sdk == nullptr) sdk = std::make_shared<FakeAppleSigninSdk>();
  return sdk;
}

void AppleSigninSdk::Set(std::shared_ptr<IAppleSigninSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace bc::sdk::apple_signin
