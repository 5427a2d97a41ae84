#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "run/waves/LevelConfigSO.h"

// Walks through a chapter's waves: it announces the coming one and, when the fight starts, brings its enemies in.
class WaveSpawner : public engine::Component {
public:
    engine::List<Ostrel::WaveConfig> waves;
    engine::Event<> OnAllWavesComplete;

    // The wave last started, from 0; -1 before the first.
    int CurrentWaveIndex() const { return currentWaveIndex; }
    void SetCurrentWaveIndex(int index) { currentWaveIndex = index; }

    void ResetWaves();
    // Brings no more enemies in, and keeps the wave index.
    void StopSpawning();
    bool HasNextWave() const { return currentWaveIndex < waves.Count() - 1; }
    // The coming wave, or null. It stays valid until `waves` changes.
    const Ostrel::WaveConfig* PeekNextWave() const;
    // The same, and the HUD names it a moment later.
    const Ostrel::WaveConfig* GetNextWave();
    void StartNextWave();
    // Whether every enemy of the wave has been spawned.
    bool IsCurrentWaveComplete() const;
    engine::Vec3 GetSpawnPosition(SpawnDirection direction) const;
    void ShowInfoWave() const;
    // Brings in one enemy of the group, as part of the current wave.
    void SpawnEnemy(const Ostrel::EnemyGroup& group) const;

private:
    void Start() override;

    engine::Routine SpawnWave(Ostrel::WaveConfig wave);
    engine::Routine SpawnGroup(Ostrel::EnemyGroup group);

    int currentWaveIndex = -1;
    bool isSpawning = false;
    engine::RoutineHandle waveLabel;
};
