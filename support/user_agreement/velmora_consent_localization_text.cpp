/*
 * Supplies the dialog's built-in texts per language and lets JSON override single members. Codes
 * are compared exactly, so "zh-CN" is not known and gets the English texts.
 */
#include "support/user_agreement/velmora_consent_localization_text.h"

#include <algorithm>

namespace bc::support::user_agreement {

// The initialisers follow the member order of the struct. All members are strings, so reordering
// them would compile and put texts in the wrong places.
VelmoraConsentLocalizationText VelmoraConsentLocalizationText::Default(std::string_view code) {
  if (code == "ko") {
    return {"알림", "이용약관", "개인정보처리방침",
            "계정 연동을 진행하려면 {{TERMS_OF_SERVICE}} 및 {{PRIVACY_POLICY}}을 검토했음을 확인해야 합니다.",
            "계정 연동을 이어하려면 \"동의합니다\" 버튼을 누르십시오.", "동의합니다"};
  }
  if (code == "ja") {
    return {"お知らせ", "利用規約", "プライバシーポリシー",
            "ゲームをご利用いただくには、{{TERMS_OF_SERVICE}}および{{PRIVACY_POLICY}}に同意していただく必要があります。",
            "アカウント連携をするためには、「同意する」ボタンを押してください。", "同意する"};
  }
  if (code == "zh-cn") {
    return {"提醒", "使用条款", "隐私政策", "若要进行账户关联，需确认已阅读并同意{{TERMS_OF_SERVICE}}及{{PRIVACY_POLICY}}。",
            "若要继续账户链接，请按「同意」按钮。", "同意"};
  }
  if (code == "zh-tw") {
    return {"提醒", "使用條款", "隱私政策", "若要進行帳戶關聯，需確認已閱讀並同意{{TERMS_OF_SERVICE}}及{{PRIVACY_POLICY}}。",
            "若要繼續帳戶連結，請按「同意」按鈕。", "同意"};
  }
  // "en" has no branch of its own and ends here, as does any unknown code.
  return {"Notice", "Terms of Use", "Privacy Policy",
          "To link account, you must agree that you have reviewed the {{TERMS_OF_SERVICE}} and {{PRIVACY_POLICY}}.",
          "To continue linking the account, press the \"I Agree\" button.\n", "I Agree"};
}

void VelmoraConsentLocalizationText::ResetToDefault(std::string_view code) { *this = Default(code); }

// The list and the branches of Default must stay in step: a listed code without a branch would
// show English texts.
bool VelmoraConsentLocalizationText::IsKnownCode(std::string_view code) {
  return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

// Reading over a default set gives a partial override: with only "title" in the JSON, the other
// five texts stay.
void VelmoraConsentLocalizationText::ReadJson(const core::Json& json) {
  core::ReadField(json, "title", title);
  core::ReadField(json, "termsOfService", termsOfService);
  core::ReadField(json, "privacyPolicy", privacyPolicy);
  core::ReadField(json, "primaryDesc", primaryDesc);
  core::ReadField(json, "secondaryDesc", secondaryDesc);
  core::ReadField(json, "consentButton", consentButton);
}

}  // namespace bc::support::user_agreement
