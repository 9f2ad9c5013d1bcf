#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/application.h"

namespace bc::engine::testing_support {

// A fresh folder per test, used as the persistent data path; removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("bc-engine-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

  // Points the application's persistent data path here.
  void UseAsPersistentDataPath() const {
    auto info = Application::DefaultInfo();
    info.persistent_data_path = path_;
    Application::SetInfo(info);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace bc::engine::testing_support
