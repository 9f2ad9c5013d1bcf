#include "backend/services/resource/load_target.h"

#include "platform/core/record_text.h"

namespace bc::backend {

std::string LoadTarget::ToString() const {
  return core::RecordText("LoadTarget")
      .Member("Version", Version)
      .Member("Size", Size)
      .Member("Hash", Hash)
      .Member("Category", Category)
      .Member("ExtractDir", ExtractDir)
      .Finish();
}

std::string ToString(const std::vector<LoadTarget>& targets) {
  std::string text = "[";
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (i > 0) text += ", ";
    text += targets[i].ToString();
  }
  text += ']';
  return text;
}

void to_json(core::Json& json, const LoadTarget& target) {
  to_json(json, static_cast<const ResourceVersionState&>(target));
  json["Category"] = target.Category;
  json["ExtractDir"] = target.ExtractDir ? core::Json(*target.ExtractDir) : core::Json(nullptr);
}

}  // namespace bc::backend
