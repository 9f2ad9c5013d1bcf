/*
 * Holds the one mutex that every DataService instantiation shares.
 */
#include "data/service/data_service.h"

namespace bc::data {

std::mutex& DataServiceLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace bc::data
