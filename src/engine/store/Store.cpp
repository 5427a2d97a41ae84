#include "engine/store/Store.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/store/SaveFile.h"

namespace engine {
namespace {

struct StoreState {
    StoredValues values;
    StoredChanges pending;
    std::unique_ptr<SaveFile> file;
    int openTransactions = 0;
    bool lastSaveFailed = false;
};

Static<StoreState> state;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = state->values.find(key);
    return entry == state->values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Put(std::string_view key, T value) {
    if (const T* held = Find<T>(key); held && *held == value) return;
    state->values[std::string(key)] = value;
    state->pending[std::string(key)] = std::move(value);
}

}  // namespace

int Store::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Store::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Store::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Store::HasKey(std::string_view key) {
    return state->values.contains(key);
}

void Store::DeleteKey(std::string_view key) {
    const std::string name(key);
    if (state->values.erase(name) > 0) state->pending[name] = std::nullopt;
}

void Store::DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

void Store::Save() {
    if (state->pending.empty() || state->openTransactions > 0) return;
    try {
        if (state->file) state->file->Write(state->pending);
        state->pending.clear();
        state->lastSaveFailed = false;
    } catch (const std::runtime_error& error) {
        // Every frame tries again; one message is enough until it has worked.
        if (!std::exchange(state->lastSaveFailed, true)) {
            LOG_ERROR("Cannot save the game: {}. Trying again.", error.what());
        }
    }
}

Store::Transaction::Transaction() {
    ++state->openTransactions;
}

Store::Transaction::~Transaction() {
    --state->openTransactions;
    Save();
}

std::vector<std::string> Store::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : state->values) keys.push_back(key);
    return keys;
}

std::optional<std::string> Store::Describe(std::string_view key) {
    if (const int* number = Find<int>(key)) return fmt::to_string(*number);
    if (const float* number = Find<float>(key)) return fmt::to_string(*number);
    if (const std::string* text = Find<std::string>(key)) return *text;
    return std::nullopt;
}

void Store::Open(const std::filesystem::path& saveFolder) {
    state->file.reset();
    state->file = std::make_unique<SaveFile>(saveFolder);
    state->values = state->file->Read();
    state->pending.clear();
}

void Store::Settle() {
    Save();
    if (state->file) state->file->Settle();
}

}  // namespace engine
