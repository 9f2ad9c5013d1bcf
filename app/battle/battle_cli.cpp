/*
 * Runs one scripted battle from the command line. It parses the options, seeds the engine's random
 * generator, builds the battle from the content folder under the source directory, checks that the
 * mode exists and then runs the script, which writes to the given output stream. The result serves
 * as an exit code: 0 when the battle ended, 1 when it did not, 2 for bad arguments or an unknown
 * mode.
 */
#include "app/battle/battle_cli.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/random.h"
#include "sim/assembly/battle_setup.h"
#include "sim/assembly/scripted_battle.h"

namespace bc::app {
namespace {

bool ParseInt(std::string_view text, std::int32_t& value) {
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed, so "12x" and an empty argument are refused, as is a number
  // beyond 32 bits.
  return ec == std::errc() && ptr == end;
}

}  // namespace

int RunBattleFromCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  sim::ScriptedBattleOptions options;
  // Options come in pairs: a name and its number.
  for (int i = 1; i < argc; i += 2) {
    const std::string_view arg = argv[i];
    std::int32_t* target = arg == "--seed" ? &options.Seed : (arg == "--mode" ? &options.ModeId : nullptr);
    // The bounds test comes before argv[i + 1] is parsed, so a trailing "--seed" without a number
    // prints the usage.
    if (target == nullptr || i + 1 >= argc || !ParseInt(argv[i + 1], *target)) {
      err << "usage: battle-client [--seed N] [--mode ID]\n";
      return 2;
    }
  }
  // The presentation's random draws (effect offsets) replay with the battle.
  engine::Random::InitState(static_cast<std::uint32_t>(options.Seed));
  const std::filesystem::path content = std::filesystem::path(BC_SOURCE_DIR) / "content";
  const auto battle = sim::BattleAssembly::Create(sim::BattleContent::Below(content));
  if (!data::TableLoader::GetTable<data::ModeTable>(options.ModeId)) {
    err << "battle-client: no game mode " << options.ModeId << " in the tables\n";
    return 2;
  }
  out << "battle: seed " << options.Seed << ", mode " << options.ModeId << "\n";
  const auto outcome = sim::ScriptedBattle::Run(*battle, options, out);
  return outcome.Ended ? 0 : 1;
}

}  // namespace bc::app
