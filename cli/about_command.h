#pragma once
// stylewick-cli about: what a specification and the browser table say about a
// property, a value of a property, a pseudo-class or pseudo-element, or an
// at-rule: whether the specification knows it, its about text and shorthand
// parts, its support per browser and its Baseline status.

#include "cli/command.h"

namespace stylewick::cli {

const Command& AboutCommand();

}  // namespace stylewick::cli
