#pragma once

namespace bc::data {

// Run once when the application starts, before the first scene: every later
// scene load refreshes the labels, the language is chosen (first start) and
// the labels take it.
void StartLocalization();

}  // namespace bc::data
