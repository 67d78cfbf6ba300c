#pragma once
// Moved to tests/support/TempDir.h; this name stays until every file includes that one.

#include "tests/support/TempDir.h"
