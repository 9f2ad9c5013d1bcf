#pragma once

namespace bc::analytics {

// Where an ad or a shop offer is shown; the texts are what the collector
// already receives, so their spelling stays.
struct Placement {
  static constexpr const char* SHOP_GOLD = "shop_gold";
  static constexpr const char* SHOP_Dia = "shop_dia";
  static constexpr const char* POPUP_BUY_ENERGY = "popup_buy_energy";
  static constexpr const char* SHOP_GACHA_TICKET = "shop_gachc_ticket";
  static constexpr const char* SHOP_GACHA_DIA = "shop_gachc_dia";
};

// Names of the game's events; only the empty placeholder is declared.
struct EventName {
  static constexpr const char* EVENT_ = "";
};

}  // namespace bc::analytics
