#pragma once
// The string helpers moved to services; this name stays until every user includes them from there.
#include "services/text_util.h"
