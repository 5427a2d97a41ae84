#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Object.h"
#include "framework/Singletons.h"

namespace engine {
class Image;
class Label;
struct Sprite;
}  // namespace engine

// None hides a badge; the others pick its sprite.
enum class NoticeStatus { None, Green, Yellow, Red };

// A badge's key is the name of one of these, with an item's id after Equipment_Item.
enum class NoticeKey { Talent, Equipment, Equipment_Item, DeckBuilder, ProgressReward };

struct NoticeInfo {
    NoticeStatus Status = NoticeStatus::None;
    int Number = 0;

    bool operator==(const NoticeInfo&) const = default;
};

// How a notice badge looks, whatever it is keyed by. It switches its own object on and off.
class UINoticeBadge : public engine::Component {
public:
    engine::Ref<engine::Image> _imgIcon;
    // Optional: shows the number.
    engine::Ref<engine::Label> _txt;
    engine::Shared<engine::Sprite> _sprGreen;
    engine::Shared<engine::Sprite> _sprYellow;
    engine::Shared<engine::Sprite> _sprRed;

    void Show(std::optional<NoticeInfo> info);
};

template <class T>
class UINoticeItem;

// Keeps the latest state published under each key, and shows it on every badge of that key.
//
//     UINoticeManager<std::string>::Instance()->UpdateInfo("Talent", NoticeStatus::Red);
template <class T>
class UINoticeManager : public Singleton<UINoticeManager<T>> {
public:
    // Empty for a key that was never published.
    std::optional<NoticeInfo> GetNotice(const T& trigger) const {
        const auto found = _dctInfo.find(trigger);
        return found == _dctInfo.end() ? std::nullopt : std::optional(found->second);
    }

    void AddUIItem(UINoticeItem<T>& item) {
        _dctUIItems[item.Trigger].Add(item);
        item.Show(GetNotice(item.Trigger));
    }

    void RemoveUIItem(UINoticeItem<T>& item) {
        const auto found = _dctUIItems.find(item.Trigger);
        if (found == _dctUIItems.end()) return;
        found->second.RemoveAll([&item](const auto& badge) { return !badge || badge == &item; });
        item.Owner().SetActive(false);
    }

    void UpdateInfo(const T& trigger, NoticeStatus status, int number = 0) {
        const NoticeInfo info{status, number};
        if (GetNotice(trigger) == info) return;
        _dctInfo[trigger] = info;
        const auto found = _dctUIItems.find(trigger);
        if (found == _dctUIItems.end()) return;
        for (const auto& badge : Badges(found->second)) {
            if (badge) badge->Show(info);
        }
    }

private:
    using Badges = engine::List<engine::Ref<UINoticeBadge>>;

    std::map<T, Badges> _dctUIItems;
    std::map<T, NoticeInfo> _dctInfo;
};

// A badge that shows the state published under its key.
template <class T>
class UINoticeItem : public UINoticeBadge {
public:
    T Trigger{};
    // When off, the badge stays as it was built until UpdateTrigger.
    bool _runInAwake = true;

    void UpdateTrigger(T newTrigger) {
        UINoticeManager<T>::Instance()->RemoveUIItem(*this);
        Trigger = std::move(newTrigger);
        UINoticeManager<T>::Instance()->AddUIItem(*this);
    }

private:
    void Wake() override {
        if (_runInAwake) UINoticeManager<T>::Instance()->AddUIItem(*this);
    }
    void OnDestroy() override { UINoticeManager<T>::Instance()->RemoveUIItem(*this); }
};

// The game's badges are keyed by text.
class CorvexUINoticeItem : public UINoticeItem<std::string> {};
