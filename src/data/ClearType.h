#pragma once

// How well a chapter went. Each value from PartialClear up opens one of its chests.
enum class ClearType { None = -1, PartialClear, FullClear, PerfectClear };
