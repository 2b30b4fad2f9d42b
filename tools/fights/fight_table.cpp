#include <span>

#include "tools/fights/fight_list.hpp"

namespace {
// In the order --help lists them; the first is the default.
const BossFight* const FIGHTS[] = {
    &stage1Fight,
    &stage2MidFight,
    &stage2Fight,
    &stage4MidFight,
    &stage4Fight,
    &stage3MidFight,
    &stage5MidFight,
    &stage5Fight,
    &timeAttackMidFight,
    &timeAttackFight,
    &stage3Fight,
    &extraFight,
};
}  // namespace

std::span<const BossFight* const> bossFights() { return FIGHTS; }
