/*
 * Turns a notice into a badge's visibility, number and sprite.
 */
#include "framework/widgets/UINoticeManager.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void UINoticeBadge::Show(std::optional<NoticeInfo> info) {
    // An absent notice and the status None both hide the badge, but None still updates the number
    // below.
    Owner().SetActive(info && info->Status != NoticeStatus::None);
    if (!info) return;
    if (_txt) _txt->SetText(engine::ToText(info->Number));
    if (!_imgIcon) return;
    switch (info->Status) {
        case NoticeStatus::None:
            // The badge is hidden by now, so its last sprite can stay.
            break;
        case NoticeStatus::Green:
            _imgIcon->sprite = _sprGreen;
            break;
        case NoticeStatus::Yellow:
            _imgIcon->sprite = _sprYellow;
            break;
        case NoticeStatus::Red:
            _imgIcon->sprite = _sprRed;
            break;
    }
}
