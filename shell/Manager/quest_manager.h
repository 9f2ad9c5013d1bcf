#pragma once

#include "shell/Manager/base_manager.h"

namespace bc::shell {

// The quest manager type; the root does not hold one.
class QuestManager : public BaseManager {
 public:
  class Quest {
   public:
    virtual ~Quest() = 0;
  };
};

inline QuestManager::Quest::~Quest() = default;

}  // namespace bc::shell
