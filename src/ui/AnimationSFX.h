#pragma once
// AnimationSFX: sound hooks that animation events call (the notification and the rank-up sounds).
#include "engine/Component.h"

class AnimationSFX : public engine::Component {
public:
    void NotificationSoundPlay();
    void RankUpSoundPlay();
};
