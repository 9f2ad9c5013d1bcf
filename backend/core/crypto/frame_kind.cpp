#include "backend/core/crypto/frame_kind.h"

#include "platform/core/utf16_length.h"

namespace bc::backend {

FrameKind ChooseFrameKind(std::string_view json, std::int32_t threshold) {
  if (threshold <= 0) return FrameKind::Binary;
  return core::Utf16Length(json) < static_cast<std::size_t>(threshold) ? FrameKind::Text : FrameKind::Binary;
}

}  // namespace bc::backend
