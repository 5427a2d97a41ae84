#pragma once

// Where a level stands: building, fighting a wave, or over.
enum class GamePhase { BuildPhase, CombatPhase, EndPhase };
