#include "support/web_view/native_web_view.h"

namespace bc::support::web_view {

NativeWebViewBase::~NativeWebViewBase() {
  // Destruction without Dispose leaves the native resources alone: the owner
  // may already be gone, and DisposeResources is a virtual of a destroyed subclass.
  disposed_ = true;
}

void NativeWebViewBase::Dispose() { Dispose(true); }

void NativeWebViewBase::Dispose(bool disposing) {
  if (disposed_) return;
  disposed_ = true;
  if (disposing) DisposeResources();
}

}  // namespace bc::support::web_view
