#pragma once

namespace bc::shell {

// The contract of every stored player record. The side that creates and
// loads stored records (the game server) runs these hooks; the client never
// does. Both do nothing unless a record defines them.
class ISaveData {
 public:
  virtual ~ISaveData() = default;
  // Fills a record for a new player.
  virtual void OnCreate() {}
  // Brings a loaded record up to date with the current tables.
  virtual void OnLoad() {}

 protected:
  ISaveData() = default;
  ISaveData(const ISaveData&) = default;
  ISaveData& operator=(const ISaveData&) = default;
};

}  // namespace bc::shell
