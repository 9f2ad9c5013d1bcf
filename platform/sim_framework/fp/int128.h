#pragma once

namespace bc::fw {

// 128-bit intermediates of FP products, quotients and squared lengths.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

}  // namespace bc::fw
