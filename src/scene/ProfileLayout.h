#pragma once
// ProfileLayout: the profile window with its main page (avatar, rank badge, nickname, statistics, best
// drop), the nickname editor and the avatar choice; sets ctx.profileAvatar and ctx.profileRank.
#include "scene/SceneContext.h"

void BuildProfileArea(SceneContext& ctx);
