#pragma once
// AvatarSelectWindow: the window of the avatar choice.
#include "ui/WindowBase.h"

class AvatarSelectWindow : public WindowBase {
public:
    void Open() override {
        WindowBase::Open();
        SetTrigger("Open");
    }
    void Close() override { SetTrigger("Close"); }
};
