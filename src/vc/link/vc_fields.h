#pragma once
// The fields a virtual-control window keeps between replies: the hit fields (what a hit line,
// the recorder and the mini view read) and the status reply's display fields. Every reader and
// writer names them by these names.

#include <array>
#include <cstddef>

// The hit fields. The BCDx36HP window fills talkgroup_id to unit_id from its activity and
// status replies; the SDS window fills them from the scanner-information document, system_type
// on being the values the "Extra Info Log:" choices add to a hit line.
template <typename Text>
struct HitFields {
    Text talkgroup_id;
    Text frequency;
    Text system_name;
    Text department_name;
    Text channel_name;  // or the talkgroup's or unit's name
    Text squelch_tone;  // SDS: "SAS"; BCDx36HP: the activity reply's tone code
    Text modulation;
    Text nac;
    Text unit_id;
    Text channel_index;
    Text detected_tone;  // "SAD"
    Text rec_slot;
    Text rssi;
    Text mode;
    Text screen;
    Text system_type;
    Text scan_mode;
    Text scan_screen;
    Text list_name;
    Text list_type;
    Text list_quick_key;
    Text system_quick_key;
    Text department_quick_key;
    Text site_quick_key;
    Text name_tag;
    Text set_slot;
    Text extra_rec_slot;
    Text unit_name;
    Text extra_unit_id;
    Text site_index;  // "Site ID:" of a display line
    Text system_index;
    Text rfss_id;
    Text wacn;
    Text service_type;

    bool all_empty() const;
    bool operator==(const HitFields&) const = default;
};

// Calls f with the same field of each of fields, for every field.
template <typename F, typename... Fields>
void each_hit_field(F&& f, Fields&... fields) {
    f(fields.talkgroup_id...);
    f(fields.frequency...);
    f(fields.system_name...);
    f(fields.department_name...);
    f(fields.channel_name...);
    f(fields.squelch_tone...);
    f(fields.modulation...);
    f(fields.nac...);
    f(fields.unit_id...);
    f(fields.channel_index...);
    f(fields.detected_tone...);
    f(fields.rec_slot...);
    f(fields.rssi...);
    f(fields.mode...);
    f(fields.screen...);
    f(fields.system_type...);
    f(fields.scan_mode...);
    f(fields.scan_screen...);
    f(fields.list_name...);
    f(fields.list_type...);
    f(fields.list_quick_key...);
    f(fields.system_quick_key...);
    f(fields.department_quick_key...);
    f(fields.site_quick_key...);
    f(fields.name_tag...);
    f(fields.set_slot...);
    f(fields.extra_rec_slot...);
    f(fields.unit_name...);
    f(fields.extra_unit_id...);
    f(fields.site_index...);
    f(fields.system_index...);
    f(fields.rfss_id...);
    f(fields.wacn...);
    f(fields.service_type...);
}

template <typename Text>
bool HitFields<Text>::all_empty() const {
    bool empty = true;
    each_hit_field([&](const Text& field) { empty = empty && field.isEmpty(); }, *this);
    return empty;
}

// The fields the "Extra Info Log:" choices add to a hit line, in the order of those choices.
template <typename Text>
inline constexpr std::array<Text HitFields<Text>::*, 19> kExtraInfoFields = {
    &HitFields<Text>::system_type,      &HitFields<Text>::scan_mode,
    &HitFields<Text>::scan_screen,      &HitFields<Text>::list_name,
    &HitFields<Text>::list_type,        &HitFields<Text>::list_quick_key,
    &HitFields<Text>::system_quick_key, &HitFields<Text>::department_quick_key,
    &HitFields<Text>::site_quick_key,   &HitFields<Text>::name_tag,
    &HitFields<Text>::set_slot,         &HitFields<Text>::extra_rec_slot,
    &HitFields<Text>::unit_name,        &HitFields<Text>::extra_unit_id,
    &HitFields<Text>::site_index,       &HitFields<Text>::system_index,
    &HitFields<Text>::rfss_id,          &HitFields<Text>::wacn,
    &HitFields<Text>::service_type,
};

// The status reply's comma fields 0 to 50: the reply word, the display form (one digit per
// display line), then a text and an attribute field per display line, lines counted from 1.
// A field of the status reply: its word, its form, or a display line's text or attributes.
enum class DisplayField : int {};

namespace display_field {
inline constexpr DisplayField kWord{0};
inline constexpr DisplayField kForm{1};
inline constexpr int kViewed = 41;  // the fields the field view and the inverted-line flags cover
inline constexpr int kCount = 51;
constexpr DisplayField line_text(int line) {
    return DisplayField(2 * line);
}
constexpr DisplayField line_attributes(int line) {
    return DisplayField(2 * line + 1);
}
// The reply's comma field i, for what copies a reply whole.
constexpr DisplayField reply_field(int i) {
    return DisplayField(i);
}
}  // namespace display_field

// The status reply's fields as a display keeps them.
template <typename Text>
class DisplayFields {
  public:
    Text& operator[](DisplayField f) { return fields_[std::size_t(f)]; }
    const Text& operator[](DisplayField f) const { return fields_[std::size_t(f)]; }
    bool operator==(const DisplayFields&) const = default;
    // Every field, in the reply's order.
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

  private:
    std::array<Text, display_field::kCount> fields_{};
};
