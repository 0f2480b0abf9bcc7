/*
 * Forwards animation events to the audio player, where the sound setting and the repeat rule still
 * apply.
 */
#include "ui/AnimationSFX.h"

#include "data/Data.h"
#include "ui/AudioManager.h"

void AnimationSFX::NotificationSoundPlay() {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.NotificationSound);
}

void AnimationSFX::RankUpSoundPlay() {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.RankUpSound);
}
