/*
 * Turns a member constant into the name its window uses, by taking the constant's integer value as
 * an index into a fixed table.
 */
#include "rr/other_models/editor_member_names.h"

#include <algorithm>
#include <array>

namespace {

// The names must stand in the order of the enumerators. The assertion below catches a missing
// name, but not two that are swapped.
constexpr std::array<const char*, kEditorMemberCount> kNames = {
    "convgrid",      "trunkgrid",      "cmb_type", "cm_afs",          "cm_b0",
    "cm_b1",         "cm_b2",          "cm_b3",    "cm_b4",           "cm_b5",
    "cm_b6",         "cm_b7",          "cm_step",  "opt_3600",        "opt_9600",
    "opt_splint",    "txt_fr",         "txt_off",  "chk_cc",          "leeg_status",
    "apply_bnames",  "TreeView1",      "Timer1",   "tsgrid",          "tgrid1",
    "grid1",         "qtext",          "Check2",   "Command11_Click", "maak_tscombo",
    "count_objects", "apply_bn_Click",
};
// A constant added without its name would leave a null here.
static_assert(std::ranges::none_of(kNames, [](const char* name) { return name == nullptr; }));

}  // namespace

QString editor_member_name(EditorMember member) {
    return QString::fromLatin1(kNames[size_t(member)]);
}

// Works because cm_b0 to cm_b7 are consecutive: cm_b(3) is cm_b3. k is not checked, and 8 would
// already give cm_step.
EditorMember cm_b(int k) {
    return EditorMember(int(EditorMember::cm_b0) + k);
}
