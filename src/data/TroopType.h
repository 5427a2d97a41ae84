#pragma once

// The kinds of soldier. A card hero's catalogue id is this number, and its card's id the same with two digits.
enum class TroopType { None, Normal, Bonk, Tanker, Speed, Jump };
