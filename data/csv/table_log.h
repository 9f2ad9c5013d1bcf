#pragma once

#include "support/log/package_loggers.h"

namespace bc::data::csv {

// The table package's logger, "Velmora.Table".
using support::TableLog;

}  // namespace bc::data::csv
