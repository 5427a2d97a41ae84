/*
 * Keeps the saved values in memory and queues the changes for the disk. Setters go through Put,
 * which updates `values` and `pending` together, while getters look only at `values` and convert
 * what they find to the type asked for. Save hands `pending` to the SaveFile as one batch and
 * forgets it only once the write has returned. Open transactions make Save return early, and the
 * last one to close runs it.
 */
#include "engine/store/Store.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/store/SaveFile.h"

namespace engine {
namespace {

struct StoreState {
    StoredValues values;
    // Changes since the last write that succeeded. An entry with no value deletes its key.
    StoredChanges pending;
    std::unique_ptr<SaveFile> file;
    // A count, not a flag, so that transactions can nest.
    int openTransactions = 0;
    // Since when, on the game's clock, the pending writes have been refused, and why.
    std::optional<double> failingSince;
    std::string failure;
    // Keys whose value could not be read as the type asked for, reported once each.
    std::set<std::string, std::less<>> damaged;
};

Static<StoreState> state;

// Null both for a missing key and for a value of another type. The pointer leads into the map, so
// it must not be kept past a change to the key.
template <class T>
const T* Find(std::string_view key) {
    const auto entry = state->values.find(key);
    return entry == state->values.end() ? nullptr : std::get_if<T>(&entry->second);
}

// Writing an equal value queues nothing. The type counts too: int 1 and double 1.0 differ, so
// changing between them is written.
void Put(std::string_view key, StoredValue value) {
    const auto held = state->values.find(key);
    if (held != state->values.end() && held->second == value) return;
    state->values[std::string(key)] = value;
    state->pending[std::string(key)] = std::move(value);
}

std::optional<int> WholeNumber(double number) {
    constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    if (!(number >= lowest && number <= highest) || std::trunc(number) != number) return std::nullopt;
    return static_cast<int>(number);
}

// A real that a float holds, to the float's precision. Nothing that is not finite is a real here.
std::optional<float> FloatNumber(double number) {
    // Negated so that NaN, which fails every comparison, is turned away along with the infinities.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(number);
}

// The number that a value holds, in whichever type it is kept.
std::optional<double> RealOf(const StoredValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const double* number = std::get_if<double>(&value)) return *number;
    if (const std::string* text = std::get_if<std::string>(&value)) return ParseSavedNumber(*text);
    return std::nullopt;
}

// A number kept in a neighbouring type reads as that number when nothing is lost on the way. Reals are tested as the
// doubles they are kept in, so that 16777217.0 is not taken for 16777216 on its way through a float.
std::optional<int> AsInt(const StoredValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    const std::optional<double> real = RealOf(value);
    return real ? WholeNumber(*real) : std::nullopt;
}

std::optional<float> AsFloat(const StoredValue& value) {
    if (const double* number = std::get_if<double>(&value)) return FloatNumber(*number);
    if (const int* number = std::get_if<int>(&value)) {
        const auto real = static_cast<float>(*number);
        // Only an int that survives the round trip counts: 16777216 does, 16777217 comes back as
        // 16777216 and is refused.
        if (static_cast<double>(real) == *number) return real;
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        if (const auto real = ParseSavedNumber(*text)) return FloatNumber(*real);
    }
    return std::nullopt;
}

template <class T>
T ReadNumber(std::string_view key, T defaultValue, std::optional<T> (*convert)(const StoredValue&), T lowest,
             T highest) {
    const auto entry = state->values.find(key);
    if (entry == state->values.end()) return defaultValue;
    const std::optional<T> number = convert(entry->second);
    // A number outside the range is not clamped: 12 read with a range of 0 to 10 gives the
    // default, not 10.
    if (number && *number >= lowest && *number <= highest) return *number;
    // emplace succeeds only the first time, so a key is reported and kept aside once until Open
    // clears the set.
    if (state->damaged.emplace(key).second) {
        const std::optional<double> real = RealOf(entry->second);
        const auto beyondType = [&] { return !(std::abs(*real) <= double{std::numeric_limits<T>::max()}); };
        // The order matters, as each test relies on those before it. A converted number can only
        // have failed the range, and `real` must be known to exist before it is dereferenced. The
        // last case is left for an int such as 16777217 read as a float.
        const char* problem = number                                                ? "out of range"
                              : !real || std::isnan(*real)                          ? "not a number"
                              : std::is_integral_v<T> && std::trunc(*real) != *real ? "not a whole number"
                              : beyondType()                                        ? "out of range"
                                                                                    : "not held exactly";
        LOG_WARNING("The saved {} is {}: {}; it reads as {}.", key, problem, *Store::Describe(key), defaultValue);
        Store::KeepAside(key);
    }
    return defaultValue;
}

}  // namespace

