#pragma once

#include <functional>

#include "content/scenes/PlayerData.h"
#include "data/DataManager.h"
#include "engine/store/Store.h"
#include "support/EngineTest.h"

// A fixture for whatever needs the player's data. Fill the store first, then load it.
class SavedGameTest : public EngineTest {
protected:
    using DataManager = TemplateSystems::DataManager;

    // Wakes a data manager with the game's tables, which `adjust` may replace. A second call is like a relaunch.
    void LoadData(const std::function<void(DataManager&)>& adjust = {}) {
        if (data) {
            data->Owner().Destroy();
            Step();
        }
        data = engine::Object::Create("DataManager").Add<DataManager>([&](DataManager& manager) {
            content::SetTables(manager);
            if (adjust) adjust(manager);
        });
    }

    template <class Config, class Row = std::remove_cvref_t<decltype(*Config{}.Data.front())>>
    static engine::Shared<Config> TableOf(std::initializer_list<std::type_identity_t<Row>> rows) {
        Config table;
        for (const Row& row : rows) table.Data.Add(engine::Share(row));
        return engine::Share(table);
    }

    engine::Ref<DataManager> data;
};
