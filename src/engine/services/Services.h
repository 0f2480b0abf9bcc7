#pragma once
// Services: the platform services the app hands to the scene (audio, device, adverts).
#include "engine/services/AdsSdk.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/DeploymentSettings.h"
#include "engine/services/Device.h"

namespace engine {

class LocalAdNetwork;

struct Services {
    AudioOutput& audio;
    Device& device;
    AdsSdk& ads;
    // The built-in network behind `ads`, for the advert panel and test switches; null with another SDK.
    LocalAdNetwork* localAds = nullptr;
    DeploymentSettings deployment;
};

}  // namespace engine