int Store::GetInt(std::string_view key, int defaultValue) {
    return GetInt(key, defaultValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Store::GetInt(std::string_view key, int defaultValue, int lowest, int highest) {
    return ReadNumber<int>(key, defaultValue, AsInt, lowest, highest);
}

float Store::GetFloat(std::string_view key, float defaultValue) {
    constexpr float kHighest = std::numeric_limits<float>::max();
    // The lower bound is the negated maximum because numeric_limits<float>::min() is the smallest
    // positive normal float.
    return GetFloat(key, defaultValue, -kHighest, kHighest);
}

float Store::GetFloat(std::string_view key, float defaultValue, float lowest, float highest) {
    return ReadNumber<float>(key, defaultValue, AsFloat, lowest, highest);
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Store::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    // Widening a float to a double is exact, so GetFloat returns the same float.
    Put(key, static_cast<double>(value));
}

void Store::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void Store::KeepAside(std::string_view key) {
    const auto entry = state->values.find(key);
    if (entry != state->values.end()) Put(fmt::format("{}_unreadable", key), entry->second);
}

bool Store::HasKey(std::string_view key) {
    return state->values.contains(key);
}

void Store::DeleteKey(std::string_view key) {
    const std::string name(key);
    // Replaces any queued value for the key, so an earlier set is not written after the delete.
    if (state->values.erase(name) > 0) state->pending[name] = std::nullopt;
}

void Store::DeleteAll() {
    // Keys returns copies, so erasing from the map does not disturb the loop.
    for (const std::string& key : Keys()) DeleteKey(key);
}

void Store::Save() {
    if (state->pending.empty() || state->openTransactions > 0) return;
    try {
        if (state->file) state->file->Write(state->pending);
        // Reached only when Write has not thrown, so refused changes stay queued. Without a file
        // the queue is just emptied, and the values live on in memory.
        state->pending.clear();
        if (state->failingSince) LOG_WARNING("The game is saved again.");
        state->failingSince.reset();
        state->failure.clear();
    } catch (const std::runtime_error& error) {
        // Every frame tries again; one message is enough until it has worked.
        if (!state->failingSince) {
            LOG_ERROR("Cannot save the game: {}. Trying again.", error.what());
            // Set at the first refusal only, so that SavingTrouble measures the whole spell. The
            // reason below is renewed at each attempt.
            state->failingSince = Time::PreciseUnscaledNow();
        }
        const auto* refused = dynamic_cast<const WriteRefused*>(&error);
        state->failure = refused ? refused->cause : error.what();
    }
}

std::string Store::SavingTrouble() {
    // With a first refusal at 10 s, this stays quiet until 13 s.
    const bool lasting = state->failingSince && Time::PreciseUnscaledNow() - *state->failingSince >= kTroubleSeconds;
    return lasting ? state->failure : std::string();
}

Store::Transaction::Transaction() {
    ++state->openTransactions;
}

Store::Transaction::~Transaction() {
    // Must come before Save, which does nothing while the count is above zero.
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
    if (const double* number = Find<double>(key)) {
        // A real written from a float is shown as the float it was.
        const auto single = static_cast<float>(*number);
        // 0.1f is kept as 0.10000000149011612 but shown as 0.1.
        return static_cast<double>(single) == *number ? fmt::to_string(single) : fmt::to_string(*number);
    }
    if (const std::string* text = Find<std::string>(key)) return *text;
    if (state->values.contains(key)) return "NULL";
    return std::nullopt;
}

void Store::Open(const std::filesystem::path& saveFolder) {
    // The old file is let go first, since assigning alone would build the new SaveFile while the
    // old one still held its claim, perhaps on the same folder.
    state->file.reset();
    state->file = std::make_unique<SaveFile>(saveFolder);
    state->values = state->file->Read();
    // These changes belonged to the values just replaced and must not reach the new file.
    state->pending.clear();
    state->damaged.clear();
}

void Store::Settle() {
    Save();
    if (state->file) state->file->Settle();
}

}  // namespace engine
