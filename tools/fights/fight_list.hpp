#pragma once
// Inside the room only: the fights the table lists, one a file.
#include "tools/fights/fights.hpp"

extern const BossFight stage1Fight;
extern const BossFight stage2MidFight;
extern const BossFight stage2Fight;
extern const BossFight stage4MidFight;
extern const BossFight stage4Fight;
extern const BossFight stage3MidFight;
extern const BossFight stage5MidFight;
extern const BossFight stage5Fight;
extern const BossFight timeAttackMidFight;
extern const BossFight timeAttackFight;
extern const BossFight stage3Fight;
extern const BossFight extraFight;
